#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace ondrevo {

class Scene;
struct Mesh;

/// A shape that rays can hit while it is active and enabled. It goes by its object's name, tag and layer.
class Collider : public Component {
 public:
  virtual Bounds LocalBounds() const = 0;
  /// How far along `ray`, given in the object's own space, the shape begins.
  virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

/// A box in its object's space. A ray that starts inside misses it.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

  Vec3 size;
  Vec3 center;

  Bounds LocalBounds() const override { return {center - size * 0.5F, center + size * 0.5F}; }
  std::optional<float> Intersect(const Ray& ray) const override;
};

/// The triangles of a mesh, hit from their front only, so that a ray from inside misses here too.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr) : mesh(std::move(mesh)) {}

  std::shared_ptr<const Mesh> mesh;

  Bounds LocalBounds() const override;
  std::optional<float> Intersect(const Ray& ray) const override;
};

/// A box that rays pass through. Its object's components hear when a collider with a `RigidBody` enters or leaves.
class TriggerVolume final : public BoxCollider {
 public:
  using BoxCollider::BoxCollider;
  std::optional<float> Intersect(const Ray& /*ray*/) const override { return std::nullopt; }
};

/// Makes the collider on its object set off trigger volumes.
class RigidBody final : public Component {
 public:
  bool detectCollisions = true;
};

struct RayHit {
  Collider* collider = nullptr;
  float distance = 0;
  Vec3 point{0};

  Object& GetObject() const { return collider->GetObject(); }
};

inline constexpr LayerMask kDefaultRayLayers = ~MaskOf(kIgnoreRaysLayer);

/// Every collider that the ray crosses, nearest first; equal distances in the order the colliders were added.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kDefaultRayLayers);

/// The scene's record of which bodies are inside which trigger volumes.
class TriggerTracker {
 public:
  void Update(Scene& scene);

 private:
  struct Contact {
    Ref<TriggerVolume> volume;
    Ref<Collider> visitor;
  };
  static bool Touching(const TriggerVolume& volume, const Collider& visitor);
  static void Tell(const Contact& contact, void (Component::*hook)(Collider&));

  std::vector<Contact> _contacts;
};

}  // namespace ondrevo
