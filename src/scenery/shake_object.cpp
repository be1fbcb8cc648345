/*
 * Shakes an object by a step that schedules itself anew and hands on its own copy of the shake's
 * state. Each step first restores the resting pose, so offsets never add up and the last step
 * leaves the object where it began.
 */
#include "scenery/shake_object.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "screens/helper_icon_controller.h"

namespace ondrevo {

void QVShakeObject::ShakeGameObject(float shakeDuration, float decreasePoint, bool objectIs2D) {
  // No routine starts on an inactive object, so the shake would never end.
  if (shaking || decreasePoint >= shakeDuration || !GetObject().ActiveInHierarchy()) return;
  shaking = true;
  if (auto* icon = faceTheCamera ? gameObjectToShake->Get<QVInformationIcon>() : nullptr) icon->FaceCamera(true);
  ShakeGameObjectCOR(
      {gameObjectToShake->LocalPosition(), gameObjectToShake->LocalRotation(), decreasePoint, objectIs2D});
}

void QVShakeObject::ShakeGameObjectCOR(Shake shake) {
  constexpr float kMostDegrees = 4;
  Object& object = *gameObjectToShake;
  object.SetLocalPosition(shake.restPosition).SetLocalRotation(shake.restRotation);
  // A `decreasePoint` of 0 ends here at once, before anything is divided by it.
  if (shake.elapsed >= 2 * shake.decreasePoint || !GetObject().ActiveInHierarchy()) {
    shaking = false;
    return;
  }

  shake.elapsed += clock::Delta();
  // With a `decreasePoint` of 0.5, strength is 1 until 0.5 seconds, 0.5 at 0.75 and 0 at 1.
  const float strength = std::clamp(2 - shake.elapsed / shake.decreasePoint, 0.F, 1.F);
  const Vec3 jitter = _dice.InSphere() * (reach * strength) * Vec3(1, 1, shake.flat ? 0 : 1);
  const float degrees = _dice.Float(-kMostDegrees, kMostDegrees) * strength;
  object.SetPosition(object.Position() + jitter);
  object.SetLocalRotation(shake.restRotation * AboutAxis(shake.flat ? kForward : glm::normalize(Vec3(1)), degrees));
  After(0, [this, shake] { ShakeGameObjectCOR(shake); });
}

}  // namespace ondrevo
