/*
 * Knocks, blinks and opens the balcony doors of the morning. A knocking door repeats a pair of
 * tweens until its flag is cleared, and a blinking one repeats a delayed call in the same way. A
 * tap that the story accepts stops the knocking, turns the door open and advances the story once
 * the turn has had its time.
 */
#include "stories/morning/balcony_doors.h"

#include <utility>

#include "engine/scene/collider.h"
#include "engine/time/tween.h"
#include "screens/hud_control.h"

namespace ondrevo {
namespace {

/// Turns a door about its hinge to that local z angle.
void SwingTo(Object& door, float angle, float seconds) {
  tween::RotateLocal(door, {0, 0, angle}, seconds).With(Ease::InOutSine);
}

}  // namespace

void DoorSwing::StartDoorBonking() {
  _bonkDoor = true;
  BonkTheDoor();
}

void DoorSwing::StopDoorBonking() {
  _bonkDoor = false;
  tween::Cancel(*doorObject);
}

void DoorSwing::BonkTheDoor() {
  if (!_bonkDoor) return;
  Object& door = *doorObject;
  const auto set = [this](float angle) { UpdateRotationZ(angle); };
  tween::Value(door, _from, _to, _seconds, set).With(Ease::InOutSine);
  // Begins as the first half ends, then calls back for the next round: Dennis's door goes from -20
  // to -40 in one second and is back after two.
  tween::Value(door, _to, _from, _seconds, set).Delay(_seconds).With(Ease::InOutSine).Then([this] { BonkTheDoor(); });
}

// Keeps the x and y angles, which `SwingTo` turns to zero.
void DoorSwing::UpdateRotationZ(float angle) const {
  Vec3 angles = doorObject->LocalEuler();
  angles.z = angle;
  doorObject->SetLocalEuler(angles);
}

void QVHighlightLeroyDoor::HighlightTheDoor() {
  if (std::exchange(_shouldHighlight, true)) return;
  ChangeAfterDelay(true);
}

void QVHighlightLeroyDoor::UnHighlightTheDoor() {
  if (!std::exchange(_shouldHighlight, false)) return;
  doorRenderer->material = regularMaterial;
}

// After `UnHighlightTheDoor`, the call still pending finds the flag down, sets the regular
// material and schedules nothing more.
void QVHighlightLeroyDoor::ChangeAfterDelay(bool toWhite) {
  After(duration, [this, toWhite] {
    doorRenderer->material = toWhite && _shouldHighlight ? whiteMaterial : regularMaterial;
    if (_shouldHighlight) ChangeAfterDelay(!toWhite);
  });
}

void QVLeroyDoorTapped::Tapped() {
  if (_hasBeenTapped) return;
  if (!CanAdvance(StoryId::Leroy)) {
    PlaySound(kClickSound);
    return;
  }
  PlaySound(kAcceptSound);
  // Comes before the swing, since stopping the knocking cancels the tweens on its door and could
  // take the opening one with them.
  Settle();
  HideMessage();
  Stories().hudControl->TogglePadTutorialA(false);
  const float seconds = UnlessFastForward(1);
  SwingTo(*leroyDoorObject, kOpenAngle, seconds);
  After(seconds, [] { Advance(StoryId::Leroy); });
}

void QVLeroyDoorTapped::LoadDoorOpened() {
  Settle();
  SwingTo(*leroyDoorObject, kOpenAngle, 0);
}

void QVLeroyDoorTapped::Settle() {
  _hasBeenTapped = true;
  doorCollider->enabled = false;
  highlightLeroyDoor->UnHighlightTheDoor();
  leroyBonkBalconyDoorPast->StopDoorBonking();
}

void QVDennisDoorTapped::Tapped() {
  if (_hasBeenTapped || !CanAdvance(StoryId::Dennis)) return;
  _hasBeenTapped = true;
  PlaySound(kAcceptSound);
  dennisBonkBalconyDoorPast->StopDoorBonking();
  const float seconds = UnlessFastForward(1);
  SwingTo(*dennisDoorObject, -45, seconds);
  After(seconds, [] { Advance(StoryId::Dennis); });
}

}  // namespace ondrevo
