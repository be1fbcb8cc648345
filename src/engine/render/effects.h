#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/object.h"

namespace ondrevo {

/// The scene's stack of picture effects. While active and enabled it applies to every camera with a `PostProcessLayer`.
class PostProcessVolume final : public Component {
 public:
  /// Darkens the picture towards its corners.
  struct Vignette {
    bool active = true;
    float intensity = 0.3F;
  };
  /// Puts the whole picture out of focus; `amount` runs from 0 to 1.
  struct Blur {
    bool active = false;
    float amount = 0;
  };
  struct ColorGrading {
    bool active = true;
    /// In stops.
    float postExposure = 0;
    /// Both run from -100 to 100.
    float saturation = 0;
    float contrast = 0;
    Color colorFilter{1};
  };
  /// The bulging glass and scan lines of an old monitor.
  struct TubeDistortion {
    bool active = false;
    float intensity = 1;
  };
  /// Flattens detail into dabs of paint about `radius` pixels across.
  struct Kuwahara {
    bool active = false;
    float radius = 2;
  };

  Vignette vignette;
  Blur blur;
  ColorGrading colorGrading;
  TubeDistortion tubeDistortion;
  Kuwahara kuwahara;
};

enum class AntiAliasing { None, FastApproximate, SubpixelMorphological };

/// On a camera's object: lets the `PostProcessVolume` act on that camera, and chooses how its edges are smoothed.
class PostProcessLayer final : public Component {
 public:
  AntiAliasing antiAliasing = AntiAliasing::FastApproximate;
};

/// On a camera's object: while enabled, breaks the picture up into brush strokes.
class OilPaintEffect final : public Component {
 public:
  /// The size of the brush.
  enum class Level { Low, Medium, High };

  float strength = 1;
  Level level = Level::Low;
};

/// How pigment lies on the finished picture.
struct Wash {
  /// A tiling grey texture: where it is darker than middle grey, more pigment settles.
  struct Paper {
    TextureRef texture;
    float scale = 1;
    float power = 1;
  };
  static constexpr size_t kMostPapers = 2;

  /// How wide, in pixels, and how strongly pigment gathers along edges.
  float edgeSize = 0;
  float edgePower = 0;
  std::vector<Paper> papers;
};

/// On a camera's object: while enabled, it is asked every frame how that camera's picture is to be finished. It
/// describes the work instead of drawing it, so that all effects share one pass over the picture.
class ImageEffect : public Component {
 public:
  virtual void RenderImage(Wash& wash) = 0;
};

/// While active and enabled, the frame rate and the cost of the frame are shown in a corner of the screen.
class FrameStatistics final : public OverlaySource {
 public:
  void AddQuads(Overlay& overlay) override;

 private:
  TextureRef _panel;
  double _countedSince = 0;
  int _frames = 0;
};

}  // namespace ondrevo
