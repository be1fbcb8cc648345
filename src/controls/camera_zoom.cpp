/*
 * Moves the camera between preset depths and changes its field of view when a puzzle ends. The
 * toggle and the forced zoom both end in `Slide`, which starts the tween, refreshes the touch icon
 * and later clears `busyZooming`. The zoom button ignores taps while that flag is set, but a
 * direct call can start a new slide over a running one.
 */
#include "controls/camera_zoom.h"

#include <utility>

#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "screens/hud_control.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr float kFieldOfView = 30;
constexpr float kPulledBackFieldOfView = 32.5F;
constexpr float kPullBackSeconds = 3;

}  // namespace

void QVCameraZoom::Started() {
  if (Game().isMobile) UpdateZoomMobileIcon();
}

void QVCameraZoom::ToggleCameraZoom(float duration, bool fullZoom) {
  if (!cameraZoomed) return ForceCameraZoom(duration, fullZoom);
  cameraZoomed = false;
  Slide(unzoomedValue, duration, duration);
}

void QVCameraZoom::ForceCameraZoom(float duration, bool fullZoom) {
  cameraZoomed = true;
  // With a `duration` of 2 the camera arrives after 0.5 seconds, while the button stays blocked
  // for the full 2.
  Slide(fullZoom ? zoomedValue : halfZoomedValue, kDuration, duration);
}

void QVCameraZoom::Slide(float toZ, float seconds, float busySeconds) {
  const int slide = ++_slide;
  busyZooming = true;
  tween::Value(GetObject(), cameraObject->LocalPosition().z, toZ, seconds, [this, slide](float z) {
    // Reading x and y afresh at each step keeps any other movement of the camera.
    if (slide == _slide) cameraObject->SetLocalPosition({Vec2(cameraObject->LocalPosition()), z});
  }).With(Ease::OutSine);
  if (Game().isMobile) UpdateZoomMobileIcon();
  After(busySeconds, [this, slide] {
    // Without this check the timer of an overtaken slide would end the newer one's busy time.
    if (slide == _slide) busyZooming = false;
  });
}

void QVCameraZoom::ToggleForPlayer(QVMessagingManager& banner) {
  if (std::exchange(Game().zoomTutorialOnScreen, false)) {
    banner.HideMessageNow(false);
    Stories().hudControl->TogglePadTutorialZoom(false);
  }
  ToggleCameraZoom(kDuration, true);
}

void QVCameraZoom::ZoomOutAtEndOfPuzzle() {
  tween::Value(GetObject(), kFieldOfView, kPulledBackFieldOfView, kPullBackSeconds,
               [this](float degrees) { mainCamera->fieldOfView = degrees; });
}

void QVCameraZoom::ZoomBackInAtEndOfPuzzle() { mainCamera->fieldOfView = kFieldOfView; }

void QVCameraZoom::UpdateZoomMobileIcon() {
  zoomIconMobile->sprite = cameraZoomed ? unzoomedSpriteMobile : zoomedSpriteMobile;
}

void QVZoomButtonPressed::Tapped() {
  if (!cameraZoom->busyZooming) cameraZoom->ToggleForPlayer(*messagingManager);
}

}  // namespace ondrevo
