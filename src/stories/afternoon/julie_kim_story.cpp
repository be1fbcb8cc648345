#include "stories/afternoon/julie_kim_story.h"

#include "engine/time/tween.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "screens/helper_icon_controller.h"

namespace ondrevo {
namespace {

/// The state of the ground floor in which the bar's past faces Kim's present across the seam.
constexpr int kReunionState = 3;
/// Kim's dissolve after the quarrel, and the pause before the hint appears.
constexpr float kKimGoesFor = 3;
constexpr float kHintAfterHiding = 4;

}  // namespace

bool CanWeSeeYoungJulie() { return FloorState(kStreetFloor) == kReunionState; }

bool AreKimAndRoofAligned() {
  const int roof = FloorState(kKimsRoof);
  return roof <= 1 && FloorState(kKimsFloor) == roof;
}

void QVKimKidFightScript::StartKimKidFight() {
  SetState(State::IgnoreMe);
  After(durationBeforeWalkAway,
        [this] { tween::MoveLocal(*kimObject, walkAwayTarget, walkAwayDuration).With(Ease::InSine); });
  After(durationBeforeHideEffect, [this] {
    kimHideWithEffect->HideObject(kKimGoesFor);
    SetState(State::InGame);
  });
  After(durationBeforeHideEffect + kHintAfterHiding, [this] { juliePhotoIconForAfterFight->SetIconVisibility(true); });
}

void QVKimKidFightScript::StartKimKidFightFromSave() {
  kimHideWithEffect->HideObjectFromSave();
  juliePhotoIconForAfterFight->SetIconVisibility(true);
}

void QVStory3OnStart::Enter(int step) {
  switch (step) {
    case JulieStep::AfterFight:
      Advance(StoryId::Kim);
      break;
    case JulieStep::Outside:
      if (StepOf(StoryId::Kim) != KimStep::Outside) SetStep(StoryId::Kim, KimStep::Outside);
      // A frame later, so that the update that brought the story here has ended first.
      After(0, [] {
        QVPhotoWallManager::instance->pauseForAnimationBeforeTakingAPhoto = false;
        RevealSecondHalf("4-0-1", kNone, QuestionMark::No);
      });
      break;
    case JulieStep::Done:
      if (StepOf(StoryId::Kim) != KimStep::Done) SetStep(StoryId::Kim, KimStep::Done);
      Stories().anAnimationIsPlaying = true;
      // At once: the finish stops the save that the update under way would make at its end, so that no save holds
      // the last step without the finished flag.
      GetObject().Get<PuzzleFinish>()->FinishStory();
      break;
    default:
      break;
  }
}

void QVStory3OnStart::UpdateDressing(int step) {
  if (step < JulieStep::Playing || step > JulieStep::Done) return;
  julieDressingPresent2345->SetActive(step >= JulieStep::Home && step <= JulieStep::Outside);
  julieDressingPresent6->SetActive(step == JulieStep::Done);
}

void QVStory4OnStart::Enter(int step) {
  if (step == KimStep::Fight) kimKidFightScript->StartKimKidFight();
  if (step == KimStep::Outside && StepOf(StoryId::Julie) != JulieStep::Outside) {
    SetStep(StoryId::Julie, JulieStep::Outside);
  }
}

void QVStory4OnStart::Restore(int step) {
  if (step == KimStep::Fight) kimKidFightScript->StartKimKidFightFromSave();
}

void QVStory4OnStart::Refresh(int step) {
  kimPresentWindowFrame->SetLocalPosition(step <= 0 ? kimPresentWindowFrameClosed : kimPresentWindowFrameOpen);
}

}  // namespace ondrevo
