#include "engine/render/gl/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/light.h"

namespace ondrevo::gl {
namespace {

/// Also written in surface.frag.
constexpr int kSide = 1024;
/// How far towards the light, beyond the shadowed bounds, a thing still casts into them.
constexpr float kCasterReach = 30;

}  // namespace

bool ShadowMap::Update(Scene& scene, SurfacePass& surfaces, StageLight& light) {
  _list.GatherShadowCasters(scene);
  if (_list.All().empty() || light.keyColor == Vec3(0)) return false;
  _casters.clear();
  for (const Draw& draw : _list.All()) {
    _casters.push_back({draw.mesh, *draw.pose, draw.bounds.Center(), draw.cut});
  }

  const bool overhead = std::abs(light.towardsKey.y) > 0.999F;
  const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-light.towardsKey, overhead ? kForward : kUp)));
  const Bounds box = light.air->shadowBounds.Transformed(view);
  const Mat4 viewProjection =
      glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - kCasterReach, box.max.z) * view;

  const bool stale = viewProjection != _viewpoint.viewProjection || _casters != _drawnCasters;
  if (stale) {
    _viewpoint.viewProjection = viewProjection;
    _drawnCasters.swap(_casters);
    Redraw(surfaces, light);
  }
  light.shadowTexture = _depths.TextureId();
  light.worldToShadow = Compose(Vec3(0.5F), Quat(1, 0, 0, 0), Vec3(0.5F)) * viewProjection;
  light.shadowPixel = std::max(box.Size().x, box.Size().y) / kSide;
  return stale;
}

void ShadowMap::Redraw(SurfacePass& surfaces, const StageLight& light) {
  _depths.Resize(Size(kSide)).Bind();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The rim stays clear, so whatever lies outside the map is lit.
  glScissor(1, 1, kSide - 2, kSide - 2);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5F, 4);
  SetBlend(Blend::Opaque);
  surfaces.Begin(_viewpoint, light);
  for (const Draw& draw : _list.All()) surfaces.Silhouette(draw, Color(0));
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace ondrevo::gl
