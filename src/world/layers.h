#pragma once

#include "engine/scene/collider.h"

/// The layers of the game's objects, beyond the engine's own.
namespace ondrevo::layers {

/// What hangs before the main camera: the book, its prints, the black blocker, the flash, a key or card held up.
inline constexpr int kHeldUp = 8;
/// Marks for the player that no other camera should see: hint icons, arrows, floor highlights.
inline constexpr int kMarkers = 9;

/// What the cameras that stand in the world see: photo cameras, security cameras, the phone's and the computers'.
inline constexpr LayerMask kWorldOnly = ~(MaskOf(kHeldUp) | MaskOf(kMarkers));
/// What a tap can hit in play.
inline constexpr LayerMask kTappable = kDefaultRayLayers & ~MaskOf(kHeldUp);

}  // namespace ondrevo::layers
