/*
 * Animates Jim's neck with overlapping tweens, one axis apiece: a look up and back on z, and after
 * a pause a shake on x and y.
 */
#include "stories/morning/jim_motions.h"

#include "engine/time/tween.h"

namespace ondrevo {

void QVJimShakeHeadAnimation::ShakeHead() {
  // A second set of tweens would write the same angles as the first.
  if (_animating) return;
  _animating = true;
  Object& neck = *neckObject;
  const auto turn = [&neck](int axis, float from, float to, float seconds, float delay, Ease ease) {
    const auto set = [&neck, axis](float angle) {
      Vec3 angles = neck.LocalEuler();
      angles[axis] = angle;
      neck.SetLocalEuler(angles);
    };
    tween::Value(neck, from, to, seconds, set).Delay(delay).With(ease);
  };
  const auto shake = [&](int axis, float amount) {
    const float rest = kNeckAtRest[axis];
    // One quarter out, two across to the other side and one back fill shakeDuration exactly.
    const float quarter = shakeDuration / 4;
    turn(axis, rest, rest + amount, quarter, pauseDuration, Ease::OutSine);
    turn(axis, rest + amount, rest - amount, 2 * quarter, pauseDuration + quarter, Ease::InOutSine);
    turn(axis, rest - amount, rest, quarter, pauseDuration + 3 * quarter, Ease::InSine);
  };
  turn(2, kNeckAtRest.z, lookUpTarget, 0.25F * lookUpDuration, 0, Ease::InOutSine);
  // He is up after 25% of the time, holds until 85% and is back at 100%.
  turn(2, lookUpTarget, kNeckAtRest.z, 0.15F * lookUpDuration, 0.85F * lookUpDuration, Ease::InOutSine);
  shake(0, shakeTarget);
  shake(1, -shakeTarget);
  After(pauseDuration + shakeDuration, [this] { _animating = false; });
}

}  // namespace ondrevo
