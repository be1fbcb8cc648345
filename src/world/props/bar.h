#pragma once

#include "world/kit/shapes.h"

/// The fittings of a bar.
namespace ondrevo::props {

inline constexpr float kBarHeight = 1.05F;
inline constexpr float kBarStoolHeight = 0.7F;
Model BarCounter(int panels, Color wood = palette::Mahogany);
Model BarStool(Color seat = palette::Red);
/// For a wall: two shelves of bottles before a lit mirror.
Model BackBar(float width, Color wood = palette::Mahogany);
Model BeerTaps();
Model Pint();
/// 0.85 high.
Model Barrel();
/// For a wall: a cocktail glass in neon.
Model NeonGlass();

}  // namespace ondrevo::props
