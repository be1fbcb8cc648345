#pragma once

#include "engine/render/effects.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"

namespace ondrevo::gl {

/// Room for the steps of finishing one picture.
struct FinishSurfaces {
  Surface dabbed;
  std::array<Surface, 2> soft;
};

/// Turns a camera's raw picture into the finished one. A pass over the whole picture is dear, so edge smoothing, paint,
/// paper, grading and vignette share a single one; only glow and blur add others, at a sixteenth of the size.
class FinishPass {
 public:
  explicit FinishPass(Uploads& uploads);

  /// With the effects that are on `camera`. `glows` tells whether anything in the picture gives off light.
  void Run(const Object& camera, const Surface& raw, bool glows, FinishSurfaces& room, const Destination& destination);
  /// Only scales the picture.
  void Copy(const Surface& picture, const Destination& destination);

 private:
  struct Effects;

  static Effects EffectsOn(const Object& camera);
  unsigned Soften(unsigned picture, Size size, bool onlyGlow, float spread, FinishSurfaces& room);

  Uploads& _uploads;
  ProgramFamily _finish;
  ProgramFamily _soften{"cover", "soften", {"SHRINK", "ONLY_GLOW"}};
  ProgramFamily _dabs{"cover", "dabs"};
  TextureRef _brushwork;
};

}  // namespace ondrevo::gl
