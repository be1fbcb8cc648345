/*
 * Stages eight recordings on the base class's steps, all with the same opening: the black closes
 * during the first second, the set-up runs behind it at 1 s, and the black lifts from 2 s. Set-up
 * steps with a delay of 1 therefore land at 2 s, just as the picture returns. Story steps are
 * forced at 2 s or later, and where the camera is to be held, the rig has been placed by then.
 * Every shot ends by quitting the program.
 */
#include "sequences/trailer_shots.h"

#include "controls/block_manager.h"
#include "core/game.h"
#include "engine/render/renderer.h"
#include "photos/photo_finish_animation.h"
#include "photos/photo_manager.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"

namespace ondrevo {
namespace {

constexpr int kNoStory = 999999;
constexpr float kDissolve = 2;
/// The flurry's photographs stay for longer than any shot.
constexpr float kForever = 999999;

}  // namespace

void QVTrailerShot1::PerformShot() {
  OpenRecording();
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2, 0);
  MoveCameraToAfterDelayWithDuration({0, 16.5F, 0}, 2, 3);
  RotateCameraToAfterDelayWithDuration({0, 170, 0}, 2, 3);
  // The rig arrives at 5 s, and only then do the figures appear. Their own renderers go off first,
  // so that the two do not stand there whole before the effects bring them in.
  After(5, [this] {
    jimRenderer->enabled = jimWifeRenderer->enabled = false;
    jimWifeParentObject->SetActive(true);
    showJimWithEffect->ShowObject(kDissolve);
    showJimWifeWithEffect->ShowObject(kDissolve);
  });
  After(8, [] {
    QVPhotoWallManager::instance->UnlockPhotoWithName("0-0-0");
    QVPhotoWallManager::instance->RevealPhotoWithName("0-0-1", "0-0-0", kNoStory, false);
  });
  After(13.5F, [] { QVPhotoWallManager::instance->SnapThePhoto(); });
  ShotDidFinishAfterDelay(60);
}

void QVTrailerShot1::SetupShot() {
  Game().SetTimeOfDayToDay(false, false);
  Game().ToggleRain(false);
  MoveCameraToAfterDelayWithDuration({0, 17.5F, 0}, 0, 0);
  RotateCameraToAfterDelayWithDuration({0, 150, 0}, 0, 0);
  birdsObject->SetActive(false);
  ApplyRecordingLook(true);
  StageFloors({-180, 0, 0, 0, 90, 0});
}

void QVTrailerShot2::PerformShot() {
  OpenRecording();
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2);
  // By 3 s the rig stands at its pose, placed at 1 + 1 = 2 s, so the pose that is held through
  // Jim's script is the shot's own.
  After(3, [this] { ForceStepsForRecording({{StoryId::Jim, 4}}, false, true); });
  ShotDidFinishAfterDelay(30);
}

void QVTrailerShot2::SetupShot() {
  Game().SetTimeOfDayToDay(true, false);
  ApplyRecordingLook(true);
  Game().ToggleRain(false);
  MoveCameraToAfterDelayWithDuration({0, 3, 0}, 1, 0);
  RotateCameraToAfterDelayWithDuration({0, 75, 0}, 1, 0);
  After(1, [this] { zoomCameraObject->SetLocalPosition(zoomPose.position).SetLocalEuler(zoomPose.euler); });
  StageFloors({0, 0, 0, 0, 90, 0});
}

void QVTrailerShot3::PerformShot() {
  OpenRecording();
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2);
  After(2, [this] { ForceStepsForRecording({{StoryId::Jim, 4}}, true, true); });
  RotateFloorIndexAfterDelay(4, 1, 12);
  // Camera and floor both start at 12 s and take 2 s: floor 4 goes from 90 to 180 while the yaw
  // goes from 90 to 180, so the rig travels round with the floor.
  RotateCameraToAfterDelayWithDuration({0, 180, 0}, 12, 2);
  ShotDidFinishAfterDelay(60);
}

void QVTrailerShot3::SetupShot() {
  Game().SetTimeOfDayToDay(true, false);
  ApplyRecordingLook(true);
  Game().ToggleRain(false);
  MoveCameraToAfterDelayWithDuration({0, 3, 0}, 0, 0);
  RotateCameraToAfterDelayWithDuration({0, 90, 0}, 0, 0);
  StageFloors({0, 0, 0, 0, 90, -90});
}

void QVTrailerShot4::PerformShot() {
  OpenRecording();
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2);
  After(3, [this] { ForceStepsForRecording({{StoryId::Jim, 3}}, true, true); });
  ShotDidFinishAfterDelay(30);
}

void QVTrailerShot4::SetupShot() {
  Game().SetTimeOfDayToDay(false, false);
  ApplyRecordingLook(true);
  Game().ToggleRain(false);
  MoveCameraToAfterDelayWithDuration({0, 3, 0}, 1, 0);
  RotateCameraToAfterDelayWithDuration({0, 162, 0}, 1, 0);
  After(1, [this] { zoomCameraObject->SetLocalPosition(zoomPose.position).SetLocalEuler(zoomPose.euler); });
  StageFloors({0, 0, 0, 0, 180, 0});
}

