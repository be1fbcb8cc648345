/*
 * Hides the pane's renderer and puts 33 triangular shards in its place, three for each of the 11
 * stretches of rim. Break works out the corners in world space, and Throw gives each triangle an
 * object of its own, which a tween moves, shrinks and finally destroys.
 */
#include "engine/render/breakable_glass.h"

#include <algorithm>

#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

constexpr float kGravity = 7;
/// The cracks run from the point of the blow to these points of the pane's rim, each coordinate from -1 to 1.
constexpr Vec2 kRim[] = {{-1, -1},  {0.1F, -1}, {1, -1}, {1, -0.4F},  {1, 0.3F},  {1, 1},
                         {0.2F, 1}, {-0.4F, 1}, {-1, 1}, {-1, 0.45F}, {-1, -0.3F}};

}  // namespace

void BreakableGlass::Break() {
  Renderer* pane = GetObject().Get<Renderer>();
  // Without a mesh the pane does not count as broken, so a later call can still break it.
  if (_broken || !pane || !pane->mesh) return;
  _broken = true;
  pane->enabled = false;

  const Bounds bounds = pane->mesh->bounds;
  const Vec3 half = bounds.Size() * 0.5F;
  // Finds the axis along which the box is thinnest. Half sizes of (0.5, 1, 0.02) give 2, and the
  // two axes after it, 0 and 1, then span the pane.
  const int thin = half.x <= std::min(half.y, half.z) ? 0 : half.y <= half.z ? 1 : 2;
  const auto onPane = [&](Vec2 point) {
    Vec3 offset{0};
    offset[(thin + 1) % 3] = point.x;
    offset[(thin + 2) % 3] = point.y;
    return GetObject().ToWorld(bounds.Center() + offset * half);
  };

  Dice dice;
  const Vec3 blow = onPane({0.1F, 0.15F});
  const Vec3 velocity = GetObject().Rotation() * push;
  const float floor = pane->WorldBounds().min.y - drop;
  for (size_t i = 0; i < std::size(kRim); ++i) {
    const Vec3 a = onPane(kRim[i]);
    const Vec3 b = onPane(kRim[(i + 1) % std::size(kRim)]);
    // The cuts lie on the cracks themselves. Neighbouring wedges may cut their common crack at
    // different points and still leave no gap.
    const Vec3 innerA = glm::mix(blow, a, dice.Float(0.35F, 0.65F));
    const Vec3 innerB = glm::mix(blow, b, dice.Float(0.35F, 0.65F));
    // One triangle at the blow, then the four-sided rest of the wedge split in two.
    for (const std::vector<Vec3>& corners : {std::vector{blow, innerA, innerB}, {innerA, a, b}, {innerA, b, innerB}}) {
      Throw(corners, velocity * dice.Float(0.3F, 1.2F) + dice.InSphere() * 0.9F, dice.InCube() * 420.F,
            maxShardLife * dice.Float(0.6F, 1), floor);
    }
  }
}

void BreakableGlass::Throw(const std::vector<Vec3>& corners, Vec3 velocity, Vec3 spin, float life, float floor) {
  const Vec3 start = (corners[0] + corners[1] + corners[2]) / 3.F;
  Mesh mesh{.vertices = {}, .indices = {0, 1, 2}, .bounds = {}};
  // Corners are stored relative to the triangle's middle, so that the shard tumbles about itself.
  for (const Vec3& corner : corners) mesh.vertices.push_back({.position = corner - start, .color = shardColor});
  Material material = UnlitMaterial(nullptr, Blend::Alpha);
  material.twoSided = true;

  Object& shard = GetObject().AddChild("Shard");
  shard.Add<Renderer>(Share(std::move(mesh)), material);
  // Values are captured by copy because Throw has returned by the time this runs. The landing time
  // is the closure's own state: infinite in flight, then fixed at the first touch of the floor,
  // which stops both travel and spin.
  const auto fly = [=, &shard, landing = kInfinity](float time) mutable {
    const float flight = std::min(time, landing);
    Vec3 position = start + velocity * flight - kUp * (kGravity * flight * flight / 2);
    if (position.y <= floor) landing = flight;
    position.y = std::max(position.y, floor);
    // Full size for the first half of its life, then shrinking to nothing: with a life of 2, the
    // scale at 1.5 is 0.5.
    shard.SetPosition(position).SetEuler(spin * flight).SetLocalScale(Vec3(std::min(2 * (1 - time / life), 1.F)));
  };
  shard.SetPosition(start).SetEuler({});
  tween::Value(shard, 0, life, life, fly).Then([&shard] { shard.Destroy(); });
}

}  // namespace ondrevo
