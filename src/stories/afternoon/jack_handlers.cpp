/*
 * Plays the scenes that taps start in Jack's puzzle. The window, plane, dance and girlfriend
 * handlers each reveal one half of a photograph at once, while the shelf handlers share a scene
 * that dissolves objects, sets the stroking hand going and reveals its half afterwards. The
 * stroking repeats by itself until the story's end script stops it. The old man and the radio
 * answer with head shakes, and the old man also takes the finished story to its last step.
 */
#include "stories/afternoon/jack_handlers.h"

#include "engine/time/tween.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "stories/afternoon/jack_story.h"

namespace ondrevo {
namespace {

constexpr float kDissolveSeconds = 2;
constexpr float kStrokeAngle = 30;
constexpr Vec3 kStrokeAxis{0, 1, 0};

/// The shelf is watched from its own side of the corner, however the flat is turned into the present.
constexpr CameraTarget kShelfView{kJacksFloor, 9, 2, -20, 3, 70};

}  // namespace

void QVJackStrokePhoto::StartStrokingPhoto() {
  // A second start would set another loop turning the same hand.
  if (_stroking) return;
  _stroking = true;
  StrokePhotoNow();
}

// One round is two equal and opposite turns: with the default 6 seconds, 30 degrees out in 3 and
// back in the next 3. The end of the second turn calls this again, and the check of the flag ends
// the loop.
void QVJackStrokePhoto::StrokePhotoNow() {
  if (!_stroking) return;
  const float half = strokeTotalDuration / 2;
  tween::TurnLocal(*handGameObject, kStrokeAxis, kStrokeAngle, half).With(Ease::InOutSine);
  tween::TurnLocal(*handGameObject, kStrokeAxis, -kStrokeAngle, half).With(Ease::InOutSine).Delay(half).Then([this] {
    StrokePhotoNow();
  });
}

void QVJackStrokePhoto::StopStrokingPhoto() {
  if (!_stroking) return;
  _stroking = false;
  tween::Cancel(*handGameObject);
}

void QVJackWindowTapped::PlayScene() { RevealSecondHalf("8-0-1", StoryId::Jack, QuestionMark::No); }

void QVJackRedPlanePastTapped::PlayScene() { RevealFirstHalf("8-1-0", StoryId::Jack); }

void QVJackDancingPastTapped::PlayScene() { RevealFirstHalf("8-2-0", StoryId::Jack); }

void QVJackGirlfriendPastTapped::PlayScene() { RevealFirstHalf("8-3-0", StoryId::Jack); }

ShelfPhotoHandler::ShelfPhotoHandler(Refusal refusal, std::string photo, int dressing)
    : AdvancingHandler(StoryId::Jack, refusal), _photo(std::move(photo)), _dressing(dressing) {
  cameraTarget = kShelfView;
}

void ShelfPhotoHandler::PlayScene() {
  for (QVHideObjectWithEffect* hide : hides) hide->HideObject(kDissolveSeconds);
  for (QVShowObjectWithEffect* show : shows) show->ShowObject(kDissolveSeconds);
  jackStrokePhoto->StartStrokingPhoto();
  BeforeReveal();
  // The reveal waits for the same 2 seconds that the dissolves take, so the objects have changed
  // over before the book comes up.
  After(kDissolveSeconds, [this] {
    if (_dressing != kNone) DressBehindTheBook(StoryId::Jack, _dressing);
    if (_dressing == JackStep::Done) Game().dontSaveRightNow = true;
    RevealSecondHalf(_photo, StoryId::Jack, QuestionMark::Yes);
  });
}

QVJackPhoto1PresentTapped::QVJackPhoto1PresentTapped()
    : ShelfPhotoHandler(Refusal::Silent, "8-1-1", JackStep::BrokenRadio) {}

QVJackPhoto2PresentTapped::QVJackPhoto2PresentTapped() : ShelfPhotoHandler(Refusal::Silent, "8-2-1", kNone) {}

QVJackPhoto3PresentTapped::QVJackPhoto3PresentTapped() : ShelfPhotoHandler(Refusal::Click, "8-3-1", JackStep::Done) {}

// The sway lasts until the story enters JackStep::Done, where QVStory8OnStart clears the flag and
// stops it.
void QVJackPhoto3PresentTapped::BeforeReveal() {
  jackGirlfriendSway->shouldSway = true;
  jackGirlfriendSway->SwayJackGirlfriend();
}

void QVJackInsidePresentTapped::Tapped() {
  if (Step() == JackStep::Done) {
    SetState(State::IgnoreMe);
    PlaySound(kAcceptSound);
    SetStep(StoryId::Jack, JackStep::Over);
    return;
  }
  // Taken before React(), which can change the answer. Kim joins in only if this very tap set off
  // the reaction, not if one was already running.
  const bool kimToo = Step() == JackStep::ThirdPhotograph && !IsReacting();
  React();
  if (kimToo && IsReacting()) shakeHeadAnimationKim7->ShakeHeadWithSFX(true);
}

void QVJackRadioInsidePastTapped::Tapped() {
  PlaySound(kFailSound);
  _sign.Show(*this, *shakeObject, jackRadioBrokenIcon);
  // The sound and the sign answer every tap, but the heads start again only after Jack's own shake
  // has run its length.
  if (_shakingHead) return;
  _shakingHead = true;
  jackShakeHead->ShakeHeadWithSFX(true);
  jackMomShakeHead->ShakeHeadWithSFX(true);
  After(jackShakeHead->shakeTotalDuration, [this] { _shakingHead = false; });
}

}  // namespace ondrevo
