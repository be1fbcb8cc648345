#pragma once

#include "engine/render/gl/surface_pass.h"

namespace ondrevo::gl {

/// Draws the outlines: the visible part of each outlined thing goes into a mask, and a line of even width is traced
/// around that, so it is the same for any mesh at any distance.
class OutlinePass {
 public:
  /// Outlines those of `draws` that have an `Outline`, on `picture`, which holds their depths. Returns the part of
  /// the picture, from 0 to 1, that it drew on.
  Bounds Run(Scene& scene, std::span<const Draw> draws, const Viewpoint& viewpoint, SurfacePass& surfaces,
             const Surface& picture);

 private:
  ProgramFamily _trace{"cover", "outline"};
  Surface _mask;
  std::vector<std::pair<const Draw*, Color>> _outlined;
};

}  // namespace ondrevo::gl
