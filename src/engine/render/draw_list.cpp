#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <optional>
#include <tuple>

#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

/// What reaches no farther than this across a cutting plane counts as lying on one side of it.
constexpr float kGraze = 0.002F;
constexpr float kLatenessBySize = 0.12F;
constexpr Mat4 kInWorldSpace(1);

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

DrawList::Stage StageOf(const Material& material, bool onTop) {
  if (material.shading == Shading::SkyGradient) return DrawList::Sky;
  const bool blended = material.blend != Blend::Opaque;
  if (onTop) return blended ? DrawList::BlendedOnTop : DrawList::SolidOnTop;
  return blended ? DrawList::Blended : DrawList::Solid;
}

bool HasSomethingToDraw(const Renderer& renderer) {
  return renderer.IsActiveAndEnabled() && renderer.mesh && !renderer.mesh->indices.empty() &&
         (renderer.material.blend == Blend::Opaque || renderer.material.GetColor().a > 0);
}

Draw DrawOf(const Renderer& renderer, const Bounds& bounds) {
  return {&renderer, &renderer.material, renderer.mesh, &renderer.GetObject().WorldMatrix(), bounds};
}

/// Adds the particle as a quad that is turned to the viewer.
void AddBillboard(Mesh& mesh, const Particle& particle, ParticleRenderer::Alignment alignment,
                  const Viewpoint& viewpoint) {
  const Vec3 sight = particle.position - viewpoint.eye;
  const bool faces = alignment == ParticleRenderer::Alignment::Facing && sight.x * sight.x + sight.z * sight.z > 0;
  Quat turn = faces ? LookRotation(sight) : viewpoint.rotation;
  if (particle.roll != 0) turn *= AboutAxis(kForward, particle.roll);
  Vec3 right = turn * kRight * (particle.size / 2);
  Vec3 up = turn * kUp * (particle.size / 2);
  if (const Vec3 across = glm::cross(particle.streak, sight); glm::length(across) > 1e-6F) {
    right = glm::normalize(across) * (particle.size / 2);
    up = particle.streak;
  }

  const auto first = std::uint32_t(mesh.vertices.size());
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec3 corner = particle.position + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y);
    mesh.vertices.push_back({.position = corner, .normal = turn * -kForward, .color = particle.color, .uv = uv});
  }
  for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) mesh.indices.push_back(first + corner);
}

bool Holds(const Bounds& bounds, Vec3 point) { return glm::clamp(point, bounds.min, bounds.max) == point; }

float DistanceTo(const Bounds& bounds, Vec3 point) {
  return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

/// Which side of the line from `a` through `b` the point lies on.
float SideOf(Vec2 a, Vec2 b, Vec2 point) {
  const Vec2 along = b - a;
  const Vec2 to = point - a;
  return along.x * to.y - along.y * to.x;
}

/// The corners of a mesh of two triangles that share a side, in order round its outline, or nothing if they share
/// no side.
std::optional<std::array<std::uint32_t, 4>> OutlineOf(const Mesh& mesh) {
  const std::array<std::uint32_t, 3> one{mesh.indices[0], mesh.indices[1], mesh.indices[2]};
  const std::array<std::uint32_t, 3> other{mesh.indices[3], mesh.indices[4], mesh.indices[5]};
  const auto lone = std::ranges::find_if(one, [&](std::uint32_t i) { return std::ranges::count(other, i) == 0; });
  const auto otherLone = std::ranges::find_if(other, [&](std::uint32_t i) { return std::ranges::count(one, i) == 0; });
  if (lone == one.end() || otherLone == other.end()) return std::nullopt;
  const auto at = size_t(lone - one.begin());
  // The lone corner of one, the shared side's end, the other's lone corner, the shared side's start.
  return std::array{*lone, one[(at + 1) % 3], *otherLone, one[(at + 2) % 3]};
}

/// The part of the picture, from 0 to 1, that a solid quad drawn over the world covers for certain: an upright
/// rectangle within it, or an empty one.
Bounds CoveredBy(const Draw& draw, const Mat4& viewProjection) {
  const Mesh& mesh = *draw.mesh;
  const Material& material = *draw.material;
  if (!draw.onTop || material.blend != Blend::Opaque || mesh.vertices.size() != 4 || mesh.indices.size() != 6 ||
      material.HasKeyword("_ALPHATEST_ON") || draw.cut != Cut{} || material.HasKeyword("_DISSOLVEMASK_SPHERE") ||
      FollowsJoints(draw.renderer)) {
    return {};
  }
  std::array<Vec2, 4> corners{};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec4 clip = viewProjection * (*draw.pose * Vec4(mesh.vertices[i].position, 1));
    if (clip.w <= 0) return {};
    corners[i] = Vec2(clip) / clip.w * 0.5F + 0.5F;
  }
  // Two triangles that share a side and lie on both sides of it, each facing the viewer unless both sides are drawn.
  const auto corner = [&](size_t index) { return corners[mesh.indices[index]]; };
  const bool mirrored = glm::determinant(glm::mat3(*draw.pose)) < 0;
  for (size_t first : {0U, 3U}) {
    const float turn = SideOf(corner(first), corner(first + 1), corner(first + 2));
    if (turn == 0 || (!material.twoSided && (turn > 0) != mirrored)) return {};
  }
  const std::optional<std::array<std::uint32_t, 4>> outline = OutlineOf(mesh);
  if (!outline) return {};
  const std::array<std::uint32_t, 4>& order = *outline;
  float winding = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const float side = SideOf(corners[order[i]], corners[order[(i + 1) % 4]], corners[order[(i + 2) % 4]]);
    if (side == 0 || (winding != 0 && (side > 0) != (winding > 0))) return {};
    winding = side;
  }
  // Between the second and third of the corners from left to right, and from bottom to top.
  std::array<float, 4> across{};
  std::array<float, 4> up{};
  for (size_t i = 0; i < corners.size(); ++i) {
    across[i] = corners[i].x;
    up[i] = corners[i].y;
  }
  std::ranges::sort(across);
  std::ranges::sort(up);
  // A pixel that only grazes the edge is left to whatever lies behind it.
  constexpr float kMargin = 0.002F;
  const Vec2 low(across[1] + kMargin, up[1] + kMargin);
  const Vec2 high(across[2] - kMargin, up[2] - kMargin);
  if (low.x >= high.x || low.y >= high.y) return {};
  for (const Vec2 point : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    for (size_t i = 0; i < order.size(); ++i) {
      if ((SideOf(corners[order[i]], corners[order[(i + 1) % 4]], point) > 0) != (winding > 0)) return {};
    }
  }
  return {Vec3(low, 0), Vec3(high, 1)};
}

}  // namespace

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

