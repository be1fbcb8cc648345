#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/ref.h"

namespace ondrevo {

class Collider;
class Object;

/// One behaviour or property of an `Object`. The scene sets its public fields, then calls its hooks.
class Component : public Referent {
 public:
  virtual ~Component() = default;

  /// The object that carries this component. Not yet known in the constructor.
  Object& GetObject() const { return *_object; }

  /// A disabled component is not started, updated, drawn or hit, though its object is active.
  bool enabled = true;
  bool IsActiveAndEnabled() const;

  /// Runs `action` on the first later frame by which `seconds` have passed. Nothing starts while the object is
  /// inactive, but what has started goes on; it is dropped when this component is destroyed.
  void After(float seconds, std::function<void()> action);

 protected:
  /// Called once, when the object is first active. In a new scene all of these come before any `Started`.
  virtual void Created() {}
  /// Called once, before the first frame in which the component is active and enabled.
  virtual void Started() {}
  /// Called every frame while active and enabled. Overrides must not call these: they mark the hook as unused.
  virtual void Update() { _usesUpdate = false; }
  /// As `Update`, after the frame's tweens and routines.
  virtual void LateUpdate() { _usesLateUpdate = false; }
  /// Called when a collider with a `RigidBody` enters or leaves a trigger on this object.
  virtual void TriggerEntered(Collider& /*other*/) {}
  virtual void TriggerLeft(Collider& /*other*/) {}

 private:
  friend class Object;
  friend class Scene;
  friend class TriggerTracker;

  Object* _object = nullptr;
  bool _created = false;
  bool _started = false;
  bool _usesUpdate = true;
  bool _usesLateUpdate = true;
  /// The scene's lists of hooks that the component has left while its object was inactive, to rejoin them when it is
  /// active again; whether it is waiting to; and its place in the order in which components were added.
  std::uint8_t _parkedFrom = 0;
  bool _waking = false;
  std::uint64_t _order = 0;
};

}  // namespace ondrevo
