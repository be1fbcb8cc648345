/*
 * Slides Jack's window in the past along its local z. While his flat stands above Leroy's it
 * bounces between closed and peek, and the check is repeated whenever the floors turn. A tap locks
 * it open and then moves the story on.
 */
#include "stories/afternoon/jack_window.h"

#include "engine/scene/collider.h"
#include "engine/time/tween.h"
#include "stories/afternoon/jack_story.h"

namespace ondrevo {
namespace {

constexpr float kHalfBounce = 1;
constexpr float kOpening = 0.5F;

}  // namespace

bool QVJackWindowPastController::IsAboveLeroy() {
  const int leroy = FloorState(kLeroysFloor);
  const int jack = FloorState(kJacksFloor);
  // Leroy's state has to be one ahead of Jack's: 1 and 0 or 2 and 1 count, while equal states such
  // as 1 and 1 do not.
  return (leroy == 1 && jack == 0) || (leroy == 2 && jack == 1);
}

void QVJackWindowPastController::ShouldTheWindowBounce() {
  if (IsAboveLeroy()) {
    StartWindowBouncing(false);
  } else {
    StopWindowBouncing(false);
  }
}

void QVJackWindowPastController::StartWindowBouncing(bool force) {
  // Without this, each turn of the floors that keeps the flats aligned would add a second bounce
  // to the running one.
  if (_windowIsBouncing && !force) return;
  _windowIsBouncing = true;
  windowCollider->enabled = true;
  BonkTheWindow();
}

void QVJackWindowPastController::StopWindowBouncing(bool force) {
  // The flag starts out false, so Created() needs force to put the window in its closed place and
  // disable the collider.
  if (!_windowIsBouncing && !force) return;
  tween::Cancel(*windowObject);
  windowObject->SetLocalPosition(windowClosedPosition);
  windowCollider->enabled = false;
  _windowIsBouncing = false;
}

void QVJackWindowPastController::BonkTheWindow() {
  if (!_windowIsBouncing) return;
  const auto set = [this](float z) { UpdatePositionZ(z); };
  // Both halves are queued together, the second delayed by the first's 1 second, so a bounce takes
  // 2 seconds before it calls itself again.
  tween::Value(*windowObject, windowClosedPosition.z, windowPeekPosition.z, kHalfBounce, set).With(Ease::InOutSine);
  tween::Value(*windowObject, windowPeekPosition.z, windowClosedPosition.z, kHalfBounce, set)
      .With(Ease::InOutSine)
      .Delay(kHalfBounce)
      .Then([this] { BonkTheWindow(); });
}

void QVJackWindowPastController::UpdatePositionZ(float value) {
  const Vec3 position = windowObject->LocalPosition();
  windowObject->SetLocalPosition({position.x, position.y, value});
}

void QVJackWindowPastController::LockWindowInOpenPosition() {
  _windowIsBouncing = false;
  tween::Cancel(*windowObject);
  // Opens from wherever the bounce had got to, so the window does not jump.
  tween::Value(*windowObject, windowObject->LocalPosition().z, windowOpenPosition.z, kOpening, [this](float z) {
    UpdatePositionZ(z);
  }).With(Ease::InOutSine);
  windowCollider->enabled = false;
}

void QVJackWindowPastController::LockWindowInOpenPositionFromSave() {
  _windowIsBouncing = false;
  // A continued game shows the window open at once, with no slide.
  UpdatePositionZ(windowOpenPosition.z);
  windowCollider->enabled = false;
}

void QVJackWindowPastTapped::Tapped() {
  jackWindowPastController->LockWindowInOpenPosition();
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  After(kOpening, [] { Advance(StoryId::Jack); });
}

}  // namespace ondrevo
