/*
 * Supplies the steps from which camera sequences are built, each a delayed callback on one flat
 * timeline. Open parks the game in IgnoreMe and stops the rig's tweens, the steps then move the
 * rig, floors, banner and animations, and LateUpdate corrects the pitch for as long as the shot
 * performs. The recording variant also holds back saving and can put the rig back after story
 * scripts have run. A delay counts from the call, so a step scheduled inside a callback adds its
 * delay to that callback's.
 */
#include "sequences/shot.h"

#include <algorithm>
#include <cmath>

#include "controls/block_manager.h"
#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/effects.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "screens/helper_icon_controller.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr float kFloorTurnSeconds = 2;
/// The dabs of the recording's paint, in pixels.
constexpr float kRecordingKuwaharaRadius = 8;
/// The camera looks level while it is lower than this, and down at this height on the axis when it is higher: the
/// game's own camera never climbs above the roof, and the shots do.
constexpr float kAimHeight = 13.5F;
/// A step script offers its look-in hint a second after the step has begun.
constexpr float kStepHintsDelay = 1.5F;

}  // namespace

void QVShot::Open(bool fadeToBlack) {
  _performing = true;
  SetState(State::IgnoreMe);
  if (fadeToBlack) Game().VignetteFadeIn(1);
  // Twice, as the game's own moves may have chained a second one on the first.
  tween::Cancel(*mainCameraObject);
  tween::Cancel(*mainCameraObject);
}

// The pitch is the angle from the aim height up to the eye, over the eye's horizontal distance
// from the axis: an eye at height 23.5 and 10 away gives atan2(10, 10), so 45 degrees. When the
// camera sinks back to 13.5 or lower, _tilted lets one more pass through to set the pitch to 0;
// after that the pitch is left alone.
void QVShot::LateUpdate() {
  if (!_performing) return;
  Object& camera = *Game().mainCamera;
  const Vec3 eye = camera.Position();
  const float above = eye.y - kAimHeight;
  if (above <= 0 && !_tilted) return;
  _tilted = above > 0;
  const float pitch = _tilted ? glm::degrees(std::atan2(above, glm::length(Vec2(eye.x, eye.z)))) : 0;
  const Vec3 euler = camera.LocalEuler();
  camera.SetLocalEuler({pitch, euler.y, euler.z});
}

void QVShot::SetupShotAfterDelay(float delay) {
  After(delay, [this] { SetupShot(); });
}

void QVShot::RemoveVignetteAfterDelay(float delay, float fade, bool thenDemoEndMusic) {
  After(delay, [fade, thenDemoEndMusic] {
    Game().VignetteFadeOut(fade);
    if (thenDemoEndMusic) Game().PlayDemoEndMusic();
  });
}

void QVShot::MoveCameraToAfterDelayWithDuration(Vec3 thisPosition, float delay, float duration) {
  After(delay, [this, thisPosition, duration] {
    if (duration <= 0) {
      mainCameraObject->SetPosition(thisPosition);
      return;
    }
    tween::Move(*mainCameraObject, thisPosition, duration).With(Ease::InOutSine);
  });
}

void QVShot::RotateCameraToAfterDelayWithDuration(Vec3 thisRotation, float delay, float duration) {
  After(delay, [this, thisRotation, duration] {
    if (duration <= 0) {
      mainCameraObject->SetLocalEuler(thisRotation);
      return;
    }
    tween::RotateLocal(*mainCameraObject, thisRotation, duration).With(Ease::OutSine);
  });
}

void QVShot::RotateFloorIndexAfterDelay(int thisIndex, int thisDirection, float delay) {
  After(delay, [thisIndex, thisDirection] {
    Blocks().RotateFloorTrailer(*Blocks().floors.at(size_t(thisIndex)), thisDirection, kFloorTurnSeconds);
  });
}

void QVShot::ShowMessageAfterDelay(std::string thisMessage, float fadeTime, float duration, int position, float delay) {
  After(delay, [message = std::move(thisMessage), fadeTime, duration, position] {
    Game().messagingManager->DisplayMessage(message, fadeTime, duration, position);
  });
}

void QVShot::PlayAnimationAfterDelay(AnimationPlayer* animation, float delay) {
  if (!animation) return;
  // A null at the call schedules nothing; the Ref is tested again after the delay because the
  // target may have gone in between.
  After(delay, [animation = Ref<AnimationPlayer>(animation)] {
    if (animation) animation->Play();
  });
}

