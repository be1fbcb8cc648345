/*
 * Handles taps on John's father at the bar and outside it, and plays the quarrel seen through the
 * window. At the bar the story step decides what a tap means, and a flag for each of the two taps
 * keeps it from being taken twice. The quarrel borrows a second camera for its flight and gives
 * the view back afterwards.
 */
#include "stories/morning/john_father_handlers.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "stories/morning/john_motions.h"
#include "stories/morning/john_story.h"

namespace ondrevo {
namespace {

constexpr float kHeadDropsAfter = 3;
/// The quarrel, before its photograph can be taken.
constexpr float kArgumentSeconds = 34;
constexpr std::string_view kFlightIn = "CameraMoveToJohnFatherPast";

// The object is made active before its camera is enabled, and stays active until the camera is
// disabled.
void SwitchCamera(Object& camera, bool on) {
  if (on) camera.SetActive(true);
  camera.Get<Camera>()->enabled = on;
  if (!on) camera.SetActive(false);
}

}  // namespace

void QVJohnFatherAtBarTapped::Tapped(bool tappedFromArrow) {
  if (!BarIsInThePresent()) return;
  if (Step() == FatherStep::AtBar && !tappedFatherOnce) {
    tappedFatherOnce = true;
    SetState(State::IgnoreMe);
    PlaySound(kAcceptSound);
    After(cameraTarget.Move(), [this] {
      After(kHeadDropsAfter, [this] { johnFatherDropHeadForBarPhoto->SwayJohnFather(); });
      RevealSecondHalf("5-1-1", StoryId::JohnsFather, QuestionMark::No);
    });
  } else if (Step() == FatherStep::HeadDown && !_tappedFatherTwice) {
    _tappedFatherTwice = true;
    SetState(State::IgnoreMe);
    PlaySound(kAcceptSound);
    // A tap from the arrow skips the camera move and its delay.
    After(tappedFromArrow ? 0 : cameraTarget.Move(), [] { Advance(StoryId::JohnsFather); });
  }
}

void QVJohnFatherOutsideTapped::Tapped() {
  if (BarIsInThePresent()) React();
}

void QVJohnFatherWindowTapped::PlayScene() {
  FlyIn();
  const bool argues = !Stories().debugSkipAnimations;
  if (argues) {
    Stories().anAnimationIsPlaying = true;
    if (johnFatherMomArguingAnimation) johnFatherMomArguingAnimation->enabled = true;
  }
  After(argues ? kArgumentSeconds : 0, [] {
    Stories().anAnimationIsPlaying = false;
    RevealSecondHalf("5-0-0", StoryId::JohnsFather, QuestionMark::No);
  });
}

/// The flight starts where the game's camera stands, and the game's camera takes over again where it began.
void QVJohnFatherWindowTapped::FlyIn() {
  // One missing link drops the whole flight; the pause and the reveal in PlayScene still follow.
  if (!cameraAnimation || !cameraForAnimationsHolder || !cameraForAnimations) return;
  const Object& rig = *Stories().mainCameraObject;
  cameraForAnimationsHolder->SetLocalPosition(rig.LocalPosition()).SetLocalEuler(rig.LocalEuler());
  // The new camera goes on before the old one goes off, here and on the way back, so the view is
  // never left without either.
  SwitchCamera(*cameraForAnimations, true);
  SwitchCamera(*Stories().mainCamera, false);
  cameraAnimation->SetTrigger(kFlightIn);
  After(cameraAnimation->ClipLength(kFlightIn), [this] {
    SwitchCamera(*Stories().mainCamera, true);
    SwitchCamera(*cameraForAnimations, false);
  });
}

}  // namespace ondrevo
