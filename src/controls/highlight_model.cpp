/*
 * Lights up what a tap selects and puts it out again. Show raises the outline, the alert pose and,
 * where ShouldTargetBeEnabled allows, the bouncing cylinders; TurnOffOutlineNow undoes that, after
 * a timeout or when another model is tapped. The timeout and the removal of a target run later and
 * look again at a key or a flag first, since a new tap may have come between.
 */
#include "controls/highlight_model.h"

#include <algorithm>

#include "controls/block_manager.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

constexpr int kGroundFloor = kFloorCount - 1;

QVAnimateTargetCylinder& CylinderOf(const Object& target) { return *target.Get<QVAnimateTargetCylinder>(); }

/// Whether the fire escapes of that many floors, from the roof down, make one stair in the present.
bool StairIsWhole(int floorCount) {
  // States run from the roof down, so the first is the top floor's. It must be 0 or 1, and the
  // floors below must share it: states that begin 1, 1, 0 make a whole stair for two floors but
  // not for three.
  const FloorStates states = Blocks().ReturnFloorStates();
  return states[0] <= 1 && std::count(states.begin(), states.begin() + floorCount, states[0]) == floorCount;
}

/// Takes the camera up to a target, if the way there is open.
bool LiftCameraIf(bool wayIsOpen, float height, float seconds) {
  if (!wayIsOpen) return false;
  SetState(State::IgnoreMe);
  tween::MoveLocal(*Stories().mainCameraObject, {0, height, 0}, seconds).With(Ease::InOutSine).Then([] {
    SetState(State::InGame);
  });
  return true;
}

}  // namespace

void QVHighlightModel::Started() {
  for (Object* target : targetObjects) target->SetActive(false);
  targetObjectVisible = false;
}

void QVHighlightModel::Tapped() {
  PlaySound(kClickSound);
  Interactions().ResetHighlightModelsExcept(id);
  Show();
}

void QVHighlightModel::TurnOnOutlineNow() {
  if (IsActiveAndEnabled()) Show();
}

void QVHighlightModel::Show() {
  hasBeenTapppedOnce = true;
  // Each showing takes a new key, so the timer of an earlier one lapses. With the default 30
  // seconds, a tap at 0 and another at 20 put the light out at 50: the timer that fires at 30
  // holds key 1 while the field is 2.
  After(tappedOnceTimeout, [this, key = ++_tappedTimeoutKey] {
    if (hasBeenTapppedOnce && key == _tappedTimeoutKey) TurnOffOutlineNow();
  });
  ShowOutline(true);
  // The empty test has to come first, because ShouldTargetBeEnabled reads the front target. That
  // method is asked once per showing, as a yes may start the camera.
  if (!targetObjects.empty() && ShouldTargetBeEnabled()) {
    for (Object* target : targetObjects) {
      target->SetActive(true);
      CylinderOf(*target).AnimateCylinder(true);
    }
    PlaySound(kAcceptSound);
    targetObjectVisible = true;
  }
  if (hasAlertAnimationState) {
    SetAnimationState("NotAlert", false);
    SetAnimationState("Alert", true);
  }
}

void QVHighlightModel::TurnOffOutlineNow() {
  // One that was switched off while lit is put out all the same, or its arrows would stay in the scene.
  if (!IsActiveAndEnabled() && !hasBeenTapppedOnce) return;
  ShowOutline(false);
  HideTargets();
  if (hasAlertAnimationState) {
    SetAnimationState("NotAlert", true);
    SetAnimationState("Alert", false);
  }
  hasBeenTapppedOnce = false;
}

void QVHighlightModel::HideTargets() {
  for (Object* target : targetObjects) {
    // A target in view shrinks first and is switched off when that is over. If it or this object
    // is already off, there is nothing to see and it goes at once.
    if (target->ActiveSelf() && GetObject().ActiveInHierarchy()) {
      CylinderOf(*target).HideCylinder();
      After(QVAnimateTargetCylinder::kHideDuration, [target] {
        // Another first tap may have brought it back meanwhile.
        if (!CylinderOf(*target).IsAnimating()) target->SetActive(false);
      });
    } else {
      CylinderOf(*target).AnimateCylinder(false);
      target->SetActive(false);
    }
  }
  targetObjectVisible = false;
}

