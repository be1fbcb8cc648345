/*
 * Gathers the draws that belong to an enabled outline, paints their silhouettes into a mask, then
 * traces the lines from that mask onto the picture with one covering draw. A scissor keeps that
 * draw to the outlined things and their margin, and the same area, slightly widened, is what the
 * caller gets back.
 */
#include "engine/render/gl/outline_pass.h"

#include <GLES3/gl3.h>

#include "engine/scene/scene.h"

namespace ondrevo::gl {
namespace {

/// As a share of the picture's height.
constexpr float kLineWidth = 3.0F / 720;

}  // namespace

Bounds OutlinePass::Run(Scene& scene, std::span<const Draw> draws, const Viewpoint& viewpoint, SurfacePass& surfaces,
                        const Surface& picture) {
  _outlined.clear();
  for (const Outline* outline : scene.All<Outline>()) {
    if (!outline->IsActiveAndEnabled()) continue;
    for (const Draw& draw : draws) {
      if (!draw.renderer) continue;
      // A draw that two outlines name is entered once for each, with its own colour.
      if (&draw.renderer->GetObject() == &outline->GetObject() ||
          std::ranges::count(outline->others, draw.renderer) > 0) {
        _outlined.emplace_back(&draw, outline->color);
      }
    }
  }
  if (_outlined.empty()) return {};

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
    // Alpha 1 sets covered pixels apart from the cleared 0, however faint the outline's colour is.
    surfaces.Silhouette(*draw, WithAlpha(color, 1));
    const Bounds seen = OnPicture(draw->bounds, viewpoint.viewProjection);
    area.Add(seen.min);
    area.Add(seen.max);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);

  const float width = std::max(kLineWidth * float(size.y), 1.0F);
  // At a height of 720 the line is 3 pixels wide, so the area grows by 5 pixels at its low edges
  // and 6 at its high ones.
  const Size from = Vec2(area.min) * Vec2(size) - (width + 2);
  const Size to = Vec2(area.max) * Vec2(size) + (width + 3);
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
  glEnable(GL_SCISSOR_TEST);
  BeginFlatDrawing(Blend::Alpha);
  _trace.Use().Bind("uMask", _mask.TextureId()).Set("uReach", width / Vec2(size));
  Cover(picture.Whole());
  glDisable(GL_SCISSOR_TEST);
  const Vec2 margin = (width + 3) / Vec2(size);
  return {area.min - Vec3(margin, 0), area.max + Vec3(margin, 0)};
}

}  // namespace ondrevo::gl
