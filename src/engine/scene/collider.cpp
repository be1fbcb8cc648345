/*
 * Answers two questions about colliders: what a ray hits, and which bodies stand inside which
 * trigger volumes. Rays are taken into each object's own space and tested there, against a box or
 * against triangles. Triggers are tested in the world instead, box against box, whatever the
 * collider's real shape. `TriggerTracker` keeps its contacts from one update to the next, so that
 * entering and leaving are each told once.
 */
#include "engine/scene/collider.h"

#include <array>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

struct Span {
  float enter = -kInfinity;
  float leave = kInfinity;
};

// Narrows the stretch of the ray inside the box one axis at a time. From x = -3 with direction 2,
// a box from -1 to 1 is entered at 1 and left at 2, counted in lengths of the direction. A
// negative `enter` means that the ray starts inside.
std::optional<Span> Cross(const Bounds& box, const Ray& ray) {
  Span span;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray level with these two faces would divide by zero, so it only has to start between them.
    if (ray.direction[axis] == 0) {
      if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float a = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
    const float b = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
    span = {std::max(span.enter, std::min(a, b)), std::min(span.leave, std::max(a, b))};
  }
  if (span.enter > span.leave || span.leave < 0) return std::nullopt;
  return span;
}

std::optional<float> CrossFront(Vec3 a, Vec3 b, Vec3 c, const Ray& ray) {
  const Vec3 across = glm::cross(ray.direction, c - a);
  // Positive only when the ray meets the front, where a, b, c run clockwise as the ray sees them.
  // For (0,0,0), (0,1,0), (1,0,0) and a ray along +z it is 1. Backs, edge-on triangles and those
  // without area are refused here, before the divisions.
  const float facing = glm::dot(b - a, across);
  if (facing < 1e-10F) return std::nullopt;
  const Vec3 along = glm::cross(ray.origin - a, b - a);
  const float u = glm::dot(ray.origin - a, across) / facing;
  const float v = glm::dot(ray.direction, along) / facing;
  const float distance = glm::dot(c - a, along) / facing;
  constexpr float kSeam = 1e-5F;  // A ray along a shared edge must not slip between two triangles.
  if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || distance < 0) return std::nullopt;
  return distance;
}

/// A collider's bounds in the world: a centre and three half edges.
struct OrientedBox {
  explicit OrientedBox(const Collider& collider) {
    const Bounds bounds = collider.LocalBounds();
    const Mat4& world = collider.GetObject().WorldMatrix();
    center = world * Vec4(bounds.Center(), 1);
    for (int i = 0; i < 3; ++i) half[i] = Vec3(world[i]) * bounds.Size()[i] * 0.5F;
  }
  // How far the box extends from its centre along `axis`, multiplied by the length of `axis`,
  // which need not be 1.
  float Reach(Vec3 axis) const {
    float reach = 0;
    for (const Vec3& edge : half) reach += std::abs(glm::dot(edge, axis));
    return reach;
  }

  Vec3 center;
  std::array<Vec3, 3> half;
};

// Looks for an axis on which the boxes' shadows are apart: the three edges of each, then the nine
// cross products between them. Unit boxes 1 apart still overlap, as 0.5 is not above 0.25 + 0.25 +
// 0.0001. Parallel edges give a zero axis, which can part nothing.
bool Overlap(const OrientedBox& a, const OrientedBox& b) {
  const auto separates = [&](Vec3 axis) {
    return std::abs(glm::dot(b.center - a.center, axis)) > a.Reach(axis) + b.Reach(axis) + 1e-4F;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(a.half[i]) || separates(b.half[i])) return false;
    for (const Vec3& edge : b.half) {
      if (separates(glm::cross(a.half[i], edge))) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const std::optional<Span> span = Cross(LocalBounds(), ray);
  if (!span || span->enter <= 0) return std::nullopt;
  return span->enter;
}

Bounds MeshCollider::LocalBounds() const { return mesh ? mesh->bounds : Bounds{}; }

std::optional<float> MeshCollider::Intersect(const Ray& ray) const {
  // The box test spares the triangles of a mesh that the ray passes by.
  if (!mesh || !Cross(mesh->bounds, ray)) return std::nullopt;
  const auto corner = [this](size_t i) { return mesh->vertices[mesh->indices[i]].position; };
  std::optional<float> nearest;
  for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const std::optional<float> distance = CrossFront(corner(i), corner(i + 1), corner(i + 2), ray);
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  }
  return nearest;
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  const Vec3 direction = glm::normalize(ray.direction);
  std::vector<RayHit> hits;
  for (Collider* collider : Scene::Get().All<Collider>()) {
    const Object& object = collider->GetObject();
    if (!collider->IsActiveAndEnabled() || (layers & MaskOf(object.layer)) == 0) continue;
    // A matrix that flattens the object has no inverse to take the ray through.
    if (glm::determinant(glm::mat3(object.WorldMatrix())) == 0) continue;
    // The local direction keeps its scale, so distances along it are world distances.
    const Mat4 toLocal = glm::affineInverse(object.WorldMatrix());
    const std::optional<float> distance =
        collider->Intersect({toLocal * Vec4(ray.origin, 1), toLocal * Vec4(direction, 0)});
    if (distance && *distance <= maxDistance) hits.push_back({collider, *distance, ray.origin + direction * *distance});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

// The visitor's object must carry a `RigidBody`, which `Update` ensures for new contacts by
// starting from the bodies.
bool TriggerTracker::Touching(const TriggerVolume& volume, const Collider& visitor) {
  return volume.IsActiveAndEnabled() && visitor.IsActiveAndEnabled() && &volume != &visitor &&
         visitor.GetObject().Get<RigidBody>()->detectCollisions && Overlap(OrientedBox(volume), OrientedBox(visitor));
}

void TriggerTracker::Tell(const Contact& contact, void (Component::*hook)(Collider&)) {
  for (const auto& component : contact.volume->GetObject().Components()) (component.get()->*hook)(*contact.visitor);
}

void TriggerTracker::Update(Scene& scene) {
  std::erase_if(_contacts, [](const Contact& contact) {
    // With either side gone there is nobody to tell or to name, so the contact is dropped
    // silently.
    if (!contact.volume || !contact.visitor) return true;
    if (Touching(*contact.volume, *contact.visitor)) return false;
    Tell(contact, &Component::TriggerLeft);
    return true;
  });
  for (TriggerVolume* volume : scene.All<TriggerVolume>()) {
    if (!volume->IsActiveAndEnabled()) continue;
    for (const RigidBody* body : scene.All<RigidBody>()) {
      auto* visitor = body->detectCollisions ? body->GetObject().Get<Collider>() : nullptr;
      const auto same = [&](const Contact& known) { return known.volume == volume && known.visitor == visitor; };
      // A known contact is skipped before the costlier box test, and is not announced again.
      if (!visitor || std::ranges::any_of(_contacts, same) || !Touching(*volume, *visitor)) continue;
      Tell(_contacts.emplace_back(Contact{volume, visitor}), &Component::TriggerEntered);
    }
  }
}

}  // namespace ondrevo
