#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

/// Jim looks up at the broken stair, shakes his head, and looks down again.
class QVJimShakeHeadAnimation final : public Component {
 public:
  /// The neck's local angles while he waits.
  static constexpr Vec3 kNeckAtRest{0, -7, -20};

  Link<Object> neckObject;
  float lookUpDuration = 2.6F;
  float lookUpTarget = -50;
  float shakeDuration = 1.2F;
  float shakeTarget = 22;
  float pauseDuration = 1;

  void ShakeHead();

 private:
  bool _animating = false;
};

/// Rocks Jim's spine to one side and back for as long as `shouldSway` is set.
class JimSway : public Component {
 public:
  Link<Object> spineObject;
  float swayAmount = 8;
  float duration = 2;
  bool shouldSway = false;

  void SwayJim();
  /// Leaves the spine where it is.
  void StopSwayingJim();
  void SetSwaying(bool sway);

 protected:
  explicit JimSway(Vec3 angles) : _angles(angles) {}

 private:
  void Created() override { _startingRotation = spineObject->LocalEuler(); }

  /// Which of the spine's angles sways.
  Vec3 _angles;
  Vec3 _startingRotation{0};
};

class QVJimSwayOnBalcony final : public JimSway {
 public:
  QVJimSwayOnBalcony() : JimSway({0, 1, 0}) {}
};

class QVJimSwayOnRoofEdge final : public JimSway {
 public:
  QVJimSwayOnRoofEdge() : JimSway({0, 0, 1}) {}
};

}  // namespace ondrevo
