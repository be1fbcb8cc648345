#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

/// Says no: swings a neck to both sides about its local x axis. A call while it shakes is ignored.
class QVShakeHeadAnimation final : public Component {
 public:
  float shakeTotalDuration = 1;
  Link<Object> neckGameObject;
  float shakeAmountAngle = 45;

  /// The gesture is silent either way.
  void ShakeHeadWithSFX(bool playSFX);
  void ShakeOver() { _shakingHead = false; }

 private:
  bool _shakingHead = false;
};

/// Says yes: tips a neck back a little, then forward, about its local z axis. A call while it nods is ignored.
class QVNodHeadAnimation final : public Component {
 public:
  float nodTotalDuration = 1;
  Link<Object> neckGameObject;
  float nodAmountAngle = 20;

  /// The gesture is silent either way.
  void NodHeadWithSFX(bool playSFX);
  void NodOver() { _noddingHead = false; }

 private:
  bool _noddingHead = false;
};

/// Raises an arm to a pose, holds it and lets it drop. A call while it points is ignored.
class QVPointHandAndArm final : public Component {
 public:
  float pointTotalDuration = 2;
  Link<Object> upperArmGameObject;
  Link<Object> lowerArmGameObject;
  /// Local angles.
  Vec3 upperArmTargetRotation{0};
  Vec3 lowerArmTargetRotation{0};

  void PointArm();
  void PointOver() { _pointingHand = false; }

 private:
  bool _pointingHand = false;
};

}  // namespace ondrevo
