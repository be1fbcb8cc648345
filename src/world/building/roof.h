#pragma once

#include "world/building/masonry.h"

/// The roof's four quarters, each in its own frame.
namespace ondrevo {

/// The deck, the parapet and all that stands on them.
Model Roof(Quarter quarter, Era era);
/// Its walls and chimneys, mapped for `BrickworkTexture`.
Model RoofBrickwork(Quarter quarter, Era era);
/// The drum of the water tower, in greys for the time-shift shading to colour.
Model WaterTank();
/// Boxes that stand in for the quarter's bulk: they stop taps and cast its shadow.
std::vector<Bounds> RoofSolids(Quarter quarter);

/// The middle of the billboard's picture, which faces the outer corner.
inline constexpr Vec3 kBillboardCentre{1.95F, 1.85F, 1.95F};
/// On the parapet by the top of the fire escape, where Jim sits.
inline constexpr Vec3 kRoofEdgeSeat = OnFace(Face::Left, 2.6F, kParapetHeight, -0.1F);
/// The top of the garden's table, where the phone lies.
inline constexpr Vec3 kGardenTableTop{2.75F, 0.75F, 2.75F};
/// The middle of the chimney's bare side, which faces +z, for the green power box.
inline constexpr Vec3 kChimneySide{0.75F, 1.15F, 3.35F};

}  // namespace ondrevo
