#pragma once

#include "stories/spine_sway.h"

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

class QVJimSwayOnBalcony final : public SpineSway {
 public:
  QVJimSwayOnBalcony() : SpineSway(kLean) {}
};

class QVJimSwayOnRoofEdge final : public SpineSway {
 public:
  QVJimSwayOnRoofEdge() : SpineSway(kBow) {}
};

}  // namespace ondrevo
