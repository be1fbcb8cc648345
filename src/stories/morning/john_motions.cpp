/*
 * Turns neck objects with eased tweens: a rocking that restarts itself, and a single drop that
 * stays down.
 */
#include "stories/morning/john_motions.h"

#include "engine/time/tween.h"

namespace ondrevo {

void QVJohnSwayWhileLookingAtPhoto::SwayJohn() {
  if (!shouldSway) return;
  const Vec3 bowed = _startingRotation + Vec3(0, 0, swayAmount);
  tween::RotateLocal(*neckObject, bowed, duration).With(Ease::InOutSine);
  // Delayed by the bow's own length, so at 2 seconds a half-swing the cycle takes 4.
  tween::RotateLocal(*neckObject, _startingRotation, duration).With(Ease::InOutSine).Delay(duration).Then([this] {
    SwayJohn();
  });
}

void QVJohnSwayWhileLookingAtPhoto::StopSwayingJohn() { tween::Cancel(*neckObject); }

void HeadDrop::Drop() {
  tween::RotateLocal(*neckObject, _startingRotation + Vec3(0, 0, swayAmount), duration).With(Ease::InOutSine);
}

}  // namespace ondrevo
