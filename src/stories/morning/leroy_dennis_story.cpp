/*
 * Moves Leroy's and Dennis's stories, which run side by side until both boys are on their
 * balconies. The start scripts set up doors, animations and balcony scenes on entry and again on
 * restore, and pick dressing and lights from the step number. Before allowing Done, each rule
 * reads the other story's step, the boom box and the way the floors are turned.
 */
#include "stories/morning/leroy_dennis_story.h"

#include "engine/animation/animator.h"
#include "engine/scene/collider.h"
#include "engine/time/tween.h"
#include "screens/tutorials.h"
#include "stories/morning/boom_box.h"

namespace ondrevo {

bool IsLeroyCellInPast() { return FloorIsAt(kLeroysFloor, {1, 2}); }

bool IsDennisCellInPast() { return FloorIsAt(kDennisFloor, {3, 0}); }

// Either pair also puts both flats in the past, so the rules for Done need no separate test of
// that.
bool AreLeroyAndDennisAligned() {
  const int dennis = FloorState(kDennisFloor);
  const int leroy = FloorState(kLeroysFloor);
  return (dennis == 0 && leroy == 2) || (dennis == 3 && leroy == 1);
}

// One state behind Leroy's floor, wrapping round: his 2 needs 1, his 0 needs 3. Adding 3 instead
// of subtracting 1 keeps the remainder from going negative.
bool IsBoomBoxCableJoined() { return FloorState(kPowerBoxFloor) == (FloorState(kLeroysFloor) + 3) % 4; }

void QVStory1OnStart::Enter(int step) {
  switch (step) {
    case LeroyStep::Door:
      // The door's tap saves the game; a save before it would hold a door that nothing lets the player tap.
      ForceSaveToBeIgnored() = true;
      Restore(step);
      openDoorTutorial->ShowTutorial();
      break;
    case LeroyStep::Inside:
      Restore(step);
      break;
    default:
      break;
  }
}

void QVStory1OnStart::Restore(int step) {
  if (step == LeroyStep::Door) {
    leroyMomAnimation1->Play();
    doorObjectToFlash->SetActive(true);
    doorCollider->enabled = true;
  } else if (step == LeroyStep::Inside) {
    leroyMomAnimation2->Play();
  }
}

void QVStory1OnStart::UpdateDressing(int step) {
  // Steps outside 0 to 11 leave the dressing untouched.
  if (step < 0 || step > LeroyStep::Done + 7) return;
  const bool met = step >= LeroyStep::Done;
  leroyDressingPast0123->SetActive(!met);
  leroyDressingPresent0123->SetActive(!met);
  leroyDressingPast4->SetActive(met);
  leroyDressingPresent4->SetActive(met);
}

void QVStory1OnStart::Refresh(int step) {
  boomBoxColliderIndex2->enabled = step >= LeroyStep::Inside && step <= LeroyStep::Done;
  // The past light goes out at DinnerFirst, which is 5, and the present one five steps later.
  leroyCellLightPast->SetActive(step < 5);
  leroyCellLightPresent->SetActive(step < 10);
}

bool QVStory1Depends::CanIChangeToIndex(int thisIndex) {
  switch (thisIndex) {
    case LeroyStep::Door:
    case LeroyStep::Inside:
    case LeroyStep::Balcony:
      return IsLeroyCellInPast();
    // Asks for Dennis still at Balcony, as his rule asks for Leroy at his. Both rules must be
    // checked before either story moves to Done, or the second would refuse.
    case LeroyStep::Done:
      return StepOf(StoryId::Dennis) == DennisStep::Balcony && leroyBoomBoxManager->leroyBoomBoxIsOn &&
             AreLeroyAndDennisAligned();
    default:
      return true;
  }
}

void QVStory2OnStart::Enter(int step) {
  switch (step) {
    case DennisStep::Door:
      // Nothing is left to open: the door went with its glass.
      SetStep(StoryId::Dennis, DennisStep::Inside);
      break;
    case DennisStep::Inside:
      OpenTheBrokenDoor();
      break;
    case DennisStep::Balcony:
      OnHead<QVDennisPastBalconyStateManager>(StoryId::Dennis)->UpdateDennisPastBalcony();
      break;
    default:
      break;
  }
}

void QVStory2OnStart::Restore(int step) {
  // The door stays broken from Inside on, so a game continued at a later step needs it opened too.
  if (step >= DennisStep::Inside) OpenTheBrokenDoor();
  if (step == DennisStep::Balcony) OnHead<QVDennisPastBalconyStateManager>(StoryId::Dennis)->UpdateDennisPastBalcony();
}

void QVStory2OnStart::OpenTheBrokenDoor() const {
  tween::RotateLocal(*dennisDoorObject, {0, 0, kDoorOpenAngle}, 0).With(Ease::InOutSine);
  dennisDoorGlassObject->SetActive(false);
}

void QVStory2OnStart::UpdateDressing(int step) {
  if (step < 0 || step > DennisStep::Done + 7) return;
  // The past changes at Balcony but the present only at Done, so step 3 pairs the new past with
  // the old present.
  dennisDressingPast012->SetActive(step <= DennisStep::Inside);
  dennisDressingPast34->SetActive(step >= DennisStep::Balcony);
  dennisDressingPresent0123->SetActive(step < DennisStep::Done);
  dennisDressingPresent4->SetActive(step >= DennisStep::Done);
}

void QVStory2OnStart::Refresh(int step) {
  dennisCellLightPast->SetActive(true);
  dennisCellLightPresent->SetActive(step < DennisStep::Done);
}

bool QVStory2Depends::CanIChangeToIndex(int thisIndex) {
  switch (thisIndex) {
    case DennisStep::Door:
    case DennisStep::Inside:
    case DennisStep::Balcony:
      return IsDennisCellInPast();
    case DennisStep::Done:
      // Stricter than Leroy's rule: Leroy must also be standing up.
      return StepOf(StoryId::Leroy) == LeroyStep::Balcony && leroyBoomBoxManager->leroyBoomBoxIsOn &&
             OnHead<QVLeroyPastBalconyStateManager>(StoryId::Leroy)->isStandingUp && AreLeroyAndDennisAligned();
    default:
      return true;
  }
}

}  // namespace ondrevo
