#pragma once

#include "world/kit/shapes.h"

/// Rugs, flat on the floor.
namespace ondrevo::props {

Model Rug(Vec2 size, Color field = palette::Wine, Color border = palette::Sand);
Model RoundRug(float radius, Color first = palette::Coral, Color second = palette::Cream);
Model StripedRug(Vec2 size, Color first = palette::Denim, Color second = palette::Cream);

}  // namespace ondrevo::props
