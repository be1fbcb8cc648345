#pragma once

#include "world/kit/shapes.h"

/// What floors and walls are covered with.
namespace ondrevo {

// Floors, over a room's clear space.
Model Boards(Color wood);
Model Chequers(Color first, Color second);
Model Carpet(Color color);

enum class Pattern { Plaster, Stripes, Sprigs, Trellis, Dots, Waves, Bricks, Tiles };
/// The side of the square that a pattern's texture covers.
inline constexpr float kPatternSize = 0.56F;
/// Nearly white, so that the wall's own colour shows through it.
TextureRef PatternTexture(Pattern pattern);

}  // namespace ondrevo
