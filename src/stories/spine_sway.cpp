/*
 * Rocks the spine by queuing two tweens, out and then back after `duration`; the end of the second
 * calls Sway again until shouldSway is cleared.
 */
#include "stories/spine_sway.h"

#include "engine/time/tween.h"

namespace ondrevo {

void SpineSway::Sway() {
  if (!shouldSway) return;
  tween::RotateLocal(*spineObject, _startingRotation + _angles * swayAmount, duration).With(Ease::InOutSine);
  tween::RotateLocal(*spineObject, _startingRotation, duration).With(Ease::InOutSine).Delay(duration).Then([this] {
    Sway();
  });
}

void SpineSway::StopSwaying() { tween::Cancel(*spineObject); }

void SpineSway::SetSwaying(bool sway) {
  shouldSway = sway;
  // Cancelling first keeps a repeated call from running two loops at once.
  StopSwaying();
  Sway();
}

}  // namespace ondrevo
