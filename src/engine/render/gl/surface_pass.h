#pragma once

#include <functional>
#include <set>

#include "engine/render/draw_list.h"
#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/kept_shades.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/graphics.h"

namespace ondrevo {
class Lighting;
}

namespace ondrevo::gl {

/// The light of the scene as one picture is drawn.
struct StageLight {
  const Lighting* air = nullptr;
  Vec3 towardsKey = kUp;
  /// In linear light.
  Vec3 keyColor{0};
  /// 0 when nothing casts a shadow.
  unsigned shadowTexture = 0;
  /// From the world to the shadow map's texture coordinates and depth.
  Mat4 worldToShadow{1};
  /// The width in the world of one of its pixels.
  float shadowPixel = 0;
};

/// Draws renderers with the surface shaders, choosing for each the variant with the least work in it.
class SurfacePass {
 public:
  SurfacePass(Uploads& uploads, DrawCounts& counts);

  /// Both must outlive the draws that follow.
  void Begin(const Viewpoint& viewpoint, const StageLight& light);
  void Shade(std::span<const Draw> draws);
  /// Only those that `which` takes.
  void Shade(std::span<const Draw> draws, const std::function<bool(const Draw&)>& which);
  /// Only the shape, in one colour: for shadows and outlines.
  void Silhouette(const Draw& draw, Color color);

  /// While on, what is shaded also leaves its shades beside it, for a destination of `KeptShades::Keep`.
  void KeepShades(bool on) { _keepsShades = on; }
  /// Shades the kept pixels within the areas of the destination again, from what was kept beside them, for the
  /// shadows as they fall now. Only those that look into `changed` of the shadow map (see `ShadowMap::ChangedSince`)
  /// can have changed.
  void Reshade(const KeptShades& shades, const Destination& destination, std::span<const glm::ivec4> areas,
               const Bounds& changed);

  /// Shades the draws over the destination, which holds the finished picture of `raw`: what `raw` holds nearer hides
  /// them, and their colours are graded as the finish graded the picture.
  void ShadeOverFinish(std::span<const Draw> draws, const Surface& raw, const Grade& grade,
                       const Destination& destination);

  /// Whether the shadow map shades the draw, as of the latest `Begin`.
  bool Shadowed(const Draw& draw) const;
  /// Whether anything shaded since `Begin` gives off light.
  bool Glowed() const { return _glowed; }
  /// Whether the graphics driver draws on the processor.
  bool InSoftware() const { return _software; }

 private:
  void Shade(const Draw& draw);
  /// The first time that a variant is used, also runs the one that cuts, so that it is not compiled mid-gesture.
  void RehearseCut(const Draw& draw);
  /// What a draw that is cut adds to its variant.
  unsigned CutFeatures() const;
  unsigned ShapeFeatures(const Draw& draw) const;
  unsigned ShadingFeatures(const Draw& draw) const;
  Program& Use(unsigned features);
  void Submit(Program& program, const Draw& draw, unsigned features);

  Uploads& _uploads;
  DrawCounts& _counts;
  ProgramFamily _programs;
  ProgramFamily _reshade{"cover", "surface", {"RESHADE"}};
  bool _software;
  /// Whether the driver cuts triangles at planes that a vertex shader gives.
  bool _clipsPlanes;
  std::set<std::pair<unsigned, Blend>> _rehearsed;
  /// The programs that have been told of this viewpoint and light.
  std::vector<const Program*> _prepared;
  const Viewpoint* _viewpoint = nullptr;
  const StageLight* _light = nullptr;
  bool _glowed = false;
  bool _keepsShades = false;
  /// While shading over a finished picture.
  struct OverFinish {
    const Surface* raw = nullptr;
    const Grade* grade = nullptr;
    const Destination* destination = nullptr;
  } _overFinish;
  size_t _unflushed = 0;
};

/// Colours are written as they look on the screen, but lights add up as their squares.
inline Vec3 Linear(Color color) { return Vec3(color) * Vec3(color); }

}  // namespace ondrevo::gl
