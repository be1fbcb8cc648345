#pragma once

#include "engine/render/texture.h"
#include "world/building/plan.h"

/// The painted surfaces of the building. Each is made once and painted when it is first seen.
namespace ondrevo {

/// One face of a quarter of that floor, from the inner wall to the corner: every storey has its own masonry.
TextureRef WallTexture(int floor, Era era);
/// A tile of pale cloth for the curtains' own colour to tint: 0 stripes, 1 dots.
TextureRef CurtainTexture(int type);
/// A tile of `kBrickworkTile` units a side, for the chimneys and walls on the roof.
TextureRef BrickworkTexture();
inline constexpr float kBrickworkTile = 1;
/// A tile of `kPavingTile` units a side: cobbles in the past, flagstones in the present.
TextureRef PavingTexture(Era era);
inline constexpr float kPavingTile = 2;

}  // namespace ondrevo
