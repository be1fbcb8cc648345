/*
 * Sweeps and blinks the security cameras while they have power, and lets the player look through
 * them. A tap on a powered camera switches the view and hands over its head, which stops sweeping
 * until the view is left. The phone on the roof is a further view, and closing it leads back to
 * the roof camera. The power itself comes from the small power box, which calls PowerDidChange.
 */
#include "stories/devices/security_cameras.h"

#include <utility>

#include <algorithm>

#include "controls/camera_switcher.h"
#include "controls/interaction_manager.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "stories/afternoon/may_dog.h"
#include "stories/devices/power_boxes.h"

namespace ondrevo {
namespace {

constexpr float kWidestYaw = 90;
constexpr float kSteepestPitch = 45;

/// Switches to the camera that goes with the state, and hands the security camera to the player or takes it back.
void SwitchTo(State view) {
  auto& cameras = Scene::Get().Single<QVCameraSwitcher>();
  if (view == State::InGame) cameras.EnableMainCamera();
  if (view == State::InSecurityCameraFloor2) cameras.EnableSecurityCameraFloor2();
  if (view == State::InSecurityCameraRoof) cameras.EnableSecurityCameraRoof();
  if (view == State::InSmartPhoneCamera) cameras.EnableSmartPhoneCamera();
  SetState(view);
  // The phone's view counts as neither camera, so entering it takes the camera from the player,
  // and going back to the roof gives it back.
  Interactions().UpdateSecurityCameraPossession(view == State::InSecurityCameraFloor2 ||
                                                view == State::InSecurityCameraRoof);
}

}  // namespace

void QVSwaySecurityCamera::Rotate() {
  if (!hasPower) return;
  Object& head = GetObject();
  tween::Cancel(head);
  // From one side to the other is a half turn either way: it must pass the middle, not the wall behind.
  const Vec3 now = head.LocalEuler();
  // Signed angles keep the blend on the right side: a yaw held as 270 counts as -90, and the way
  // to 90 then leads through 0.
  const Vec3 from{AngleBetween(0, now.x), AngleBetween(0, now.y), 0};
  const Vec3 side{kSweepPitch, kWidestYaw, 0};
  const Vec3 otherSide{kSweepPitch, -kWidestYaw, 0};
  const auto sweep = [&head](Vec3 start, Vec3 end) {
    return [&head, start, end](float t) { head.SetLocalEuler(glm::mix(start, end, t)); };
  };
  // The first leg starts wherever the head is now, so the sweep takes over from the player without
  // a jump. `speed` is the seconds for one leg, so a larger value sweeps more slowly.
  tween::Value(head, 0, 1, speed, sweep(from, side));
  // The second leg waits for the first, and Rotate then begins again from the far side.
  tween::Value(head, 0, 1, speed, sweep(side, otherSide)).Delay(speed).Then([this] { Rotate(); });
}

void QVSwaySecurityCamera::SetPossesed(bool isPossessed) {
  // Cancelling leaves the head where the sweep had brought it, and the player goes on from there.
  isPossessed ? tween::Cancel(GetObject()) : Rotate();
  possesed = isPossessed;
}

void QVSwaySecurityCamera::MoveCamera(float horizontal, float vertical) {
  const Vec3 angles = GetObject().LocalEuler();
  // At a yaw of 90 a step of 2 outwards gives 92, and the whole move is dropped, pitch included.
  // At 120 a step back to 118 is taken, though it is still past the limit.
  const float yaw = AngleBetween(0, angles.y) + userControlSpeed * horizontal;
  const float pitch = std::clamp(angles.x - userControlSpeed * vertical, 0.0F, kSteepestPitch);
  // One that turns it back towards the middle is always taken, so that it can never be left facing the wall.
  if (std::abs(yaw) <= kWidestYaw || std::abs(yaw) < std::abs(AngleBetween(0, angles.y)))
    GetObject().SetLocalEuler({pitch, yaw, 0});
}

void QVBlinkSecurityCamera::Created() { _rend = blinkingLight->Get<Renderer>(); }

// The timer renews itself with the power off too, so the blinking picks up again as soon as
// `shouldBlink` is set.
void QVBlinkSecurityCamera::BlinkEverySecond() {
  After(1, [this] {
    BlinkCamera();
    BlinkEverySecond();
  });
}

void QVBlinkSecurityCamera::BlinkCamera() {
  if (shouldBlink) _rend->enabled = _blinkOn = !_blinkOn;
}

void SecurityCameraController::Created() {
  // Takes the box's state at the start, and without power Rotate does nothing.
  PowerDidChange();
  noPowerIcon->SetActive(false);
}

void SecurityCameraController::PowerDidChange() {
  // Has to come before Rotate, which tests `hasPower`.
  swaySecurityCamera->hasPower = blinkSecurityCamera->shouldBlink = smallPowerBoxManager->isTurnedOn;
  swaySecurityCamera->Rotate();
}

void SecurityCameraController::Tapped() {
  if (!smallPowerBoxManager->isTurnedOn) {
    _refusal.Show(*this, *shakeObject, noPowerIcon);
    return PlaySound(_refusalSound);
  }
  // Set before SwitchTo, which updates the possession on the same interaction manager.
  Interactions().securityCameraTouched = &GetObject();
  SwitchTo(_view);
  PlaySound(kClickSound);
}

void QVCloseSecurityCameraButtonPressed::Tapped() {
  const State state = Game().gameState;
  if (state == State::IgnoreMe) return;
  if (state == State::InSmartPhoneCamera) {
    SwitchTo(State::InSecurityCameraRoof);
  } else {
    // The dog matters only when the floor 2 camera is left while it is active, and the link to it
    // may be empty.
    const bool leavesDog = state == State::InSecurityCameraFloor2 && dogTapped && dogTapped->IsTheDogActive();
    After(leavesDog ? 0.5F : 0, [] { SwitchTo(State::InGame); });
    if (leavesDog) {
      // Covers the half second before the switch, during which a second press of this button
      // returns at once.
      SetState(State::IgnoreMe);
      dogTapped->RemoveDogOutline();
    }
  }
  PlaySound(kClickSound);
}

void QVMobilePhoneOnRoofTapped::Tapped() {
  // The first tap moves to the phone's view, and taps made there turn its screen on and off.
  if (Game().gameState != State::InSmartPhoneCamera) return SwitchTo(State::InSmartPhoneCamera);
  smartPhoneScreen->SetActive(!smartPhoneScreen->ActiveSelf());
  // The accept sound marks the first change of the screen and is not repeated.
  if (!std::exchange(_haveWeSeenThePhoneScreen, true)) PlaySound(kAcceptSound);
}

}  // namespace ondrevo
