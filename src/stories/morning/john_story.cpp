/*
 * Drives the linked stories of John and his father as their steps change. The father's arrival at
 * AtBar advances John, and John's dinner steps in turn set those of the father and Carrie. John's
 * scripts also start and stop his rocking over the photograph, bring the figures into the bedroom,
 * and choose dressing and lights from the step number.
 */
#include "stories/morning/john_story.h"

#include "engine/render/renderer.h"
#include "scenery/dissolve.h"
#include "stories/morning/john_motions.h"

namespace ondrevo {
namespace {

constexpr float kDissolveSeconds = 3;
constexpr float kHeadDropsAfter = 3;

}  // namespace

bool BarIsInThePresent() { return FloorIsAt(kBarFloor, {1, 2}); }

void QVStory5OnStart::Enter(int step) {
  if (step == FatherStep::AtBar) {
    // Inside this update, so that only the outer one saves.
    Advance(StoryId::John);
  } else if (step == FatherStep::WithJohn) {
    After(UnlessFastForward(2), [this] {
      // Counted from the moment the reveal is started, not from the step's entry.
      After(kHeadDropsAfter, [this] { johnDropHeadForBarPhoto->SwayJohn(); });
      RevealSecondHalf("5-3-1", kNone, QuestionMark::No);
    });
  }
}

bool QVStory5Depends::CanIChangeToIndex(int thisIndex) {
  if (thisIndex != FatherStep::WithJohn) return true;
  const int johns = FloorState(kJohnsFloor);
  const int bars = FloorState(kBarFloor);
  return StepOf(StoryId::John) == JohnStep::AtWindow && ((johns == 0 && bars == 2) || (johns == 3 && bars == 1));
}

void QVStory6OnStart::Enter(int step) {
  if (step == JohnStep::Photograph) {
    johnSwayWhileLookingAtPhoto->shouldSway = true;
    johnSwayWhileLookingAtPhoto->SwayJohn();
    ShowBoyAndMan(false);
  } else if (step == JohnStep::HoldsPhoto) {
    // Cleared before the cancel, so that SwayJohn cannot start another swing.
    johnSwayWhileLookingAtPhoto->shouldSway = false;
    // Steps 6 to 12 set the followers to 5 to 11; step 6 puts the father at his own DinnerInvited,
    // which is 5.
    johnSwayWhileLookingAtPhoto->StopSwayingJohn();
  } else if (step >= JohnStep::DinnerInvited && step <= JohnStep::DinnerLast) {
    // His father and Carrie follow him through the dinner one step behind.
    for (const int follower : {int(StoryId::JohnsFather), int(StoryId::Carrie)}) SetStep(follower, step - 1);
  }
}

void QVStory6OnStart::Restore(int step) {
  if (step == JohnStep::Photograph) ShowBoyAndMan(true);
}

void QVStory6OnStart::ShowBoyAndMan(bool atOnce) {
  // In states 2 and 3 the boy, photograph and frame get the effect, and the man's renderer is just
  // switched on. In the other states it is the man who gets the effect.
  const bool pastInView = FloorIsAt(kJohnsFloor, {2, 3});
  const auto show = [atOnce](QVShowObjectWithEffect& effect) {
    atOnce ? effect.ShowObjectFromSave() : effect.ShowObject(kDissolveSeconds);
  };
  if (pastInView) {
    for (QVShowObjectWithEffect* effect : {&*johnPastShow, &*johnPastPhotoShow, &*johnPastPhotoFrameShow})
      show(*effect);
    johnPresentRenderer->enabled = true;
  } else {
    show(*johnPresentShow);
    SetEnabled({johnPastRenderer, johnPastPhotoRenderer, johnPastPhotoFrameRenderer}, true);
  }
}

void QVStory6OnStart::UpdateDressing(int step) {
  // Outside steps 0 to 12 both sets stay as they are.
  if (step < JohnStep::Window || step > JohnStep::DinnerLast) return;
  johnDressingPast0->SetActive(step == JohnStep::Window);
  johnDressingPast12345->SetActive(step != JohnStep::Window);
}

void QVStory6OnStart::UpdateLights(int step) {
  johnCellLightPast->SetActive(step < JohnStep::DinnerInvited);
  johnBedroomCellLightPast->SetActive(true);
  johnCellLightPresent->SetActive(true);
  johnBedroomCellLightPresent->SetActive(step < JohnStep::DinnerInvited);
}

}  // namespace ondrevo