void DrawList::Reset(Scene& scene) {
  _draws.clear();
  _halfSpaces.clear();
  for (const HalfSpace* halfSpace : scene.All<HalfSpace>()) {
    if (halfSpace->IsActiveAndEnabled()) _halfSpaces.emplace_back(&halfSpace->GetObject(), halfSpace);
  }
  std::ranges::sort(_halfSpaces);
}

void DrawList::FindShutRooms(Scene& scene, Vec3 eye) {
  _shutRooms.clear();
  for (const Enclosure* room : scene.All<Enclosure>()) {
    if (!room->IsActiveAndEnabled()) continue;
    const Mat4 toLocal = glm::inverse(room->GetObject().WorldMatrix());
    const Vec3 from = toLocal * Vec4(eye, 1);
    const bool behind = from.x < room->box.max.x && from.z < room->box.max.z;
    if (behind && !Holds(room->box, from)) _shutRooms.push_back({room->box, toLocal});
  }
}

bool DrawList::IsShutIn(const Draw& draw) const {
  const Vec4 middle(draw.bounds.Center(), 1);
  return std::ranges::any_of(_shutRooms, [&](const ShutRoom& room) {
    if (!Holds(room.box, room.toLocal * middle)) return false;
    // The mesh's own box is taken into the room's frame: the world's box about something in a turning room is wider.
    const Bounds local = FollowsJoints(draw.renderer) || draw.mesh->bounds.Empty()
                             ? draw.bounds.Transformed(room.toLocal)
                             : draw.mesh->bounds.Transformed(room.toLocal * *draw.pose);
    return Holds(room.box, local.min) && Holds(room.box, local.max);
  });
}

const HalfSpace* DrawList::HalfSpaceAbove(const Object& object) const {
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto found = std::ranges::lower_bound(_halfSpaces, above, {}, [](const auto& entry) { return entry.first; });
    if (found != _halfSpaces.end() && found->first == above) return found->second;
  }
  return nullptr;
}

bool DrawList::ApplyCuts(Draw& draw, const Object& object) const {
  if (const HalfSpace* halfSpace = HalfSpaceAbove(object)) {
    draw.side = halfSpace->keep == HalfSpace::Keep::PositiveZ ? 1 : -1;
    draw.cut.halfSpace = {0, 0, draw.side, 0};
  }
  draw.cut.mask = MaskPlane(*draw.material);
  return Narrow(draw.cut.halfSpace, draw.bounds) && Narrow(draw.cut.mask, draw.bounds);
}

void DrawList::ChooseLamps(Draw& draw) const {
  const Vec3 middle = draw.bounds.Center();
  std::array<float, Draw::kMostLamps> weights{};
  for (const Lamp& lamp : _lamps) {
    const Light& light = *lamp.light;
    const float nearness = 1 - DistanceTo(draw.bounds, lamp.position) / light.range;
    if (nearness <= 0) continue;
    if (!light.reach.Empty() && !Holds(light.reach, lamp.toLocal * Vec4(middle, 1))) continue;

    const float weight = nearness * light.intensity;
    const auto weakest = std::ranges::min_element(weights);
    if (weight <= *weakest) continue;
    if (*weakest == 0) ++draw.lampCount;
    *weakest = weight;
    draw.lamps[size_t(weakest - weights.begin())] = &light;
  }
}

