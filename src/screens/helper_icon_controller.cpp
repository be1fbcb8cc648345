/*
 * Shows hint icons and keeps them turned towards the main camera on each update while they are
 * visible. One kind can also bounce and obeys the player's hint setting; the other can show itself
 * for two seconds and hide again.
 */
#include "screens/helper_icon_controller.h"

#include "core/game.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"

namespace ondrevo {
namespace {

/// Stands an icon up and turns it with the main camera. It faces the way of its own -y.
void TurnToCamera(Object& icon) {
  if (!Game().mainCamera) return;
  const Vec3 angles = Game().mainCamera->Euler();
  icon.SetEuler({90, angles.y, angles.z});
}

}  // namespace

void QVHelperIconController::Started() {
  _startingYValue = GetObject().LocalPosition().y;
  SetIconVisibility(shouldBeVisibleOnStepStart);
}

void QVHelperIconController::SetIconVisibility(bool isVisible) {
  // The hint setting is read here alone, so a change to it takes effect at the next call.
  isIconVisibleRightNow = isVisible && Game().showHintIcons;
  iconObject->SetActive(isIconVisibleRightNow);
}

void QVHelperIconController::Update() {
  if (!isIconVisibleRightNow) return;
  if (shouldIconFaceCamera) TurnToCamera(*iconObject);
  if (shouldIconBounce) {
    Vec3 position = GetObject().LocalPosition();
    // Added to the height remembered at start, not the current one, so the bounce can't drift.
    position.y = _startingYValue + PingPong(bounceSpeed * float(clock::Now()), bounceDelta);
    GetObject().SetLocalPosition(position);
  }
}

void QVInformationIcon::Created() { GetObject().Need<Renderer>().material.SetTexture("_MainTex", textureToUse); }

void QVInformationIcon::FaceCamera(bool faceTheCamera) {
  _isVisible = faceTheCamera;
  TurnToCamera(GetObject());
}

void QVInformationIcon::ShowBriefly() {
  GetObject().SetActive(true);
  FaceCamera(true);
  // Each call takes a new key, which disarms earlier timers: shown at 0 s and again at 1.5 s, the
  // icon ignores the timer at 2 s and hides at 3.5 s.
  After(2, [this, key = ++_turnOffKey] {
    if (key != _turnOffKey) return;
    GetObject().SetActive(false);
    FaceCamera(false);
  });
}

void QVInformationIcon::Update() {
  if (_isVisible) TurnToCamera(GetObject());
}

}  // namespace ondrevo
