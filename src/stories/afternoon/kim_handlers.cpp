/*
 * Turns taps on Kim and her family into story steps and photographs. A handler checks the story's
 * step, and where it matters how the floors stand, before it takes control from the player, moves
 * the camera and reveals a photograph. Taps that start no scene end in silence, a click or a
 * reaction. The reunion runs on timers that all count from one start, so its delays have to be
 * changed together.
 */
#include "stories/afternoon/kim_handlers.h"

#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "photos/photo_manager.h"
#include "photos/photo_wall_manager.h"
#include "stories/afternoon/julie_kim_story.h"

namespace ondrevo {
namespace {

constexpr CameraTarget kOnTheRoof{kKimsRoof, 16, 0, -20, 1, 70};
constexpr float kGlideDelay = 1;
constexpr float kGlideSeconds = 6;
constexpr float kSwapAt = 3;
// The glide waits 1 second and lasts 6, so it ends at about 7, and the neck turns half a second
// later.
constexpr float kTurnAt = 7.5F;

}  // namespace

void QVKimYoungTapped::Tapped() {
  if (Step() != KimStep::Playing || HasBeenTapped()) return;
  // Julie's step after the quarrel advances Kim's story as well, so both must be free to move.
  // Nothing is latched on refusal, and a later tap can still succeed.
  if (!CanAdvance(StoryId::Julie) || !CanAdvance(StoryId::Kim)) {
    PlaySound(kClickSound);
    return;
  }
  Latch();
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  // The girls are found together, and it is Julie's story that moves on; Kim's follows it.
  After(cameraTarget.Move(), [this] { After(0, [] { RevealFirstHalf("3-0-0", StoryId::Julie); }); });
}

void KimAtHome::Tapped() {
  // While the girls still play below, the family at home has nothing to say, not even a click.
  if (Step() == KimStep::Playing) return;
  // With the roof and her floor both in state 1 the family goes up. With both in state 2 they do
  // not, and the tap falls through to a reaction.
  if (Step() == KimStep::Fight && AreKimAndRoofAligned()) return GoUpToTheRoof();
  // Asked before React(), so that it tells of an earlier reaction and not of the one this tap
  // starts.
  if (_click == Click::UnlessBusy && !IsReacting() && reactions.contains(Step())) PlaySound(kClickSound);
  React();
}

void KimAtHome::GoUpToTheRoof() {
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  {
    // The photograph that follows saves, when the book closes.
    const UpdateBracket bracket;
    Advance(StoryId::Kim);
  }
  WatchFrom(kOnTheRoof, [] {
    PauseBeforePhoto(3);
    RevealSecondHalf("4-1-1", kNone, QuestionMark::No);
  });
}

void QVKimOutsidePresentTapped::SetUp() {
  reuniteKimPresentObject->SetLocalPosition(reuniteKimPresentHome);
  photoCamera->SetLocalPosition(photoCameraStart).SetLocalEuler(photoCameraStartRotation);
  juliePresentObject->SetActive(true);
  juliePresentSneakyObject->SetActive(false);
}

void QVKimOutsidePresentTapped::Tapped() {
  const int step = Step();
  if (step == KimStep::Outside && CanWeSeeYoungJulie()) {
    SetState(State::IgnoreMe);
    PlaySound(kAcceptSound);
    After(Game().MoveTheCamera(0, 85), [this] { Reunite(); });
    return;
  }
  // In the Outside step this is reached while the street floor is in a state other than 3. The
  // reaction leaves the reunion open for a later tap.
  if (step != KimStep::Outside && step != KimStep::Done) return;
  if (!IsReacting()) PlaySound(kClickSound);
  React();
}

void QVKimOutsidePresentTapped::Reunite() {
  idleAnimator4->SetBool("Walking", true);
  tween::MoveLocal(*reuniteKimPresentObject, reuniteKimPresentTarget, reuniteWalkDuration);
  After(0, [this] {
    tween::MoveLocal(*photoCamera, photoCameraTarget, kGlideSeconds).With(Ease::OutSine).Delay(kGlideDelay);
    tween::RotateLocal(*photoCamera, photoCameraTargetRotation, kGlideSeconds).With(Ease::OutSine).Delay(kGlideDelay);
    PauseBeforePhoto(5);
    RevealSecondHalf("3-1-1", StoryId::Julie, QuestionMark::No);
    QVPhotoWallManager::instance->Photo("3-1-1").HackToggleTheQuestionMark(false);
  });
  // With the default walk of 3 seconds the swap comes as Kim arrives. If the walk is made longer,
  // this moment has to move with it.
  After(kSwapAt, [this] {
    juliePresentObject->SetActive(false);
    juliePresentSneakyObject->SetActive(true);
  });
  After(kTurnAt, [this] {
    idleAnimator5PastJulie->enabled = false;
    tween::RotateLocal(*julieNeckObject, julieNeckTarget, 1).With(Ease::InOutSine);
  });
}

}  // namespace ondrevo
