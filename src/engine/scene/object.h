#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace ondrevo {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// A named thing in the scene: a place in the hierarchy, a pose, and the components that it carries.
class Object : public Referent {
 public:
  /// Objects are made by `Scene::AddObject` and `AddChild`.
  Object(std::string name, Object* parent) : name(std::move(name)), _parent(parent) {}

  std::string name;
  std::string tag = "Untagged";
  /// A child starts on its parent's layer.
  int layer = kDefaultLayer;

  // Hierarchy.
  Object& AddChild(std::string childName, Vec3 localPosition = {}, Vec3 localEuler = {});
  /// Null for an object at the top of the scene.
  Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
  /// The descendant at a path of names such as "Camera Object/Camera", or null.
  Object* Find(std::string_view path) const;
  /// Keeps the world pose. Null moves the object to the top of the scene.
  void SetParent(Object* parent);
  /// Destroys the object and all below it at the end of the frame.
  void Destroy();

  // An object counts as active only while all of its ancestors are too.
  void SetActive(bool active);
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }

  // Pose relative to the parent. Angles read back in [0, 360).
  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalEuler() const;
  Vec3 LocalScale() const { return _scale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalEuler(Vec3 degrees);
  Object& SetLocalScale(Vec3 scale);
  /// Turns by these angles in the object's own space.
  void Rotate(Vec3 degrees) { SetLocalRotation(_rotation * FromEuler(degrees)); }

  // Pose in the world.
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetEuler(Vec3 degrees);
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  const Mat4& WorldMatrix() const {
    if (_stale) RefreshWorldPose();
    return _world;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components. `T` may also be an interface that components implement.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The object's `T`, which is added if it has none.
  template <class T>
  T& Need() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// The nearest `T` on this object or above it, or null.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetAbove<T>();
  }
  /// Every `T` on this object and below it, active or not.
  template <class T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> all;
    VisitComponents([&all](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.push_back(found);
    });
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Scene;

  Component& Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void VisitComponents(const std::function<void(Component&)>& visit);
  void RefreshActivity();
  void MarkStale();
  void RefreshWorldPose() const;

  Object* _parent;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;

  Vec3 _position{0};
  Quat _rotation{1, 0, 0, 0};
  Vec3 _scale{1};
  /// The angles as they were last set, so that they read back unchanged; stale after a rotation was set directly.
  mutable Vec3 _euler{0};
  mutable bool _eulerStale = false;

  mutable Mat4 _world{1};
  mutable Quat _worldRotation{1, 0, 0, 0};
  mutable bool _stale = true;
};

inline bool Component::IsActiveAndEnabled() const { return enabled && _object->ActiveInHierarchy(); }

}  // namespace ondrevo
