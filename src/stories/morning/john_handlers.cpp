/*
 * Takes John from boy to man through taps: his father's leaving, the photograph picked up, the
 * walk to the window and the way down to the bar. The boy and the man indoors check the current
 * story step, and a tap that does not fit it gets only a reaction. Scenes that need time hold
 * anAnimationIsPlaying until they are over. The last move writes the steps of both stories
 * directly instead of advancing one.
 */
#include "stories/morning/john_handlers.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "scenery/dissolve.h"
#include "stories/morning/john_story.h"

namespace ondrevo {
namespace {

constexpr float kDissolveSeconds = 3;
/// Long enough for the boy to reach his bedroom, and the man to take up the photograph.
constexpr float kWalkSeconds = 3;
/// The fight, and the father's going, before the photograph can be taken.
constexpr float kWindowSceneLength = 5;

}  // namespace

void QVJohnWindowTapped::PlayScene() {
  fatherLeavesAnimation->Play("Leave");
  DressBehindTheBook(StoryId::John, JohnStep::Alone);
  PauseBeforePhoto(kWindowSceneLength);
  // The photograph is revealed for the father's story; John's own step follows from
  // QVStory5OnStart, which advances him when his father enters AtBar.
  RevealSecondHalf("5-0-0", StoryId::JohnsFather, QuestionMark::No);
}

void QVJohnAndFatherPhotoPresentTapped::Created() {
  SetEnabled({johnOnBedRenderer, photoFrameInHandRenderer, photoInHandRenderer}, false);
}

void QVJohnAndFatherPhotoPresentTapped::Accepted() { Stories().anAnimationIsPlaying = true; }

void QVJohnAndFatherPhotoPresentTapped::PlayScene() {
  for (QVHideObjectWithEffect* hide : {&*johnOnBedHide, &*photoFrameOnDeskHide, &*photoOnDeskHide})
    hide->HideObject(kDissolveSeconds);
  for (QVShowObjectWithEffect* show : {&*johnOnBedShow, &*photoFrameInHandShow, &*photoInHandShow})
    show->ShowObject(kDissolveSeconds);
  After(kDissolveSeconds, [] {
    Stories().anAnimationIsPlaying = false;
    RevealSecondHalf("5-2-1", StoryId::John, QuestionMark::No);
  });
}

void QVJohnInsidePastTapped::Tapped() {
  if (IsReacting()) return;
  PlaySound(kClickSound);
  if (Step() != JohnStep::Alone) {
    React();
    return;
  }
  PlaySound(kAcceptSound);
  SetState(State::IgnoreMe);
  Stories().anAnimationIsPlaying = true;
  // The step changes at once; the wait below only holds the game state and the animation flag
  // while he walks.
  Advance(StoryId::John);
  After(kWalkSeconds, [] {
    SetState(State::InGame);
    Stories().anAnimationIsPlaying = false;
  });
}

// Needs both floors at state 1, not merely equal: both at 3 fails, even with the father at
// Outside.
bool QVJohnInsidePresentTapped::CanSeeHisFather() {
  return FloorState(kJohnsFloor) == kWindowAboveTheBar && FloorState(kBarFloor) == kWindowAboveTheBar &&
         StepOf(StoryId::JohnsFather) == FatherStep::Outside;
}

void QVJohnInsidePresentTapped::Tapped() {
  if (IsReacting()) return;
  PlaySound(kClickSound);
  if (Step() == JohnStep::HoldsPhoto) {
    PlaySound(kAcceptSound);
    Advance(StoryId::John);
  } else if (Step() == JohnStep::AtWindow && CanSeeHisFather()) {
    GoToTheBar();
  } else {
    React();
  }
}

void QVJohnInsidePresentTapped::GoToTheBar() {
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  // From here the puzzle can only end: a save now would continue into a bar photograph that nothing reveals.
  Game().dontSaveRightNow = true;
  After(Game().MoveTheCamera(targetYHeight, targetYRotation), [] {
    Stories().justFinishedJohnFather = true;
    Stories().anAnimationIsPlaying = true;
    // Lives to the end of this lambda and so spans both updates.
    const UpdateBracket together;
    // Both steps are written before either update runs, so neither update finds the other story at
    // its old step.
    StoryOf(StoryId::JohnsFather).storyIndex = FatherStep::WithJohn;
    StoryOf(StoryId::John).storyIndex = JohnStep::AtBar;
    Stories().UpdateStoryWithStoryId(StoryId::JohnsFather);
    Stories().UpdateStoryWithStoryId(StoryId::John);
  });
}

}  // namespace ondrevo
