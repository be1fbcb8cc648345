/*
 * Turns objects each frame after a camera or a sine, or swings them by a pair of tweens that
 * starts itself again.
 */
#include "scenery/sways.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace ondrevo {

void QVFaceTheCamera::LateUpdate() { GetObject().SetRotation(cameraToFace->GetObject().Rotation()); }

void QVSwayWashing::Update() {
  if (clock::FrameCount() % _interval != 0) return;
  // The angle comes from the clock itself, so skipping every other frame does not slow the swing.
  // At a speed of 2 a full swing takes about 3.14 seconds.
  const auto swing = float(std::sin(clock::Now() * speed));
  GetObject().SetLocalEuler(Vec3(maxXRotation, maxYRotation, maxZRotation) * swing +
                            Vec3(startingXRotation, startingYRotation, startingZRotation));
}

Vec3 QVWashingLineSway::SwungTo(float angle) const {
  const Vec3 now = washingLineObject->LocalEuler();
  return {angle, now.y, now.z};
}

void QVWashingLineSway::Started() {
  washingLineObject->SetLocalEuler(SwungTo(-swayAmount));
  DoASway();
}

void QVWashingLineSway::DoASway() {
  if (!_shouldSway) return;
  const float half = swayDuration / 2;
  tween::RotateLocal(*washingLineObject, SwungTo(swayAmount), half).With(Ease::InOutSine);
  // With a `swayDuration` of 4, this half waits 2 seconds for the first to finish.
  tween::RotateLocal(*washingLineObject, SwungTo(-swayAmount), half).With(Ease::InOutSine).Delay(half).Then([this] {
    DoASway();
  });
}

}  // namespace ondrevo
