#include "engine/render/gl/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/render/light.h"

namespace ondrevo::gl {
namespace {

/// How far towards the light, beyond the shadowed bounds, a thing still casts into them.
constexpr float kCasterReach = 30;

/// Whether two rectangles across the light's view share anything.
bool Overlap(Vec2 lowA, Vec2 highA, Vec2 lowB, Vec2 highB) {
  return glm::all(glm::lessThanEqual(glm::max(lowA, lowB), glm::min(highA, highB)));
}

}  // namespace

bool ShadowMap::Update(Scene& scene, SurfacePass& surfaces, StageLight& light, bool onlyWhatChanged) {
  _list.GatherShadowCasters(scene);
  if (_list.All().empty() || light.keyColor == Vec3(0)) return false;
  _casters.clear();
  for (const Draw& draw : _list.All()) {
    _casters.push_back({draw.renderer, draw.mesh, *draw.pose, draw.bounds, draw.cut, PlaceOf(draw)});
  }

  const bool overhead = std::abs(light.towardsKey.y) > 0.999F;
  const Mat4 view = glm::mat4_cast(glm::conjugate(LookRotation(-light.towardsKey, overhead ? kForward : kUp)));
  const Bounds box = light.air->shadowBounds.Transformed(view);
  const Mat4 viewProjection =
      glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z - kCasterReach, box.max.z) * view;

  const bool lightMoved = viewProjection != _viewpoint.viewProjection;
  const bool whole = lightMoved || !onlyWhatChanged;
  _towardsLight = light.towardsKey;
  _pixel = std::max(box.Size().x, box.Size().y) / kSide;
  const bool stale = lightMoved || _casters != _drawnCasters || (!onlyWhatChanged && _drawnInParts);
  if (stale) {
    _viewpoint.viewProjection = viewProjection;
    if (_changes.size() == kChangesKept) _changes.erase(_changes.begin());
    _changes.push_back(Changed(whole));
    _drawnInParts = !whole;
    _drawnCasters.swap(_casters);
    Redraw(surfaces, light, whole ? nullptr : &_changes.back());
  }
  light.shadowTexture = _depths.TextureId();
  light.worldToShadow = Compose(Vec3(0.5F), Quat(1, 0, 0, 0), Vec3(0.5F)) * viewProjection;
  light.shadowPixel = _pixel;
  return stale;
}

Bounds ShadowMap::Footprint(const Bounds& bounds) const {
  const Bounds seen = bounds.Transformed(_viewpoint.viewProjection);
  // A surface looks a little aside, and a little out of itself, into the map.
  const Vec3 reach(8.0F / kSide, 8.0F / kSide, 0.01F);
  return {seen.min - reach, seen.max + reach};
}

ShadowMap::Change ShadowMap::Changed(bool whole) {
  Change change{.revision = ++_revision};
  if (whole) return change;
  change.whole = false;
  change.min = Vec3(kInfinity);
  change.max = Vec3(-kInfinity);
  const auto add = [&](const Caster& caster) {
    const Bounds seen = Footprint(caster.bounds);
    change.min = glm::min(change.min, seen.min);
    change.max = glm::max(change.max, seen.max);
    change.places.push_back(caster.place);
  };
  // Both lists are in the scene's order, in which a caster that comes or goes leaves the others as they were.
  auto before = _drawnCasters.begin();
  for (const Caster& now : _casters) {
    const auto same = std::find_if(before, _drawnCasters.end(),
                                   [&now](const Caster& caster) { return caster.renderer == now.renderer; });
    if (same == _drawnCasters.end()) {
      add(now);
      continue;
    }
    std::for_each(before, same, add);
    if (!(*same == now)) {
      add(*same);
      add(now);
    }
    before = std::next(same);
  }
  std::for_each(before, _drawnCasters.end(), add);
  return change;
}

bool ShadowMap::ChangedOver(const Bounds& bounds, std::uint64_t since) const {
  if (since == _revision) return false;
  if (_changes.empty() || _changes.front().revision > since + 1) return true;
  // What no caster that changed can stand between and the light is lit or shaded as it was: what stands above a
  // floor that turns, for one, when the light comes from above.
  const Bounds seen = Footprint(bounds);
  return std::ranges::any_of(_changes, [&](const Change& change) {
    if (change.revision <= since || seen.max.z < change.min.z) return false;
    if (!Overlap(seen.min, seen.max, change.min, change.max)) return false;
    // A surface looks into the map a step and a half out of itself, scattered by less than half a pixel and blended
    // between the four pixels about that: from within three and a half pixels of where it lies. The map's depths are
    // pushed away from the light, which only lights more.
    const float reach = 3.5F * _pixel;
    return change.whole || std::ranges::any_of(change.places, [&](const TurnedBox& place) {
             return MeetsAlong(bounds, _towardsLight, place.Grown(reach));
           });
  });
}

Bounds ShadowMap::ChangedSince(std::uint64_t since) const {
  const Bounds everything{Vec3(-kInfinity), Vec3(kInfinity)};
  if (since == _revision) return {};
  if (_changes.empty() || _changes.front().revision > since + 1) return everything;
  Bounds changed;
  for (const Change& change : _changes) {
    if (change.revision <= since) continue;
    if (change.whole) return everything;
    changed.Add(change.min * 0.5F + 0.5F);
    changed.Add(change.max * 0.5F + 0.5F);
  }
  return changed;
}

TurnedBox ShadowMap::PlaceOf(const Draw& draw) {
  // Jointed vertices follow their joints, not the pose; their bounds are where they are.
  if (FollowsJoints(draw.renderer) || draw.mesh->bounds.Empty()) return TurnedBox::Of(draw.bounds, Mat4(1));
  return TurnedBox::Of(draw.mesh->bounds, *draw.pose);
}

void ShadowMap::Redraw(SurfacePass& surfaces, const StageLight& light, const Change* only) {
  _depths.Resize(Size(kSide)).Bind();
  glDepthMask(GL_TRUE);
  // The rim stays clear, so whatever lies outside the map is lit. Only where something changed is drawn again.
  glm::ivec2 low(1);
  glm::ivec2 high(kSide - 1);
  if (only) {
    const auto pixel = [](float at) { return int(std::clamp((at * 0.5F + 0.5F) * kSide, 0.0F, float(kSide))); };
    low = glm::max(glm::ivec2(pixel(only->min.x), pixel(only->min.y)) - 1, low);
    high = glm::min(glm::ivec2(pixel(only->max.x), pixel(only->max.y)) + 2, high);
    if (glm::any(glm::greaterThanEqual(low, high))) return;
  } else {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  glEnable(GL_SCISSOR_TEST);
  if (only) glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5F, 4);
  SetBlend(Blend::Opaque);
  surfaces.Begin(_viewpoint, light);
  // A caster that lies wholly outside what is drawn again would only be thrown away, after its vertices had cost.
  const Vec2 from = Vec2(low) / float(kSide) * 2.0F - 1.0F;
  const Vec2 to = Vec2(high) / float(kSide) * 2.0F - 1.0F;
  for (const Draw& draw : _list.All()) {
    const Bounds seen = Footprint(draw.bounds);
    if (only && !Overlap(seen.min, seen.max, from, to)) continue;
    surfaces.Silhouette(draw, Color(0));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
  // The rasterisers can draw it while this thread gathers what the cameras see.
  if (surfaces.InSoftware()) glFlush();
}

}  // namespace ondrevo::gl
