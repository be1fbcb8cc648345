#pragma once

#include "engine/render/texture.h"

namespace ondrevo {

/// A tiling sheet covered in brush strokes. Red and green tell which way a stroke has dragged the paint, blue how
/// thickly it lies; the middle value is no change.
TextureRef BrushworkTexture();

}  // namespace ondrevo