void QVTrailerShot5::PerformShot() {
  OpenRecording();
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2);
  // The pointer is tested right at this call, so Dennis's staging must have set it before the shot
  // starts; pastLeroyObject is tested only at 2 s.
  PlayAnimationAfterDelay(dennisStartAnimation, 1);
  // The camera is not held, because the climb starts at 3 s and a restore at 3.5 s would cancel
  // it. Leroy is hidden after the forcing, since the script of his step may switch him on.
  After(2, [this] {
    ForceStepsForRecording(
        {{StoryId::Jim, 3}, {StoryId::Leroy, 4}, {StoryId::Dennis, 0}, {StoryId::Julie, 0}, {StoryId::Kim, 0}}, true,
        false);
    if (pastLeroyObject) pastLeroyObject->SetActive(false);
  });
  MoveCameraToAfterDelayWithDuration({0, 16.5F, 0}, 3, 10);
  RotateCameraToAfterDelayWithDuration({0, -20, 0}, 3, 10);
  After(4, [this] { jimRoofParentObject->SetActive(true); });
  After(5, [this] { jimRoofRenderer->enabled = true; });
  RotateFloorIndexAfterDelay(4, -1, 6);
  RotateFloorIndexAfterDelay(3, 1, 7);
  After(7, [] { Game().SetTimeOfDayToDay(false, true); });
  RotateFloorIndexAfterDelay(2, -1, 8);
  RotateFloorIndexAfterDelay(0, 1, 9);
  After(12, [this] { hideObjectWithEffect->HideObject(kDissolve); });
  ShotDidFinishAfterDelay(60);
}

void QVTrailerShot5::SetupShot() {
  Game().SetTimeOfDayToDay(true, false);
  ApplyRecordingLook(true);
  Game().ToggleRain(false);
  MoveCameraToAfterDelayWithDuration({0, 1.5F, 0}, 1, 0);
  RotateCameraToAfterDelayWithDuration({0, 220, 0}, 1, 0);
  StageFloors({-90, 0, 90, 0, -90, 0});
}

void QVTrailerShot6::PerformShot() {
  OpenRecording();
  ApplyRecordingLook(true);
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2, 0);
  After(2, [this] { photoFinishAnimation->StartPhotoAnimation(photoNames, kForever, 1); });
  ShotDidFinishAfterDelay(60);
}

void QVTrailerShot6::SetupShot() {
  greenScreenGameObject->SetActive(true);
  for (const std::string& name : photoNames) {
    QVPhotoManager& photo = QVPhotoWallManager::instance->Photo(name);
    // The photographs pass as found whether or not the player has them. The flags are set before
    // UpdatePhoto so that it works from them, and OpenRecording has already stopped saving, so the
    // marks do not reach the player's save.
    photo.photoIsUnlocked = photo.photoHasBeenRevealed = photo.photoIsCached = true;
    photo.UpdatePhoto();
  }
}

void QVTrailerShot6::ShotDidFinish() {
  greenScreenGameObject->SetActive(false);
  QVTrailerShot::ShotDidFinish();
}

void QVTrailerShot7::PerformShot() {
  OpenRecording();
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2);
  ShotDidFinishAfterDelay(30);
}

void QVTrailerShot7::SetupShot() {
  Game().SetTimeOfDayToDay(false, false);
  ApplyRecordingLook(true);
  Game().ToggleRain(true);
  jimBench->SetActive(true);
  jimWifeBench->SetActive(true);
  MoveCameraToAfterDelayWithDuration({0, 0.5F, 0}, 1, 0);
  RotateCameraToAfterDelayWithDuration({0, 270, 0}, 1, 0);
  StageFloors({0, 0, 0, 0, 90, -90});
}

void QVTrailerShot8::PerformShot() {
  OpenRecording();
  SetupShotAfterDelay(1);
  RemoveVignetteAfterDelay(2);
  // The descent runs from 3 to 13 s and leaves one still second before the end. It starts at
  // height 16, above the aim height of 13.5, so the base class tilts the view down until the rig
  // has sunk past that.
  MoveCameraToAfterDelayWithDuration({0, 0, 0}, 3, 10);
  RotateCameraToAfterDelayWithDuration({0, 90, 0}, 3, 10);
  ShotDidFinishAfterDelay(14);
}

void QVTrailerShot8::SetupShot() {
  Game().SetTimeOfDayToDay(false, false);
  Game().ToggleRain(false);
  MoveCameraToAfterDelayWithDuration({0, 16, 0}, 1, 0);
  RotateCameraToAfterDelayWithDuration({0, 0, 0}, 1, 0);
}

}  // namespace ondrevo
