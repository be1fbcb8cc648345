#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

/// Rocks a spine away from its resting angle and back, for as long as `shouldSway` is set.
class SpineSway : public Component {
 public:
  Link<Object> spineObject;
  float swayAmount = 8;
  /// Of one half-swing.
  float duration = 2;
  bool shouldSway = false;

  void Sway();
  /// Leaves the spine where it is.
  void StopSwaying();
  void SetSwaying(bool sway);

 protected:
  static constexpr Vec3 kTwist{1, 0, 0};
  static constexpr Vec3 kLean{0, 1, 0};
  static constexpr Vec3 kBow{0, 0, 1};

  explicit SpineSway(Vec3 angles) : _angles(angles) {}

 private:
  void Created() override { _startingRotation = spineObject->LocalEuler(); }

  /// Which of the spine's angles sways.
  Vec3 _angles;
  Vec3 _startingRotation{0};
};

}  // namespace ondrevo
