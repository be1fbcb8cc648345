#pragma once

#include "world/building/masonry.h"

/// Windows and glazed doors. Unless it says otherwise, a model is in the quarter's frame.
namespace ondrevo {

/// Sills, lintels, frames and shutters of the quarter's windows and balcony door.
Model WindowSurrounds(Quarter quarter, Era era);
/// The sill that is deep enough to catch the drip, or nothing.
Model DeepSill(Quarter quarter, Era era);
/// Glass with its glazing bars, to be blended: small panes in the past, large ones in the present.
Model Pane(Quarter quarter, const Opening& opening, Era era);
/// A sheet of glass, with the sky streaked across it, in the wall's space.
Model Glazing(Patch patch, float out);
/// The frame of the lower half of a window that slides up.
Model Sash(Quarter quarter, const Opening& opening);
/// Mapped for `CurtainTexture`.
Model Curtains(Quarter quarter, Era era);

/// The leaf of a glazed door in the wall's space, and the patch of it that is glass.
Model DoorLeaf(Patch patch, Color paint);
Patch DoorLight(Patch leaf);

/// How far behind the wall's face the glass is.
inline constexpr float kGlassDepth = 0.06F;

}  // namespace ondrevo
