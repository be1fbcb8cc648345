/*
 * Handles taps on May, Hussy and Bastard, choosing by May's step between a scene, a gesture and a
 * plain reaction. Every handler here ignores a tap while its own reaction is running. A scene
 * claims its tap first, then moves the camera, and the length of that move delays the reveal of
 * the photograph. Movements inside a photograph run on timers beside the reveal, so their lengths
 * and the pauses depend on each other.
 */
#include "stories/afternoon/may_handlers.h"

#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "stories/afternoon/may_story.h"

namespace ondrevo {
namespace {

/// Takes control from the player, brings the camera there however the floors stand, and returns how long that takes.
float BeginScene(float height, float yaw) {
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  const float duration = Game().MoveTheCamera(height, yaw);
  ZoomOut(duration);
  // Callers hand this to After(), so that the photograph does not open while the camera is still
  // on its way.
  return duration;
}

}  // namespace

void QVMayInsidePastTapped::Tapped() {
  if (IsReacting()) return;
  PlaySound(kClickSound);
  if (Step() == MayStep::Goodbye) {
    WindowTapped();
  } else if (Step() == MayStep::Startled) {
    // At the window, a floor in a state other than kMaySeesTheCouple leads to the reaction below,
    // and the scene stays available.
    MoveToWindow();
  } else if (Step() == MayStep::AtWindow && FloorState(kMaysFloor) == kMaySeesTheCouple) {
    SeeBastardAndHussy();
  } else {
    React();
  }
}

void QVMayInsidePastTapped::WindowTapped() {
  if (HasBeenTapped()) return;
  if (!Accept()) return PlaySound(kClickSound);
  PlaySound(kAcceptSound);
  WatchFrom(cameraTarget, [this] { PlayGoodbye(); });
}

QVMayInsidePastTapped::Variant* QVMayInsidePastTapped::CurrentVariant() {
  const int state = FloorState(kMaysFloor);
  // The order of `variants` matters: the first entry belongs to targetFloorState1, the last to
  // targetFloorState2.
  if (state == cameraTarget.targetFloorState1) return &variants.front();
  return state == cameraTarget.targetFloorState2 ? &variants.back() : nullptr;
}

void QVMayInsidePastTapped::PlayGoodbye() {
  constexpr float kDissolveSeconds = 2;
  hideBastardEffect->HideObject(kDissolveSeconds);
  hideMayEffect->HideObject(kDissolveSeconds);
  // Scheduled before the variant is looked up, so the photograph comes and the story goes on even
  // when the floor matches neither variant.
  After(kDissolveSeconds, [] {
    PauseBeforePhoto(6);
    RevealSecondHalf("9-0-0", StoryId::May, QuestionMark::No);
  });

  Variant* shown = CurrentVariant();
  if (!shown) return;
  for (Variant& variant : variants) {
    // Comparing addresses leaves the models of the chosen variant active and those of the other
    // inactive. This comes before the dissolve, which needs its models in view.
    variant.showMayEffectModel->SetActive(&variant == shown);
    variant.bastardModel->SetActive(&variant == shown);
  }
  shown->showMayEffect->ShowObject(kDissolveSeconds);
  shown->bastardShow->ShowObject(kDissolveSeconds);
  cameraForPhotoObject->SetLocalPosition(shown->cameraPosition).SetLocalEuler(shown->cameraRotation);
  // These times count from the start of the goodbye, not from the reveal at 2 seconds, so the
  // animator starts 4 seconds into the photograph. The tilt runs from 11 to 12, and he is gone as
  // it ends. The pointer leads into this component's own array and stays valid as long as the
  // component lives.
  After(6, [shown] { shown->bastardModelAnimator->enabled = true; });
  After(11, [shown] {
    const Vec3 angles = shown->showMayEffectModel->LocalEuler();
    tween::RotateLocal(*shown->showMayEffectModel, {angles.x, angles.y, -0.5F}, 1).With(Ease::InOutSine);
  });
  After(12, [shown] {
    shown->bastardModelAnimator->enabled = false;
    shown->bastardModel->SetActive(false);
  });
}

void QVMayInsidePastTapped::MoveToWindow() {
  if (HasBeenTapped()) return;
  PlaySound(kAcceptSound);
  // Latched before the story advances, so a further tap in the same step cannot advance it twice.
  Latch();
  Advance(StoryId::May);
}

void QVMayInsidePastTapped::SeeBastardAndHussy() {
  if (!Accept()) return;
  After(BeginScene(1, -111), [this] {
    // The y angle is read from the current pose, so the tween changes x and z alone.
    tween::RotateLocal(*bastardNeck, {56, bastardNeck->LocalEuler().y, -3}, 0.5F).With(Ease::OutSine);
    tween::RotateLocal(*hussyNeck, {-54, hussyNeck->LocalEuler().y, -24}, 1).With(Ease::InSine);
    seeHussyAndBastardCameraObject->SetLocalPosition(seeHussyAndBastardStartingPosition);
    tween::MoveLocal(*seeHussyAndBastardCameraObject, seeHussyAndBastardEndingPosition, seeHussyAndBastardDuration)
        .With(Ease::InOutSine);
    // The pause is as long as the camera's travel, so a new duration needs no second change here.
    PauseBeforePhoto(seeHussyAndBastardDuration);
    DressBehindTheBook(StoryId::May, MayStep::ThrownOut);
    RevealSecondHalf("9-2-0", StoryId::May, QuestionMark::No);
  });
}

void QVHussyInsidePastTapped::Tapped() {
  if (IsReacting()) return;
  if (Step() == MayStep::Goodbye) return React();
  // At the dinner she keeps no busy flag and leaves her idle alone: a gesture under way ignores a second tap itself.
  const auto found = reactions.find(Step());
  // A step without an entry is met with silence. Where an entry has both gestures, the nod wins.
  if (found == reactions.end()) return;
  if (found->second.nodHeadAnimation) return found->second.nodHeadAnimation->NodHeadWithSFX(true);
  if (found->second.shakeHeadAnimation) found->second.shakeHeadAnimation->ShakeHeadWithSFX(true);
}

void QVHussyOutsidePastTapped::Tapped() {
  if (IsReacting()) return;
  PlaySound(kClickSound);
  // His handler makes its own checks and claims the tap on his side, so the scene cannot be
  // started once through each of them.
  Step() == MayStep::Couple ? GetObject().Get<QVBastardOutsidePastTapped>()->Tapped() : React();
}

void QVBastardOutsidePastTapped::Tapped() {
  if (IsReacting()) return;
  if (Step() == MayStep::Couple) {
    if (!Accept()) return;
    After(BeginScene(targetYHeight, targetYRotation),
          [] { RevealSecondHalf("9-1-0", StoryId::May, QuestionMark::No); });
  } else if (Step() == MayStep::ThrownOut) {
    if (HasBeenTapped()) return;
    Latch();
    After(BeginScene(targetYHeight2, targetYRotation2), [] { RevealFirstHalf("9-3-0", StoryId::May); });
  } else {
    React();
  }
}

bool QVBastardOutsidePresentTapped::CanBastardSeeMay() { return FloorState(kPavementFloor) == kBastardSeesMay; }

void QVBastardOutsidePresentTapped::Tapped() {
  if (IsReacting()) return;
  PlaySound(kClickSound);
  if (Step() != MayStep::Busking) return;
  // A wrong floor state gives a reaction and can be tried again. After the latch there is just the
  // sound.
  if (!CanBastardSeeMay() || HasBeenTapped()) {
    PlaySound(kClickSound);
    if (!CanBastardSeeMay()) React();
    return;
  }
  Latch();
  bastardCamera->SetLocalPosition(cameraStartPos).SetLocalEuler(cameraStartRotation);
  Game().dontSaveRightNow = true;
  After(BeginScene(0.5F, -30), [this] { RevealPhoto(); });
}

void QVBastardOutsidePresentTapped::RevealPhoto() {
  // With a delay of 1 and a move of 4 seconds the pause is 6: the camera travels from 1 to 5, and
  // the last second holds the first turn of his neck.
  PauseBeforePhoto(cameraMoveDelay + cameraMoveDuration + 1);
  RevealSecondHalf("9-3-1", StoryId::May, QuestionMark::Yes);
  After(cameraMoveDelay, [this] { DoCameraAnimation(); });
  After(cameraMoveDelay + cameraMoveDuration, [this] { DoBastardAnimation(); });
}

void QVBastardOutsidePresentTapped::DoCameraAnimation() {
  tween::MoveLocal(*bastardCamera, cameraEndPos, cameraMoveDuration).With(Ease::InOutSine);
  tween::RotateLocal(*bastardCamera, cameraEndRotation, cameraMoveDuration).With(Ease::InOutSine);
}

void QVBastardOutsidePresentTapped::DoBastardAnimation() {
  // The idle animation is stopped so that it does not drive the neck against the tweens. `at`
  // throws if there is no reaction for Busking, so that entry must exist.
  reactions.at(MayStep::Busking).idleAnimator->enabled = false;
  const Vec3 angles = bastardNeck->LocalEuler();
  tween::RotateLocal(*bastardNeck, {-48, angles.y, angles.z}, 1).With(Ease::InSine);
  // The angles were read before either tween, so this one brings x back from -48 to where it began
  // while z goes to 25. It starts at 3 seconds, 2 after the first has ended.
  tween::RotateLocal(*bastardNeck, {angles.x, angles.y, 25}, 1).With(Ease::InSine).Delay(3);
}

}  // namespace ondrevo
