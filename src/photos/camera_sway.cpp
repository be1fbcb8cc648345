#include "photos/camera_sway.h"

#include "engine/scene/collider.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace ondrevo {

void QVCameraSway::SetCollisions(bool on) {
  if (rigidBodyForCameraCulling) rigidBodyForCameraCulling->detectCollisions = on;
}

void QVCameraSway::Update() {
  constexpr int kFramesEachWay = 121;
  constexpr float kYawNoiseOffset = 100;
  if (!shouldSway) return;
  const float place = clock::Delta() * mSwaySpeed;
  const Vec2 noise(random::Perlin(0, place), random::Perlin(0, place + kYawNoiseOffset));
  GetObject().Rotate({(noise - 0.5F) * mBaseSwayAmount, 0});
  if (++_counter < kFramesEachWay) return;
  _counter = 0;
  mBaseSwayAmount = -mBaseSwayAmount;
}

}  // namespace ondrevo
