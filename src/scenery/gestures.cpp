#include "scenery/gestures.h"

#include <utility>

#include "engine/time/tween.h"

namespace ondrevo {
namespace {

/// Turns a neck by `first` from its rest, across to `second`, and back. Returns the last tween.
Tween& Swing(Object& neck, Vec3 first, Vec3 second, float seconds) {
  const Vec3 rest = neck.LocalEuler();
  const float quarter = seconds / 4;
  tween::RotateLocal(neck, rest + first, quarter).With(Ease::OutSine);
  tween::RotateLocal(neck, rest + second, 2 * quarter).With(Ease::InOutSine).Delay(quarter);
  return tween::RotateLocal(neck, rest, quarter).With(Ease::OutSine).Delay(3 * quarter);
}

/// Brings a bone to a pose, holds it there, and lets it back. Returns the last tween.
Tween& Reach(Object& bone, Vec3 pose, float seconds) {
  const float quarter = seconds / 4;
  tween::RotateLocal(bone, pose, quarter).With(Ease::OutSine);
  return tween::RotateLocal(bone, bone.LocalEuler(), quarter).With(Ease::InSine).Delay(2 * quarter);
}

}  // namespace

void QVShakeHeadAnimation::ShakeHeadWithSFX(bool /*playSFX*/) {
  if (std::exchange(_shakingHead, true)) return;
  const Vec3 turn = kRight * shakeAmountAngle;
  Swing(*neckGameObject, -turn, turn, shakeTotalDuration).Then([this] { ShakeOver(); });
}

void QVNodHeadAnimation::NodHeadWithSFX(bool /*playSFX*/) {
  constexpr float kWindUp = 0.2F;
  if (std::exchange(_noddingHead, true)) return;
  const Vec3 tip = kForward * nodAmountAngle;
  Swing(*neckGameObject, -kWindUp * tip, tip, nodTotalDuration).Then([this] { NodOver(); });
}

void QVPointHandAndArm::PointArm() {
  if (std::exchange(_pointingHand, true)) return;
  Reach(*upperArmGameObject, upperArmTargetRotation, pointTotalDuration);
  Reach(*lowerArmGameObject, lowerArmTargetRotation, pointTotalDuration).Then([this] { PointOver(); });
}

}  // namespace ondrevo
