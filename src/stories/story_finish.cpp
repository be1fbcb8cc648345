/*
 * Runs the end of a puzzle in two parts, with the player's confirm between them. FinishStory takes
 * control away, records the puzzle as finished, holds off saving and sets timers for the fade, the
 * message and the wait. FinishStoryComplete undoes the zoom and calls GoOn, which either returns
 * to play or starts the next section's reveal.
 */
#include "stories/story_finish.h"

#include "controls/camera_zoom.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "photos/photo_finish_animation.h"
#include "photos/section_reveal.h"
#include "screens/messaging_manager.h"
#include "screens/options_manager.h"

namespace ondrevo {
namespace {

constexpr float kFadeAt = 2;
constexpr float kConfirmAt = 14;

}  // namespace

void StoryFinish::FinishStory() {
  SetState(State::IgnoreMe);
  optionsManager->ForceCloseOptionsMenu();
  Stories().*_puzzle.finishedFlag = true;
  if (!Game().isOneLevelDemo) {
    Game().UnlockSteamAchievementWithName(_puzzle.achievement);
    log::Analytics(_puzzle.analyticsEvent);
  }
  Game().dontSaveRightNow = true;
  CloseLookInsExcept();
  photoFinishAnimation->StartPhotoAnimation(photoNames, 10, 1);
  cameraZoom->ZoomOutAtEndOfPuzzle();

  After(kFadeAt, [this] { Game().VignetteFadeIn(vignetteFadeDuration); });
  // With the default fade of 1 this comes at 2 + 1 + 2 = 5, well before the confirm at 14; a much
  // longer fade would push it past that.
  After(kFadeAt + vignetteFadeDuration + 2,
        [] { Game().messagingManager->DisplayMessage("拼图完成", 1, 5, Alignment::Centre); });
  After(kConfirmAt, [this] {
    Stories().ShowPuzzleCompleteWaitIconFor(0);
    Game().puzzleJustCompleteId = _puzzle.id;
    Game().gameState = State::IgnoreMePuzzleComplete;
  });
}

void StoryFinish::FinishStoryComplete() {
  UpdateHUD();
  cameraZoom->ZoomBackInAtEndOfPuzzle();
  GoOn();
}

void SectionPuzzleFinish::GoOn() {
  const bool morning = _section == Section::Morning;
  const bool sectionComplete = morning ? Stories().IsMorningComplete() : Stories().IsAfternoonComplete();
  // Stays set when the section is complete, because the reveal started below follows on directly.
  Stories().anAnimationIsPlaying = sectionComplete;
  Game().VignetteFadeOut(vignetteFadeDuration);
  if (!sectionComplete) {
    // FinishStory has held saving off since it began, so the hold is lifted before the save.
    Game().dontSaveRightNow = false;
    Game().SaveGameJSON();
    SetState(State::InGame);
  } else if (morning) {
    Scene::Get().Single<QVRevealAfternoonPhotos>().StartAfternoonPhotoReveal();
  } else {
    Scene::Get().Single<QVRevealNightPhotos>().StartNightPhotoReveal();
  }
}

}  // namespace ondrevo
