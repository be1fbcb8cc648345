#pragma once

#include <span>

#include "engine/render/effects.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"

namespace ondrevo::gl {

/// How brush and paper lie on a picture, which is the same from frame to frame.
struct GrainLay {
  struct Paper {
    unsigned texture = 0;
    Vec4 lay{0};
    float power = 0;
    bool operator==(const Paper&) const = default;
  };
  Size size{0};
  unsigned features = 0;
  float brushStrength = 0;
  Vec4 brushwork{0};
  std::array<Paper, Wash::kMostPapers> papers{};
  bool operator==(const GrainLay&) const = default;
};

/// What the finish does to each colour by itself once it has smoothed and painted the picture: the glow, gain,
/// grading and vignette. At any one pixel each of them is a straight line in the colour, so what is blended over the
/// finished picture and graded alike looks as it would have, blended into the picture before it was finished.
struct Grade {
  Vec3 gain{1};
  /// Saturation and contrast, as multiples.
  Vec2 grading{1};
  float vignette = 0;
  /// The glow's soft picture, or 0.
  unsigned glow = 0;
};

/// Room for the steps of finishing one picture.
struct FinishSurfaces {
  Surface dabbed;
  /// The picture shrunk, then blurred across, then down. Each is kept, so that only the parts about a change need
  /// drawing again.
  std::array<Surface, 3> soft;
  /// Drawn again only when its lay changes.
  Surface grain;
  GrainLay grainLay;
};

/// Turns a camera's raw picture into the finished one. A pass over the whole picture is dear, so edge smoothing, paint,
/// paper, grading and vignette share a single one; only glow and blur add others, at a sixteenth of the size.
class FinishPass {
 public:
  explicit FinishPass(Uploads& uploads);

  /// What finishing a picture depends on besides the raw picture, and how far a pixel of it reaches.
  struct Outlook {
    std::uint64_t print = 0;
    /// In pixels: where the raw picture has not changed, farther than this from any change, neither has the finish.
    int reach = 0;
    /// False if a change anywhere may show everywhere.
    bool local = true;
  };
  Outlook OutlookOf(const Object& camera, bool glows, Size size) const;

  /// With the effects that are on `camera`. `glows` tells whether anything in the picture gives off light. Only
  /// within `areas` (corner and size, in pixels), if there are any.
  void Run(const Object& camera, const Surface& raw, bool glows, FinishSurfaces& room, const Destination& destination,
           std::span<const glm::ivec4> areas = {});
  /// Whether what is drawn over the finished picture, graded by `GradeOf`, looks as if it had been finished with it:
  /// not where the finish blurs, bends or dabs the picture, which moves its pixels.
  bool LeavesPixelsInPlace(const Object& camera) const;
  /// As the latest `Run` with this camera and room graded the picture.
  Grade GradeOf(const Object& camera, bool glows, const FinishSurfaces& room) const;
  /// Only scales the picture.
  void Copy(const Surface& picture, const Destination& destination);
  /// Draws a picture of the destination's size into it, pixel for pixel and as it is.
  void CopyPlain(const Surface& picture, const Destination& destination);

 private:
  struct Effects;

  static Effects EffectsOn(const Object& camera);
  static Grade GradeOf(const Effects& effects, unsigned features, const FinishSurfaces& room);
  unsigned Soften(unsigned picture, Size size, bool onlyGlow, float spread, FinishSurfaces& room,
                  std::span<const glm::ivec4> areas);
  /// The brush and paper's texture for a picture of that size.
  unsigned Grain(const Effects& effects, Size size, FinishSurfaces& room);

  Uploads& _uploads;
  ProgramFamily _finish;
  ProgramFamily _soften{"cover", "soften", {"SHRINK", "ONLY_GLOW"}};
  ProgramFamily _dabs{"cover", "dabs"};
  ProgramFamily _grain{"cover", "grain", {"BRUSH", "PAPER", "SECOND_PAPER"}};
  TextureRef _brushwork;
};

}  // namespace ondrevo::gl
