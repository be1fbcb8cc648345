#include "engine/render/gl/outline_pass.h"

#include <GLES3/gl3.h>

#include "engine/scene/scene.h"

namespace ondrevo::gl {
namespace {

/// As a share of the picture's height.
constexpr float kLineWidth = 3.0F / 720;

/// The part of the picture, from 0 to 1, in which the bounds may be seen.
Bounds OnPicture(const Bounds& bounds, const Mat4& viewProjection) {
  Bounds area;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    const Vec4 clip = viewProjection * Vec4(point, 1);
    if (clip.w <= 0) return {Vec3(0), Vec3(1)};
    area.Add(glm::clamp(Vec3(clip) / clip.w * 0.5F + 0.5F, 0.0F, 1.0F));
  }
  return area;
}

}  // namespace

void OutlinePass::Run(Scene& scene, std::span<const Draw> draws, const Viewpoint& viewpoint, SurfacePass& surfaces,
                      const Surface& picture) {
  _outlined.clear();
  for (const Outline* outline : scene.All<Outline>()) {
    if (!outline->IsActiveAndEnabled()) continue;
    for (const Draw& draw : draws) {
      if (!draw.renderer) continue;
      if (&draw.renderer->GetObject() == &outline->GetObject() ||
          std::ranges::count(outline->others, draw.renderer) > 0) {
        _outlined.emplace_back(&draw, outline->color);
      }
    }
  }
  if (_outlined.empty()) return;

  const Size size = picture.Whole().size;
  _mask.Resize(size, &picture).Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  SetBlend(Blend::Opaque);
  glDepthMask(GL_FALSE);
  // Another shader drew their depths, and may have rounded them differently.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -16);
  Bounds area;
  for (const auto& [draw, color] : _outlined) {
    surfaces.Silhouette(*draw, WithAlpha(color, 1));
    const Bounds seen = OnPicture(draw->bounds, viewpoint.viewProjection);
    area.Add(seen.min);
    area.Add(seen.max);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);

  const float width = std::max(kLineWidth * float(size.y), 1.0F);
  const Size from = Vec2(area.min) * Vec2(size) - (width + 2);
  const Size to = Vec2(area.max) * Vec2(size) + (width + 3);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
  glEnable(GL_SCISSOR_TEST);
  BeginFlatDrawing(Blend::Alpha);
  _trace.Use().Bind("uMask", _mask.TextureId()).Set("uReach", width / Vec2(size));
  Cover(picture.Whole());
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace ondrevo::gl
