#pragma once

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

namespace ondrevo {

/// The dog, who faces its +z and stands about 0.6 high. Its animator has the states "Stand", "Sit", "Wag", "Bark",
/// "Trot" and "Lie", and obeys the bools "isSitting" and "isBarking".
class Dog final : public Component {
 public:
  /// Dogs are made by `AddDog`.
  explicit Dog(Object& object);

  JointedRenderer& renderer;
  Animator& animator;

  Object& Head() const;
  /// Goes straight into a state. After "Sit", clearing "isSitting" makes it stand.
  Dog& Idle(std::string_view state);
  /// A box about the dog in any state, in its own space.
  static Bounds Box() { return {{-0.22F, 0, -0.45F}, {0.22F, 0.75F, 0.55F}}; }

 private:
  void LateUpdate() override;

  std::vector<Object*> _joints;
  Renderer& _shadow;
};

/// Adds a child that is the dog, standing.
Dog& AddDog(Object& parent, Vec3 position = {}, float yaw = 0);

}  // namespace ondrevo