Draw* DrawList::Add(Draw draw, const Object& object, const Viewpoint& viewpoint) {
  const Material& material = *draw.material;
  draw.onTop = (viewpoint.layersOnTop & MaskOf(object.layer)) != 0 || material.HasKeyword("_ON_TOP");
  draw.stage = StageOf(material, draw.onTop);
  if (!ApplyCuts(draw, object) || (!draw.onTop && IsShutIn(draw))) return nullptr;
  if (material.shading == Shading::Lit || material.shading == Shading::TimeShift) ChooseLamps(draw);
  draw.order = material.GetFloat("_Order");
  // A shell comes before what it holds, since it is nearer; the ground, which is near but hides nothing, comes late.
  draw.distance = material.blend == Blend::Opaque
                      ? DistanceTo(draw.bounds, viewpoint.eye) + kLatenessBySize * glm::length(draw.bounds.Size())
                      : -glm::dot(draw.bounds.Center() - viewpoint.eye, viewpoint.rotation * kForward);
  return &_draws.emplace_back(std::move(draw));
}

void DrawList::GatherVisible(Scene& scene, const Viewpoint& viewpoint) {
  Reset(scene);
  FindShutRooms(scene, viewpoint.eye);
  const Frustum frustum(viewpoint.viewProjection);
  _lamps.clear();
  for (const Light* light : scene.All<Light>()) {
    if (light->kind != Light::Kind::Lamp || !light->IsActiveAndEnabled() || light->intensity <= 0) continue;
    const Vec3 position = light->GetObject().Position();
    if (!frustum.Touches({position - light->range, position + light->range})) continue;
    _lamps.push_back({light, position, glm::inverse(light->GetObject().WorldMatrix())});
  }

  const auto onLayers = [&viewpoint](const Object& object) { return (viewpoint.layers & MaskOf(object.layer)) != 0; };
  for (const Renderer* renderer : scene.All<Renderer>()) {
    if (!HasSomethingToDraw(*renderer) || renderer->shadows == Shadows::Only || !onLayers(renderer->GetObject()))
      continue;
    const Bounds bounds = renderer->WorldBounds();
    if (renderer->material.shading == Shading::SkyGradient || frustum.Touches(bounds)) {
      Add(DrawOf(*renderer, bounds), renderer->GetObject(), viewpoint);
    }
  }
  for (const ParticleRenderer* cloud : scene.All<ParticleRenderer>()) {
    if (!cloud->IsActiveAndEnabled() || !onLayers(cloud->GetObject())) continue;
    Mesh mesh;
    for (const Particle& particle : cloud->Particles()) {
      const Vec3 reach = glm::abs(particle.streak) + particle.size;
      if (particle.color.a > 0 && frustum.Touches({particle.position - reach, particle.position + reach})) {
        AddBillboard(mesh, particle, cloud->alignment, viewpoint);
      }
    }
    if (mesh.indices.empty()) continue;
    const MeshRef shared = Share(std::move(mesh));
    Draw* added = Add({.material = &cloud->material, .mesh = shared, .pose = &kInWorldSpace, .bounds = shared->bounds},
                      cloud->GetObject(), viewpoint);
    if (added && cloud->overTheFinish && added->stage == Blended) added->stage = OverTheFinish;
  }
  LeaveOutCovered(viewpoint.viewProjection);
  // Stable, so that things in one plane do not change places from frame to frame.
  std::ranges::stable_sort(_draws, {},
                           [](const Draw& draw) { return std::tuple(draw.stage, draw.order, draw.distance); });
}

void DrawList::LeaveOutCovered(const Mat4& viewProjection) {
  _covers.clear();
  for (const Draw& draw : _draws) {
    if (const Bounds cover = CoveredBy(draw, viewProjection); !cover.Empty()) _covers.push_back(cover);
  }
  if (_covers.empty()) return;
  // What is drawn over the world hides all of it, sky and ground too; the sky is one draw that is never worth it.
  std::erase_if(_draws, [this, &viewProjection](const Draw& draw) {
    if (draw.onTop || draw.stage == Sky) return false;
    const Bounds area = OnPicture(draw.bounds, viewProjection);
    // A cover reaches through every depth.
    return std::ranges::any_of(
        _covers, [&area](const Bounds& cover) { return Holds(cover, area.min) && Holds(cover, area.max); });
  });
}

void DrawList::GatherShadowCasters(Scene& scene) {
  Reset(scene);
  for (const Renderer* renderer : scene.All<Renderer>()) {
    if (renderer->shadows == Shadows::Off || !HasSomethingToDraw(*renderer)) continue;
    Draw draw = DrawOf(*renderer, renderer->WorldBounds());
    if (ApplyCuts(draw, renderer->GetObject())) _draws.push_back(std::move(draw));
  }
}

std::span<const Draw> DrawList::Through(Stage first, Stage last) const {
  return {std::ranges::lower_bound(_draws, int(first), {}, &Draw::stage),
          std::ranges::upper_bound(_draws, int(last), {}, &Draw::stage)};
}

}  // namespace ondrevo
