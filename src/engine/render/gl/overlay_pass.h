#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/overlay.h"

namespace ondrevo::gl {

/// Draws the quads of the interface over the finished picture.
class OverlayPass {
 public:
  explicit OverlayPass(Uploads& uploads) : _uploads(uploads) {}

  /// `screen` is the size in which the quads are measured.
  void Run(const Overlay& overlay, Vec2 screen, const Destination& destination);

 private:
  Uploads& _uploads;
  ProgramFamily _programs{"overlay", "overlay", {"TEXTURED", "PART_FILLED"}};
};

}  // namespace ondrevo::gl