bool QVHighlightModel::ShouldTargetBeEnabled() {
  const std::string& arrow = CylinderOf(*targetObjects.front()).arrowName;
  // These two have an effect, as a yes moves the camera. The balcony needs all floors above the
  // lowest in line, the roof just the upper two.
  if (arrow == "jim balcony present") return LiftCameraIf(AreFireEscapesAligned(), 16, 3);
  if (arrow == "kim go to roof") return LiftCameraIf(StairIsWhole(2), 14, 1);
  if (arrow == "kim outside present 4") return Blocks().FloorState(kGroundFloor) == 3;
  if (arrow == "johns father bar present") {
    const auto* father = OnHead<FatherAtBar>(StoryId::JohnsFather);
    return father && father->tappedFatherOnce;
  }
  return true;
}

bool QVHighlightModel::AreFireEscapesAligned() { return StairIsWhole(kFloorCount - 1); }

void QVHighlightModel::SetAnimationState(std::string_view stateName, bool toState) {
  if (alertAnimationAnimator) alertAnimationAnimator->SetBool(stateName, toState);
}

void QVHighlightModel::HackAfterDelay(float delay) {
  After(delay, [this] { ShowOutline(false); });
}

void QVHighlightModel::ShowOutline(bool show) {
  if (outlineNew) outlineNew->enabled = show;
}

void QVAnimateTargetCylinder::Started() {
  // Show switches the target on and starts the cylinder straight after, so this may run when it is
  // already bouncing and must not flatten it.
  if (_animating) return;
  Flatten();
  StopLineParticles();
}

void QVAnimateTargetCylinder::AnimateCylinder(bool animate) {
  if (!animate) {
    Stop();
    return Flatten();
  }
  if (_animating) return;
  _animating = true;
  if (outlineNew) outlineNew->enabled = true;
  After(0, [this] { ShowLines(_animating); });
  // A shrink begun by HideCylinder may still be running and would pull against the bounce.
  tween::Cancel(*cylinderWalls);
  Bounce(true);
}

void QVAnimateTargetCylinder::HideCylinder() {
  const bool wasAnimating = _animating;
  Stop();
  if (!wasAnimating) return Flatten();
  tween::ScaleY(*cylinderWalls, 0, kHideDuration).With(Ease::InOutSine);
}

// Each end starts the opposite stroke, so the walls swing between the two heights until Stop
// cancels the tween.
void QVAnimateTargetCylinder::Bounce(bool up) {
  tween::ScaleY(*cylinderWalls, up ? verticalEnd : verticalStart, bounceDuration)
      .With(Ease::InOutSine)
      .Then([this, up] { Bounce(!up); });
}

void QVAnimateTargetCylinder::Stop() {
  _animating = false;
  if (outlineNew) outlineNew->enabled = false;
  StopLineParticles();
  tween::Cancel(*cylinderWalls);
}

void QVAnimateTargetCylinder::Flatten() { cylinderWalls->SetLocalScale({1, 0, 1}); }

void QVAnimateTargetCylinder::ShowLines(bool show) {
  for (Object* particles : particlesForLines) particles->SetActive(show);
}

void QVOutlineModel::OutlineObject() {
  if (outlineThisObject) return;
  outlineThisObject = true;
  OutlineObjectNow();
}

void QVOutlineModel::OutlineObjectNow() {
  auto* outline = GetObject().Get<Outline>();
  if (!outline || !outlineThisObject) return;
  if (auto* renderer = GetObject().Get<Renderer>()) renderer->enabled = false;
  GetObject().SetActive(true);
  outline->enabled = true;
}

void QVOutlineModel::UnOutlineObject() {
  auto* outline = GetObject().Get<Outline>();
  if (!outline || !outlineThisObject) return;
  outlineThisObject = false;
  outline->enabled = false;
  GetObject().SetActive(false);
}

}  // namespace ondrevo
