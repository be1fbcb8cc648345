/*
 * Schedules a flythrough of about a minute whose camera, floors, animation, snow and nightfall are
 * timed against one another. PerformShot lists the steps by their delay from the start, and the
 * View methods are chapters that fire at their moment and schedule the next few seconds relative
 * to it. The set-up first clears every story step and then shows the chosen dressing. In a demo
 * the title and the finish follow; otherwise neither is scheduled, and the shot itself does not
 * leave the IgnoreMe state that Open set.
 */
#include "sequences/trailer_shot_10.h"

#include "core/game.h"
#include "engine/render/breakable_glass.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "stories/story_actions.h"

namespace ondrevo {
namespace {

constexpr int kCentre = 2;

}  // namespace

void QVSnowfall::Started() { Game().ToggleSnow(true); }

void QVTrailerShot10::PerformShot() {
  const bool demo = Game().isOneLevelDemo;
  Open(false);
  SetupShotAfterDelay(0);
  if (demo) {
    for (const int story : openWindowsOf) {
      if (auto* windows = OnHead<QVStoryWindowManager>(story)) windows->SetWindowStates(true, true);
    }
    for (Renderer* pane : jimWorkshopWindows) pane->enabled = false;
    RemoveVignetteAfterDelay(1, 1, true);
  }
  tween::MoveLocalZ(*mainCameraHolder, -19, 10).Delay(1).With(Ease::InOutSine);

  MoveCameraToAfterDelayWithDuration({0, 1.5F, 0}, 2, 20);
  RotateCameraToAfterDelayWithDuration({0, 45, 0}, 2, 20);
  // Delays, not the order of the lines, decide when a turn comes. Turns add to the staged angles:
  // floor 4 starts at 90, goes to 0 at 15.1 s and back to 90 at 22 s, while floor 1 takes three
  // turns from 0 to 270. Turns of one floor lie at least 4 s apart, longer than the 2 s that a
  // turn takes.
  RotateFloorIndexAfterDelay(2, 1, 11);
  RotateFloorIndexAfterDelay(4, -1, 15.1F);
  RotateFloorIndexAfterDelay(5, 1, 19);
  RotateFloorIndexAfterDelay(4, 1, 22);
  ViewJimAfterDelay(23);
  RotateFloorIndexAfterDelay(2, -1, 20);
  RotateFloorIndexAfterDelay(3, 1, 32);
  RotateFloorIndexAfterDelay(2, -1, 35.5F);
  PlayAnimationAfterDelay(dennisStartAnimation, 21);
  ViewDennisAfterDelay(29);
  RotateFloorIndexAfterDelay(0, 1, 28);
  RotateFloorIndexAfterDelay(1, 1, 28);
  RotateFloorIndexAfterDelay(1, 1, 32);
  RotateFloorIndexAfterDelay(1, 1, 42);
  RotateFloorIndexAfterDelay(0, 1, 44.77F);
  ViewTopAfterDelay(38.5F);
  SetTimeOfDayAfterDelay(45);

  if (demo) {
    ShowMessageAfterDelay("RIRUZOR", 1, 8, kCentre, 48);
    ShotDidFinishAfterDelay(58);
  }
}

void QVTrailerShot10::SetupShot() {
  for (QVStoryStatesController* story : Stories().stories) {
    for (QVStoryState* step : story->storyStates) step->TurnEverythingOff();
  }
  npcsObject->SetActive(false);
  Game().SetTimeOfDayToDayForTrailer(true, false);
  PlainPicture();
  // Keeps the arm's x and y and sets its z to -10, whatever it was.
  mainCameraHolder->SetLocalPosition(mainCameraHolder->LocalPosition() * Vec3(1, 1, 0) + Vec3(0, 0, -10));
  MoveCameraToAfterDelayWithDuration({0, 20, 0}, 1, 0);
  RotateCameraToAfterDelayWithDuration({0, -135, 0}, 1, 0);
  StageFloors({90, 0, 0, 90, 90, 90});
  ShowFinalDressing();
  Game().showHintIcons = false;
  SetHintIconsVisible(true);
  CloseLookIns();
}

void QVTrailerShot10::ShowFinalDressing() const {
  // Past and present are chosen separately: with steps 3 and 1, where 3 has only past content, the
  // past comes from 3 and the present from 1. The steps are indexes into storyStates, and one out
  // of range throws.
  for (const Dressing& dressing : dressings) {
    const QVStoryStatesController& story = StoryOf(dressing.story);
    for (const auto& [show, side] : {std::pair{dressing.past, &QVStoryState::pastParentObjects},
                                     std::pair{dressing.present, &QVStoryState::presentParentObjects}}) {
      if (!show) continue;
      for (const int step : dressing.steps) {
        const std::vector<Object*>& content = story.storyStates.at(size_t(step))->*side;
        if (content.empty()) continue;
        SetActive(content, true);
        break;
      }
    }
  }
}

void QVTrailerShot10::ShotDidFinish() { SetState(State::DemoEnd); }

void QVTrailerShot10::ViewJimAfterDelay(float delay) {
  After(delay, [this] {
    if (leroyMusicParticles) leroyMusicParticles->Stop();
    tween::MoveLocalZ(*mainCameraHolder, -8, 5).With(Ease::InOutSine);
    MoveCameraToAfterDelayWithDuration({0, 3, 0}, 0, 5);
    RotateCameraToAfterDelayWithDuration({0, 29, 0}, 0, 5);
  });
}

void QVTrailerShot10::ViewDennisAfterDelay(float delay) {
  After(delay, [this] {
    tween::MoveLocalZ(*mainCameraHolder, -12, 5).With(Ease::InOutSine);
    tween::MoveLocalZ(*mainCameraHolder, -11, 5).Delay(5).With(Ease::InOutSine);
    MoveCameraToAfterDelayWithDuration({0, 9, 0}, 0, 10);
    RotateCameraToAfterDelayWithDuration({0, 120, 0}, 0, 10);
    // Falls at 29 + 9.5 = 38.5 s, which is 17.5 s after the window scene was started at 21 s;
    // moving either delay alone parts the blow from the glass.
    SmashWindow(9.5F);
  });
}

void QVTrailerShot10::ViewTopAfterDelay(float delay) {
  After(delay, [this] {
    tween::MoveLocalZ(*mainCameraHolder, -19, 15).With(Ease::InOutSine);
    MoveCameraToAfterDelayWithDuration({0, 25, 0}, 0, 15);
    RotateCameraToAfterDelayWithDuration({0, 270, 0}, 0, 15);
    StartSnowAfterDelay(5);
  });
}

void QVTrailerShot10::SmashWindow(float delay) {
  After(delay, [this] {
    // This one test stands for the door and its glass too, so a staging that lends the pane must
    // lend all three.
    if (!breakableWindowObject) return;
    breakableWindowObject->SetActive(true);
    doorGlassObject->SetActive(false);
    auto& glass = *breakableWindowObject->Get<BreakableGlass>();
    glass.Break();
    After(glass.maxShardLife, [this] { breakableWindowObject->SetActive(false); });
    const auto swing = [this](float val) { UpdateRotationZ(val); };
    tween::Value(*doorObject, 0, -60, 1, swing).With(Ease::InOutSine);
    // The door swings out to -60 in the first second and settles back to -45 in the next.
    tween::Value(*doorObject, -60, -45, 1, swing).Delay(1).With(Ease::InOutSine);
  });
}

void QVTrailerShot10::UpdateRotationZ(float val) {
  const Vec3 euler = doorObject->LocalEuler();
  doorObject->SetLocalEuler({euler.x, euler.y, val});
}

void QVTrailerShot10::StartSnowAfterDelay(float delay) {
  After(delay, [this] { snowSFX->SetActive(true); });
}

void QVTrailerShot10::SetTimeOfDayAfterDelay(float delay) {
  After(delay, [] { Game().SetTimeOfDayToDayForTrailer(false, true); });
}

}  // namespace ondrevo
