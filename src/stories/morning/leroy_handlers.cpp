/*
 * Plays the scene behind one Leroy tap and answers the taps that lead elsewhere. PlayScene runs
 * once the camera move of the shared handler is over, and ends in a reveal that carries the story
 * on. Indoors, a tap either advances through ArrowHandler or sets off pointing and a head gesture.
 * The ladder only flips between two heights.
 */
#include "stories/morning/leroy_handlers.h"

#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "photos/camera_sway.h"
#include "stories/morning/balcony_doors.h"
#include "stories/morning/leroy_dennis_story.h"

namespace ondrevo {
namespace {

/// The photograph can be taken once the scene has come to its end.
constexpr float kSceneLength = 14;
constexpr float kCloseUpAt = 11;
// Starting at 11 and lasting 3, the close-up arrives at 14, just as the pause of kSceneLength runs
// out.
constexpr float kCloseUpSeconds = 3;

}  // namespace

void QVLeroyWindowTapped::PlayScene() {
  if (!Stories().debugSkipAnimations) {
    leroyStartAnimation->enabled = true;
    leroyStartAnimation->Play("Scene", 0);
  }
  After(0, [this] {
    leroyBonkBalconyDoorPast->StartDoorBonking();
    Stories().anAnimationIsPlaying = true;
    PauseBeforePhoto(kSceneLength);
    After(kCloseUpAt, [this] {
      if (auto* sway = photoCameraObject->Get<QVCameraSway>()) sway->enabled = false;
      tween::MoveLocal(*photoCameraObject, photoCameraCloseUp, kCloseUpSeconds).With(Ease::InOutSine);
    });
    RevealSecondHalf("1-0-0", StoryId::Leroy, QuestionMark::No);
  });
}

void QVLeroyInsidePastTapped::Tapped(bool tappedFromArrow) {
  if (Step() == LeroyStep::Inside) return ArrowHandler::Tapped(tappedFromArrow);
  if (IsReacting()) return;
  if (!leroyMomPointAnimation->IsPlaying()) leroyMomPointAnimation->Play();
  React();
}

void QVLeroyLadderTapped::Tapped() {
  ladderDown = !ladderDown;
  // A second tap during the move drops the first, so two tweens never pull at the same height.
  tween::Cancel(*ladderObject);
  tween::MoveLocalY(*ladderObject, ladderDown ? 1 : 2.7F, 1).With(Ease::InCirc);
}

}  // namespace ondrevo
