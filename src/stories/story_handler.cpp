/*
 * Carries a tap from acceptance to its scene or to a gesture. Accept latches the step and takes
 * control, WatchFrom moves the camera and waits for it, and then the scene or the advance runs. A
 * tap that leads nowhere goes to React, which allows one gesture at a time.
 */
#include "stories/story_handler.h"

#include "controls/camera_zoom.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "scenery/gestures.h"

namespace ondrevo {

float CameraTarget::Move() const {
  const int state = FloorState(floor);
  if (state == targetFloorState1) return Game().MoveTheCamera(targetYHeight, targetYRotation1);
  if (state == targetFloorState2) return Game().MoveTheCamera(targetYHeight, targetYRotation2);
  // Zero makes WatchFrom start its scene without waiting for a camera move.
  return 0;
}

void ZoomOut(float seconds) {
  auto& zoom = Scene::Get().Single<QVCameraZoom>();
  if (zoom.cameraZoomed) zoom.ToggleCameraZoom(seconds, false);
}

bool StoryHandler::Accept() {
  if (HasBeenTapped() || !CanAdvance(_storyId)) return false;
  // The latch is kept by step, so the same handler can accept again once the story has moved to
  // another one.
  Latch();
  SetState(State::IgnoreMe);
  return true;
}

void StoryHandler::WatchFrom(const CameraTarget& target, std::function<void()> scene) {
  const float duration = target.Move();
  ZoomOut(duration);
  After(duration, std::move(scene));
}

void StoryHandler::React() {
  const auto found = reactions.find(Step());
  if (_shakingHead || found == reactions.end()) return;
  const Reaction& reaction = found->second;
  _shakingHead = true;
  if (reaction.idleAnimator) reaction.idleAnimator->enabled = false;
  float duration = 0;
  if (reaction.nodHeadAnimation) {
    reaction.nodHeadAnimation->NodHeadWithSFX(true);
    duration = reaction.nodHeadAnimation->nodTotalDuration;
  } else {
    // A reaction without a nod must have a shake, as this link is used unchecked.
    reaction.shakeHeadAnimation->ShakeHeadWithSFX(true);
    duration = reaction.shakeHeadAnimation->shakeTotalDuration;
  }
  After(duration, [this] {
    _shakingHead = false;
    // The story may have moved on during the gesture, so the step is looked up afresh.
    const auto now = reactions.find(Step());
    if (now != reactions.end() && now->second.idleAnimator) now->second.idleAnimator->enabled = true;
  });
}

void AdvancingHandler::Tapped() {
  // A repeated tap at an accepted step stays silent, which leaves the click below for refusals by
  // the story's rule.
  if (HasBeenTapped()) return;
  if (!Accept()) {
    if (_refusal == Refusal::Click) PlaySound(kClickSound);
    return;
  }
  PlaySound(kAcceptSound);
  Accepted();
  WatchFrom(cameraTarget, [this] { PlayScene(); });
}

void ArrowHandler::Tapped(bool tappedFromArrow) {
  if (!Accept()) return;
  if (tappedFromArrow) PlaySound(kAcceptSound);
  After(tappedFromArrow ? 0 : cameraTarget.Move(), [this] { Advance(Story()); });
}

void ReactionHandler::Tapped() {
  // The sound is decided before React, which sets the flag that IsReacting reads; afterwards,
  // UnlessBusy would find its own gesture under way.
  if (_click == Click::Always || (_click == Click::UnlessBusy && !IsReacting())) PlaySound(kClickSound);
  React();
}

}  // namespace ondrevo