void QVShot::PlayAnimationAfterDelay(Animator* scene, float delay) {
  if (!scene) return;
  After(delay, [scene = Ref<Animator>(scene)] {
    if (!scene) return;
    scene->enabled = true;
    scene->Play(scene->CurrentState(), 0);
  });
}

void QVShot::ShotDidFinishAfterDelay(float delay) {
  After(delay, [this] { ShotDidFinish(); });
}

void QVShot::CloseLookIns() {
  for (QVStoryStatesController* story : Stories().stories) {
    const auto* views = story->storyHead->Get<QVLookInsideControllers>();
    if (!views) continue;
    for (QVLookInsideController* view : views->lookInsideControllers) {
      // The flags change before the buttons are updated from them. A story script may set them
      // again, which is why recordings repeat this call.
      view->canLookInPast = view->canLookInPresent = false;
      view->UpdateLookInButtons();
    }
  }
}

void QVShot::PlainPicture() {
  if (Game().isOneLevelDemo) return;
  waterColorPaintingImageEffect->enabled = false;
  if (!postProcessVolume) return;
  postProcessVolume->tubeDistortion.active = false;
  postProcessVolume->vignette.active = false;
  postProcessVolume->kuwahara.radius = kRecordingKuwaharaRadius;
}

void QVShot::ApplyRecordingLook(bool putBannerAway) {
  CloseLookIns();
  PlainPicture();
  if (putBannerAway) messagingObject->SetActive(false);
}

void QVShot::StageFloors(const FloorAngles& angles) {
  for (size_t floor = 0; floor < angles.size(); ++floor) {
    Blocks().PlaceFloor(int(floor), QVBlockManager::FloorStateFromRotation(WrapAngle(angles[floor])));
  }
}

// Pairs sort by story, then step, so the scripts run in story order whatever the order given. All
// indexes are written before the first script runs, so a script that looks at another story finds
// its forced step. A story listed twice, say with steps 2 and 4, stays at 4 and is updated twice.
void QVShot::ForceStorySteps(const std::vector<ForcedStep>& steps, bool clearBanner) {
  std::vector<ForcedStep> inOrder = steps;
  std::ranges::sort(inOrder);
  for (const auto& [story, step] : inOrder) StoryOf(story).storyIndex = step;
  for (const auto& [story, step] : inOrder) Stories().UpdateStoryWithStoryId(story);
  Stories().anAnimationIsPlaying = true;
  if (clearBanner) Game().messagingManager->HideMessageNow(false);
}

void QVShot::SetHintIconsVisible(bool visible) {
  _helperIconControllers = Scene::Get().All<QVHelperIconController>();
  for (QVHelperIconController* icon : _helperIconControllers) {
    if (icon->IsActiveAndEnabled()) icon->SetIconVisibility(visible);
  }
}

void QVTrailerShot::OpenRecording() {
  Game().dontSaveRightNow = true;
  DataFolder::Get().heldShut = true;
  Open(true);
}

// The pose is remembered before the scripts can move the rig, so with holdCamera the rig must
// already stand where the shot wants it. The restore comes 1.5 s later: forced at 3 s, the pose is
// back at 4.5 s. A shot that moves the rig itself in that time must pass holdCamera as false, or
// the restore would cancel its move.
void QVTrailerShot::ForceStepsForRecording(const std::vector<ForcedStep>& steps, bool clearBanner, bool holdCamera) {
  const Vec3 position = mainCameraObject->Position();
  const Vec3 euler = mainCameraObject->LocalEuler();
  ForceStorySteps(steps, clearBanner);
  const auto keepOut = [this] {
    CloseLookIns();
    SetHintIconsVisible(false);
  };
  keepOut();
  After(kStepHintsDelay, [this, keepOut, holdCamera, position, euler] {
    keepOut();
    if (!holdCamera) return;
    // Cancelling comes first, as a tween still running would overwrite the restored pose.
    tween::Cancel(*mainCameraObject);
    mainCameraObject->SetPosition(position).SetLocalEuler(euler);
    SetState(State::IgnoreMe);
  });
}

void QVTrailerShot::ShotDidFinish() { Application::Get().Quit(); }

}  // namespace ondrevo
