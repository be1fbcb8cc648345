/*
 * Answers taps on Julie and her mother, in the past and in the present. Young Julie and the window
 * of the present flat reveal photograph halves and latch, so that a scene is not started twice.
 * The mother and the two outside play gestures instead, mostly by looking up the reaction for a
 * step and holding a flag while the gesture lasts.
 */
#include "stories/afternoon/julie_handlers.h"

#include "engine/time/tween.h"
#include "scenery/gestures.h"
#include "stories/afternoon/julie_kim_story.h"

namespace ondrevo {
namespace {

constexpr CameraTarget kJuliesFlat{kJuliesFloor, 6, 0, 0, 1, 90};
constexpr float kWalkDelay = 3;

/// The gesture that a reaction of this step makes, and how long it takes.
float Gesture(const Reaction& reaction) {
  // A nod wins if a reaction has both animations. With neither, the length is 0 and the caller's
  // flag is released without a wait.
  if (reaction.nodHeadAnimation) {
    reaction.nodHeadAnimation->NodHeadWithSFX(false);
    return reaction.nodHeadAnimation->nodTotalDuration;
  }
  if (reaction.shakeHeadAnimation) {
    reaction.shakeHeadAnimation->ShakeHeadWithSFX(false);
    return reaction.shakeHeadAnimation->shakeTotalDuration;
  }
  return 0;
}

}  // namespace

void QVJulieYoungTapped::Tapped() {
  const int step = Step();
  if (step > JulieStep::AfterFight) {
    // Asked before React(), which may itself begin a reaction and so silence the click.
    if (!IsReacting()) PlaySound(kClickSound);
    React();
    return;
  }
  if (HasBeenTapped()) {
    PlaySound(kClickSound);
    return;
  }
  // Both stories must be free to advance. The check comes before the latch, so a tap refused here
  // can be tried again later.
  if (!CanAdvance(StoryId::Julie) || !CanAdvance(StoryId::Kim)) return;
  Latch();
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  // The reveal waits for the camera's move. It uses the step as it was at the tap: Playing gives
  // "3-0-0", a later one up to AfterFight "3-1-0".
  After(cameraTarget.Move(), [this, step] {
    After(0, [step] {
      if (step == JulieStep::Playing) {
        RevealFirstHalf("3-0-0", StoryId::Julie);
      } else {
        RevealFirstHalf("3-1-0", StoryId::Julie);
      }
    });
  });
}

void QVJulieWindowPresentTapped::SendHome() {
  julieObject->SetLocalPosition(julieObjectHome);
  julieMomObject->SetLocalPosition(julieMomObjectHome);
}

void QVJulieWindowPresentTapped::Tapped() {
  if (HasBeenTapped()) return;
  Latch();
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  WatchFrom(kJuliesFlat, [this] {
    PauseBeforePhoto(2);
    // The walk is only scheduled here, and the reveal below is called without waiting for it. With
    // the default duration of 2, the two set off after 3 seconds and arrive after 5.
    After(kWalkDelay, [this] {
      tween::MoveLocal(*julieObject, julieObjectTarget, julieMomMoveDuration).With(Ease::OutSine);
      tween::MoveLocal(*julieMomObject, julieMomObjectTarget, julieMomMoveDuration).With(Ease::OutSine);
    });
    RevealSecondHalf("3-0-1", StoryId::Julie, QuestionMark::Yes);
  });
}

void QVJulieMomInsidePastTapped::Tapped() {
  if (_busy) return;
  PlaySound(kClickSound);
  _busy = true;
  const auto release = [this] { _busy = false; };
  if (const auto found = reactions.find(Step()); found != reactions.end()) After(Gesture(found->second), release);
  // However long the gesture, she is free again after the length of her first head shake.
  if (const auto first = reactions.find(JulieStep::AfterFight); first != reactions.end()) {
    After(first->second.shakeHeadAnimation ? first->second.shakeHeadAnimation->shakeTotalDuration : 0, release);
  } else {
    // With no entry for AfterFight there is no head shake to time, so she is free again before
    // this returns.
    release();
  }
}

void QVJulieMomInsidePresentTapped::Tapped() {
  const auto found = reactions.find(JulieStep::Computer);
  // Checked before the click, so at other steps or during a gesture a tap is silent.
  if (Step() != JulieStep::Computer || _busy || found == reactions.end()) return;
  PlaySound(kClickSound);
  _busy = true;
  After(Gesture(found->second), [this] { _busy = false; });
}

void JulieOutsideHandler::Tapped() {
  if (_click == Click::Always) PlaySound(kClickSound);
  const int step = Step();
  if (step == JulieStep::Done) return React();
  if (step != JulieStep::Outside || _pointing || IsReacting()) return;
  _pointing = true;
  float duration = 0;
  // Pointing takes precedence over the step's own reaction, which plays only while young Julie is
  // out of view.
  if (CanWeSeeYoungJulie()) {
    pointArmAnimation5->PointArm();
    duration = pointArmAnimation5->pointTotalDuration;
  } else if (const auto found = reactions.find(step); found != reactions.end()) {
    duration = Gesture(found->second);
  }
  After(duration, [this] { _pointing = false; });
}

}  // namespace ondrevo
