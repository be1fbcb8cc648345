/*
 * Plays the dog's bark and, once in May's story, lets that bark turn the couple's heads and bring
 * the view back to the main camera. A tap always goes through Bark() if it is accepted, and the
 * story part is laid on top with timers that start at the same moment. Two flags keep these apart:
 * one blocks taps during a bark, the other lets the couple be startled a single time.
 */
#include "stories/afternoon/may_dog.h"

#include "controls/camera_switcher.h"
#include "controls/highlight_model.h"
#include "controls/interaction_manager.h"
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "stories/afternoon/may_story.h"

namespace ondrevo {
namespace {

constexpr float kBarkSeconds = 3;
constexpr float kTurnSeconds = 1;

}  // namespace

void QVStory9DogTapped::Created() {
  barkIcon->SetActive(false);
  // The necks' rest poses are kept here, since the startled turn is added to them and not to the
  // pose of the moment.
  _startingBastardNeckRotation = bastardNeckObject->LocalEuler();
  _startingHussyNeckRotation = hussyNeckObject->LocalEuler();
}

void QVStory9DogTapped::RemoveDogOutline() { dogHighlightModel->TurnOffOutlineNow(); }

void QVStory9DogTapped::Tapped() {
  if (_isBarking || !IsTheDogActive()) return;
  Bark();
  if (_haveMovedCouple || StepOf(StoryId::May) != MayStep::Dog) return;
  _haveMovedCouple = true;
  // The next step takes the state over, and would do so under whatever the player had opened meanwhile.
  SetState(State::IgnoreMe);
  After(kBarkSeconds, [this] { StartleTheCouple(); });
  // The heads start to turn at 3 seconds and take 1, so the story moves on at 4, when they have
  // finished.
  After(kBarkSeconds + kTurnSeconds, [] { Advance(StoryId::May); });
}

void QVStory9DogTapped::Bark() {
  const auto setBarking = [this](bool barking) {
    dogAnimator->SetBool("isSitting", !barking);
    dogAnimator->SetBool("isBarking", barking);
  };
  _isBarking = true;
  setBarking(true);
  // The icon shows from 1 to 1.5 seconds and from 2.75 to 3.25. The second showing outlasts the
  // block on taps at 3, but a new bark shows its own icon no sooner than 4, so the old timer
  // cannot hide it.
  for (const float shown : {1.0F, 2.75F}) {
    After(shown, [this] { barkIcon->SetActive(true); });
    After(shown + 0.5F, [this] { barkIcon->SetActive(false); });
  }
  for (const float delay : {1.0F, 2.5F}) Game().PlaySFXWithNameAfterDelay("Dog Bark", delay);
  After(2.5F, [setBarking] { setBarking(false); });
  After(kBarkSeconds, [this] { _isBarking = false; });
}

void QVStory9DogTapped::StartleTheCouple() {
  tween::RotateLocal(*bastardNeckObject, _startingBastardNeckRotation + Vec3(55, 0, 0), kTurnSeconds)
      .With(Ease::OutSine);
  tween::RotateLocal(*hussyNeckObject, _startingHussyNeckRotation + Vec3(40, 0, 0), kTurnSeconds).With(Ease::OutSine);
  // The rig is put in place before its camera is switched on, so the view does not open from the
  // old position.
  mainCameraObject->SetLocalPosition(cameraPosition).SetLocalEuler(cameraRotation);
  cameraControl->Get<QVCameraSwitcher>()->EnableMainCamera();
  Interactions().UpdateSecurityCameraPossession(false);
}

}  // namespace ondrevo
