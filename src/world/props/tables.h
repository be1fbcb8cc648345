#pragma once

#include "world/kit/shapes.h"

/// Tables and desks. Their tops are at `kTableHeight` unless they say otherwise.
namespace ondrevo::props {

Model Table(Vec2 size = {1.2F, 0.8F}, Color wood = palette::Oak, float height = 0.75F);
/// Under a cloth that hangs over its edge.
Model ClothTable(Vec2 size = {1.2F, 0.8F}, Color cloth = palette::White, Color hem = palette::Red);
Model RoundTable(float radius = 0.45F, Color wood = palette::Walnut, float height = 0.75F);
inline constexpr float kCoffeeTableHeight = 0.38F;
Model CoffeeTable(Color wood = palette::Teak);
/// 1.3 by 0.6, with drawers under its +x end.
Model Desk(Color wood = palette::Teak);
inline constexpr float kNightstandHeight = 0.55F;
Model Nightstand(Color wood = palette::Oak);
Model DressingTable(Color wood = palette::Cream);
Model IroningBoard(Color cover = palette::Sky);

}  // namespace ondrevo::props
