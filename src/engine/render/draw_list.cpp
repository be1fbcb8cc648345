#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/render/light.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

/// What reaches no farther than this across a cutting plane counts as lying on one side of it.
constexpr float kGraze = 0.002F;

/// The least and the greatest value that a plane's equation takes within the bounds.
Vec2 RangeOver(Vec4 plane, const Bounds& bounds) {
  const float middle = glm::dot(plane, Vec4(bounds.Center(), 1));
  const float spread = glm::dot(glm::abs(Vec3(plane)), bounds.Size()) / 2;
  return {middle - spread, middle + spread};
}

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      _planes[axis * 2] = rows[3] + rows[axis];
      _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
  }

  bool Touches(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&bounds](Vec4 plane) { return RangeOver(plane, bounds).y >= 0; });
  }

 private:
  std::array<Vec4, 6> _planes{};
};

Vec4 MaskPlane(const Material& material) {
  const float offset = material.GetFloat("_DissolveMaskOffset", kInfinity);
  if (offset == kInfinity || material.HasKeyword("_DISSOLVEMASK_SPHERE")) return Cut::kKeepsAll;
  const float sign = glm::sign(material.GetFloat("_DissolveMaskInvert", -1));
  if (sign == 0) return Cut::kKeepsAll;
  Vec4 plane(0, 0, 0, -offset * sign);
  plane[std::clamp(int(material.GetFloat("_DissolveMaskAxis", 1)), 0, 2)] = sign;
  return plane;
}

/// Keeps the plane only if it crosses the bounds. False if it leaves nothing of them.
bool Narrow(Vec4& plane, const Bounds& bounds) {
  const Vec2 range = RangeOver(plane, bounds);
  if (range.x >= -kGraze) {
    plane = Cut::kKeepsAll;
    return true;
  }
  return range.y > kGraze;
}

DrawList::Stage StageOf(const Material& material) {
  if (material.shading == Shading::SkyGradient) return DrawList::Sky;
  const bool blended = material.blend != Blend::Opaque;
  if (material.HasKeyword("_ON_TOP")) return blended ? DrawList::BlendedOnTop : DrawList::SolidOnTop;
  return blended ? DrawList::Blended : DrawList::Solid;
}

bool HasSomethingToDraw(const Renderer& renderer) {
  return renderer.IsActiveAndEnabled() && renderer.mesh && !renderer.mesh->indices.empty() &&
         (renderer.material.blend == Blend::Opaque || renderer.material.GetColor().a > 0);
}

float DistanceTo(const Bounds& bounds, Vec3 point) {
  return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

}  // namespace

void DrawList::Reset(Scene& scene) {
  _draws.clear();
  _halfSpaces.clear();
  for (const HalfSpace* halfSpace : scene.All<HalfSpace>()) {
    if (halfSpace->IsActiveAndEnabled()) _halfSpaces.emplace_back(&halfSpace->GetObject(), halfSpace);
  }
  std::ranges::sort(_halfSpaces);
}

const HalfSpace* DrawList::HalfSpaceAbove(const Object& object) const {
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto found = std::ranges::lower_bound(_halfSpaces, above, {}, [](const auto& entry) { return entry.first; });
    if (found != _halfSpaces.end() && found->first == above) return found->second;
  }
  return nullptr;
}

bool DrawList::ApplyCuts(Draw& draw) const {
  if (const HalfSpace* halfSpace = HalfSpaceAbove(draw.renderer->GetObject())) {
    draw.side = halfSpace->keep == HalfSpace::Keep::PositiveZ ? 1 : -1;
    draw.cut.halfSpace = {0, 0, draw.side, 0};
  }
  draw.cut.mask = MaskPlane(draw.renderer->material);
  return Narrow(draw.cut.halfSpace, draw.bounds) && Narrow(draw.cut.mask, draw.bounds);
}

void DrawList::ChooseLamps(Draw& draw) const {
  const Vec3 middle = draw.bounds.Center();
  std::array<float, Draw::kMostLamps> weights{};
  for (const Lamp& lamp : _lamps) {
    const Light& light = *lamp.light;
    const float nearness = 1 - DistanceTo(draw.bounds, lamp.position) / light.range;
    if (nearness <= 0) continue;
    if (!light.reach.Empty() && DistanceTo(light.reach, lamp.toLocal * Vec4(middle, 1)) > 0) continue;

    const float weight = nearness * light.intensity;
    const auto weakest = std::ranges::min_element(weights);
    if (weight <= *weakest) continue;
    if (*weakest == 0) ++draw.lampCount;
    *weakest = weight;
    draw.lamps[size_t(weakest - weights.begin())] = &light;
  }
}

void DrawList::GatherVisible(Scene& scene, const Viewpoint& viewpoint) {
  Reset(scene);
  const Frustum frustum(viewpoint.viewProjection);
  _lamps.clear();
  for (const Light* light : scene.All<Light>()) {
    if (light->kind != Light::Kind::Lamp || !light->IsActiveAndEnabled() || light->intensity <= 0) continue;
    const Vec3 position = light->GetObject().Position();
    if (!frustum.Touches({position - light->range, position + light->range})) continue;
    _lamps.push_back({light, position, glm::inverse(light->GetObject().WorldMatrix())});
  }

  const Vec3 ahead = viewpoint.rotation * kForward;
  for (const Renderer* renderer : scene.All<Renderer>()) {
    if (!HasSomethingToDraw(*renderer) || renderer->shadows == Shadows::Only) continue;
    if ((viewpoint.layers & MaskOf(renderer->GetObject().layer)) == 0) continue;
    const Material& material = renderer->material;
    Draw draw{.renderer = renderer, .bounds = renderer->WorldBounds(), .stage = StageOf(material)};
    if (draw.stage != Sky && !(frustum.Touches(draw.bounds) && ApplyCuts(draw))) continue;
    if (material.shading == Shading::Lit || material.shading == Shading::TimeShift) ChooseLamps(draw);

    draw.order = material.GetFloat("_Order");
    const float depth = glm::dot(draw.bounds.Center() - viewpoint.eye, ahead);
    draw.distance = material.blend == Blend::Opaque ? depth : -depth;
    _draws.push_back(draw);
  }
  // Stable, so that things in one plane do not change places from frame to frame.
  std::ranges::stable_sort(_draws, {}, [](const Draw& draw) { return std::tuple(draw.stage, draw.order, draw.distance); });
}

void DrawList::GatherShadowCasters(Scene& scene) {
  Reset(scene);
  for (const Renderer* renderer : scene.All<Renderer>()) {
    if (renderer->shadows == Shadows::Off || !HasSomethingToDraw(*renderer)) continue;
    Draw draw{.renderer = renderer, .bounds = renderer->WorldBounds()};
    if (ApplyCuts(draw)) _draws.push_back(draw);
  }
}

std::span<const Draw> DrawList::Through(Stage first, Stage last) const {
  return {std::ranges::lower_bound(_draws, int(first), {}, &Draw::stage), std::ranges::upper_bound(_draws, int(last), {}, &Draw::stage)};
}

}  // namespace ondrevo
