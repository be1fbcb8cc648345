/*
 * Plays a closing sequence by queueing the whole of it at once. PerformShot gives the steps their
 * own delays, so they run in the order of their times and not of the lines. The stories are put at
 * their shown steps early on, before the slow camera moves begin, and saving is blocked from
 * PerformShot until ShotDidFinish.
 */
#include "sequences/end_of_demo_shot.h"

#include "core/game.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "screens/messaging_manager.h"
#include "stories/story_actions.h"

namespace ondrevo {
namespace {

constexpr int kCentre = 2;
// This length is fixed: `slowMoMultiplier` does not stretch the drive.
constexpr float kBusDrive = 4;

}  // namespace

void QVEndOfDemoShot::Created() { SetActive(hiddenUntilShown, false); }

void QVEndOfDemoShot::PerformShot() {
  const float m = slowMoMultiplier;
  // The staging writes every story's step without its scripts; none of that may reach the saved game.
  Game().dontSaveRightNow = true;
  Open(false);
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(3, 1, true);
  SetStoryIndexAfterDelay(2);
  MoveCameraToAfterDelayWithDuration({0, 21, 0}, 3, 20 * m);
  RotateCameraToAfterDelayWithDuration({0, -20, 0}, 3, 20 * m);
  // The floors turn from 5 down to 0, 2 * m seconds apart: with m = 2 the first starts at 8
  // seconds and the last at 28.
  RotateFloorIndexAfterDelay(5, 1, 4 * m);
  RotateFloorIndexAfterDelay(4, -1, 6 * m);
  RotateFloorIndexAfterDelay(3, 1, 8 * m);
  RotateFloorIndexAfterDelay(2, -1, 10 * m);
  RotateFloorIndexAfterDelay(1, -1, 12 * m);
  RotateFloorIndexAfterDelay(0, 1, 14 * m);
  PlayAnimationAfterDelay(leroyMomAnimation, 4 * m);
  PlayAnimationAfterDelay(dennisStartAnimation, 2 * m);
  SetTimeOfDayAfterDelay(14 * m);
  ShowBusAfterDelay(0);
  if (johnFatherHackParticleSystem) {
    After(3 * m, [this] { johnFatherHackParticleSystem->Stop(); });
    After(7 * m, [this] { johnFatherHackParticleSystem->Play(); });
  }
  ShowMessageAfterDelay("RIRUZOR", 1, 6, kCentre, 20 * m);
  ShotDidFinishAfterDelay(30 * m);
}

void QVEndOfDemoShot::SetupShot() {
  Game().SetTimeOfDayToDay(true, false);
  Game().ToggleRain(false);
  // A duration of 0 makes this a jump, which has to come before the slow move that PerformShot
  // starts at second 3.
  MoveCameraToAfterDelayWithDuration({0, 0.5F, 0}, 1, 0);
  RotateCameraToAfterDelayWithDuration({0, 180, 0}, 1, 0);
  StageFloors({-90, 90, 90, 180, -90, -90});
  SetHintIconsVisible(false);
}

void QVEndOfDemoShot::SetStoryIndexAfterDelay(float delay) {
  After(delay, [this] {
    for (QVStoryStatesController* story : Stories().stories) {
      story->storyIsActive = story->storyIsInPlay = true;
      // `at` throws for an id outside 0 to 11. Story 6, for example, is shown at step 3.
      story->storyIndex = kShownSteps.at(size_t(story->storyId));
      // Turns off every step, the shown one included, so its parents must be switched on
      // afterwards.
      for (QVStoryState* step : story->storyStates) step->TurnEverythingOff();
      if (auto* windows = story->storyHead->Get<QVStoryWindowManager>()) windows->SetWindowStates(true, true);
      const QVStoryState& shown = *story->storyStates.at(size_t(story->storyIndex));
      SetActive(shown.pastParentObjects, true);
      SetActive(shown.presentParentObjects, true);
    }
    // Has to follow the loop, which turns off the steps these objects are borrowed from and turns
    // on the people hidden below.
    SetActive(hackObjectsShown, true);
    for (Renderer* renderer : hackRenderersShown) renderer->enabled = true;
    SetActive(hackObjectsHidden, false);
    SetActive(hiddenUntilShown, true);
    Stories().anAnimationIsPlaying = true;
    Game().messagingManager->HideMessageNow(false);
  });
}

void QVEndOfDemoShot::ShowBusAfterDelay(float delay) {
  After(delay, [this] {
    busObject->SetLocalPosition(busStartPosition);
    tween::MoveLocal(*busObject, busStopPosition, kBusDrive).With(Ease::OutSine);
    busSteamObject1->SetActive(true);
    busSteamObject2->SetActive(true);
  });
}

void QVEndOfDemoShot::SetTimeOfDayAfterDelay(float delay) {
  After(delay, [] { Game().SetTimeOfDayToDay(false, true); });
}

void QVEndOfDemoShot::ShotDidFinish() {
  SetState(State::DemoEnd);
  // Lifts the block that PerformShot set, once the state has moved on to DemoEnd.
  Game().dontSaveRightNow = false;
}

}  // namespace ondrevo
