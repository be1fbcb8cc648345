/*
 * Opens and closes the two sides of a flat by sliding a dissolve cut through their renderers. A
 * tap flips the side's flag, starts its animation and holds the game state until the time is up,
 * while SetLookInStatusTo flips the flags without the hold. Both end in Animate, which reads the
 * flag and so needs it set beforehand. Each side counts its animations, and callbacks of an
 * overtaken one leave the mask alone.
 */
#include "controls/look_inside_controller.h"

#include "controls/block_manager.h"
#include "core/game.h"
#include "engine/render/renderer.h"
#include "engine/scene/collider.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

constexpr PropertyName kMaskOffset = "_DissolveMaskOffset";
constexpr PropertyName kMaskInvert = "_DissolveMaskInvert";
constexpr PropertyName kMaskAxis = "_DissolveMaskAxis";
constexpr float kArrowScale = 0.1F;
constexpr float kArrowSeconds = 0.25F;

/// At this step Jack's past window is something to tap, so it must not dissolve with the wall.
constexpr int kJackWindowStep = 3;
constexpr int kJackWindowRenderer = 11;

}  // namespace

// The first renderer's mask stands for the whole side, since closing writes these values to that
// side's other renderers too.
void QVLookInsideController::Started() {
  UpdateLookInButtons();
  for (const bool isPast : {true, false}) {
    if (Renderers(isPast).empty()) continue;
    const Material& material = Renderers(isPast).front()->material;
    _sides[isPast].restingMask = {material.GetFloat(kMaskOffset), material.GetFloat(kMaskInvert),
                                  material.GetFloat(kMaskAxis)};
  }
}

const std::vector<Renderer*>& QVLookInsideController::Renderers(bool isPast) const {
  return isPast ? renderersToShowHidePast : renderersToShowHidePresent;
}

void QVLookInsideController::Tapped(bool isPast) {
  // One busy flag serves both sides, so a tap on either is dropped while a hold lasts.
  if (_busyAnimating || !CanLookIn(isPast)) return;
  Blocks().TurnOffAllLookInControllersExceptNamed(appartmentName);
  // Flipped before Animate and HoldGame, because Duration depends on it: with the defaults,
  // opening takes 1 second and closing 0.5.
  _sides[isPast].open = !IsOpen(isPast);
  PlaySound(kClickSound);
  PlaySound(IsOpen(isPast) ? "LookInOpenSFX" : "LookInCloseSFX");
  Animate(isPast, true);
  HoldGame(Duration(isPast));
}

void QVLookInsideController::HoldGame(float seconds) {
  QVGameManager& game = Game();
  _gameStateToRemember = game.gameState == State::LookInTutorial ? State::InGame : game.gameState;
  _busyAnimating = true;
  game.gameState = State::IgnoreMe;
  game.lookInActiveRightNow = true;

  // A tutorial may take the state over, at once or just before the end. It is then no longer ours to give back.
  After(0, [this] {
    // Once emptied, the memory stays empty until the next hold, so the later callback restores
    // nothing even if the state is IgnoreMe again by then.
    if (Game().gameState != State::IgnoreMe) _gameStateToRemember.reset();
  });
  After(seconds, [this] {
    if (_gameStateToRemember && Game().gameState == State::IgnoreMe) Game().gameState = *_gameStateToRemember;
    Game().lookInActiveRightNow = false;
    _busyAnimating = false;
  });
}

void QVLookInsideController::SetLookInStatusTo(bool shouldILookIn) {
  for (const bool isPast : {true, false}) {
    // A side that a step has since locked must still be able to close.
    if (IsOpen(isPast) == shouldILookIn || (shouldILookIn && !CanLookIn(isPast))) continue;
    _sides[isPast].open = shouldILookIn;
    Animate(isPast, true);
  }
}

void QVLookInsideController::Animate(bool isPast, bool animate) {
  const bool open = IsOpen(isPast);
  // If a closing starts as number 2 while opening number 1 still runs, number 1 finds 2 in the
  // counter and no longer touches the mask.
  const int animation = ++_sides[isPast].animation;
  const auto isCurrent = [this, isPast, animation] { return _sides[isPast].animation == animation; };
  const auto cutAt = [this, isPast, isCurrent](float height) {
    if (isCurrent()) SetMask(isPast, {.offset = height, .invert = -1, .axis = 1});
  };

  const float from = open ? animationTopY : animationBottomY;
  const float to = open ? animationBottomY : animationTopY;
  // Puts the cut in place at the top without waiting for the tween's first step, as the resting
  // mask may have another direction or axis.
  if (open) cutAt(from);
  tween::Value(GetObject(), from, to, animate ? Duration(isPast) : 0, cutAt)
      .With(Ease::OutSine)
      .Then([this, isPast, open, isCurrent] {
        // A closed side gets its resting mask back, while an open one keeps the cut at
        // animationBottomY.
        if (!open && isCurrent()) SetMask(isPast, _sides[isPast].restingMask);
      });
  for (Object* arrow : isPast ? pastLookInArrows : presentLookInArrows) {
    tween::ScaleZ(*arrow, open ? -kArrowScale : kArrowScale, animate ? kArrowSeconds : 0);
  }
  // Takes effect at once rather than when the tween ends, and covers the colliders of both sides
  // whichever one moved.
  UpdateVisibilityOfColliders(!open);
}

void QVLookInsideController::SetMask(bool isPast, const Mask& mask) {
  const std::vector<Renderer*>& renderers = Renderers(isPast);
  for (int i = 0; i < int(renderers.size()); ++i) {
    if (!(isPast ? ReturnPastDoItForExceptions(i) : ReturnPresentDoItForExceptions(i))) continue;
    renderers[i]
        ->material.SetFloat(kMaskOffset, mask.offset)
        .SetFloat(kMaskInvert, mask.invert)
        .SetFloat(kMaskAxis, mask.axis);
  }
}

bool QVLookInsideController::ReturnPastDoItForExceptions(int rendererIndex) const {
  // The index is a position in renderersToShowHidePast, so reordering that list moves the
  // exception to another renderer.
  return rendererIndex != kJackWindowRenderer || appartmentName != "jack" || StepOf(StoryId::Jack) != kJackWindowStep;
}

// The two flags are plain fields, so a change to them reaches the buttons only when this runs
// again.
void QVLookInsideController::UpdateLookInButtons() {
  if (pastLookInButton) pastLookInButton->SetActive(canLookInPast);
  if (presentLookInButton) presentLookInButton->SetActive(canLookInPresent);
}

void QVLookInsideController::UpdateVisibilityOfColliders(bool turnOn) {
  for (Collider* collider : meshCollidersToShowHidePast) collider->enabled = turnOn;
  for (Collider* collider : meshCollidersToShowHidePresent) collider->enabled = turnOn;
}

}  // namespace ondrevo
