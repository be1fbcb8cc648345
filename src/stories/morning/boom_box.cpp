/*
 * Turns taps on the boom box into music and lets the two boys on their balconies react to it. The
 * boom box writes its on/off state into the shared QVLeroyBoomBoxManager, where the handlers and
 * state managers of Leroy and Dennis read it to choose an animation, so it must be written before
 * they are told to update. A tap that gets a head shake stops the idle animator for its length,
 * and a flag keeps a second shake from starting until a timer clears it.
 */
#include "stories/morning/boom_box.h"

#include <utility>

#include "controls/interaction_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/collider.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "scenery/gestures.h"
#include "stories/devices/power_boxes.h"

namespace ondrevo {
namespace {

constexpr float kStandUpSeconds = 2;

bool IsOn(const Link<QVLeroyBoomBoxManager>& manager) { return manager->leroyBoomBoxIsOn; }

void ShowIf(const Link<Object>& particles, const Link<Animator>& animator, bool on) {
  particles->SetActive(on);
  animator->enabled = on;
}

}  // namespace

bool QVLeroyBoomBoxTapped::HasPower() const { return floor1PowerBoxManager->isTurnedOn && IsBoomBoxCableJoined(); }

void QVLeroyBoomBoxTapped::Tapped() {
  // Switching off is tested first, so it works without power; HasPower matters just at the moment
  // of switching on.
  if (_boomBoxIsOn) {
    _boomBoxIsOn = false;
  } else if (HasPower()) {
    _boomBoxIsOn = true;
    // The exchange returns the old value, so the accept sound belongs to the first switch-on and
    // later ones skip it.
    if (!std::exchange(_boomBoxHasEverBeenOn, true)) PlaySound(kAcceptSound);
  } else {
    PlaySound(kFailSound);
    _noPower.Show(*this, *shakeObject, leroyBoomBoxNoPowerIcon);
  }
  // Published before the calls below, since both Update methods read the manager's flag and not
  // _boomBoxIsOn.
  leroyBoomBoxManager->leroyBoomBoxIsOn = _boomBoxIsOn;
  ShowTheMusic(_boomBoxIsOn);

  if (StepOf(StoryId::Leroy) == LeroyStep::Balcony) {
    auto& leroy = *OnHead<QVLeroyPastBalconyStateManager>(StoryId::Leroy);
    // The first music at this step gets him up; after that isStandingUp is set and a tap starts or
    // stops his dance.
    if (_boomBoxIsOn && !leroy.isStandingUp) {
      leroy.StandLeroyUp();
    } else {
      leroy.UpdateLeroyPastBalcony();
    }
  }
  if (StepOf(StoryId::Dennis) == DennisStep::Balcony) {
    OnHead<QVDennisPastBalconyStateManager>(StoryId::Dennis)->UpdateDennisPastBalcony();
  }
}

void QVLeroyBoomBoxTapped::ShowTheMusic(bool on) const {
  const int step = StepOf(StoryId::Leroy);
  const bool waiting = step == LeroyStep::Balcony;
  const bool met = step == LeroyStep::Done;
  // At Balcony the index 2 pair follows the switch and the index 3 pairs are left alone; at Done
  // it is the other way round. At other steps all three pairs are turned off, even while the box
  // is on.
  if (!met) ShowIf(leroyBoomBoxIndex2Particles, leroyBoomBoxIndex2Animator, on && waiting);
  if (!waiting) {
    ShowIf(leroyBoomBoxIndex3PastParticles, leroyBoomBoxIndex3PastAnimator, on && met);
    ShowIf(leroyBoomBoxIndex3PresentParticles, leroyBoomBoxIndex3PresentAnimator, on && met);
  }
}

void QVLeroyPastBalconyStateManager::Created() {
  leroyOutsideIdleAnimator2->enabled = false;
  // Its collider rather than its object, so that its outline is known as the scene is created.
  leroyStandingColliderObject->Get<Collider>()->enabled = false;
}

void QVLeroyPastBalconyStateManager::StandLeroyUp() {
  // The HUD stays as it is, for so short a change.
  Game().gameState = State::IgnoreMe;
  isStandingUp = true;
  leroyStandingObject->SetActive(true);
  leroySittingObject->Get<QVHideObjectWithEffect>()->HideObject(kStandUpSeconds);
  leroyStandingObject->Get<QVShowObjectWithEffect>()->ShowObject(kStandUpSeconds);
  // With its hint icon.
  leroySittingColliderObject->SetActive(false);
  leroyStandingColliderObject->Get<Collider>()->enabled = true;
  // His dance waits for both fades to end, and the update then reads the flag afresh.
  After(kStandUpSeconds, [this] {
    UpdateLeroyPastBalcony();
    Game().gameState = State::InGame;
  });
}

void QVLeroyPastBalconyStateManager::UpdateLeroyPastBalcony() {
  if (isStandingUp) leroyOutsideIdleAnimator2->enabled = IsOn(leroyBoomBoxManager);
}

void QVLeroyBalconyTapped::Tapped() {
  PlaySound(kClickSound);
  if (std::exchange(_shakingHead, true)) return;
  leroyOutsideIdleAnimator2->enabled = false;
  shakeHeadAnimation->ShakeHeadWithSFX(true);
  After(shakeHeadAnimation->shakeTotalDuration, [this] {
    // Read again rather than restored, because the music may have been switched during the shake.
    leroyOutsideIdleAnimator2->enabled = IsOn(leroyBoomBoxManager);
    _shakingHead = false;
  });
}

void QVLeroyLyingDownTapped::Created() { leroyCouchNoMusicIcon->SetActive(false); }

void QVLeroyLyingDownTapped::Tapped() {
  PlaySound(kClickSound);
  // The order matters: with the music on, the test stops before the exchange. Swapped,
  // _shakingHead would be set with no timer started to clear it.
  if (IsOn(leroyBoomBoxManager) || std::exchange(_shakingHead, true)) return;
  const bool wasPlaying = std::exchange(leroyCouchIdleAnimator->enabled, false);
  shakeHeadAnimation->ShakeHeadWithSFX(true);
  _noMusic.Show(*this, *shakeObject, leroyCouchNoMusicIcon);
  After(shakeHeadAnimation->shakeTotalDuration, [this, wasPlaying] {
    if (wasPlaying) leroyCouchIdleAnimator->enabled = true;
    _shakingHead = false;
  });
}

void QVDennisPastBalconyStateManager::UpdateDennisPastBalcony() {
  // Both the music and the alignment must hold, and either can change alone, so this runs after a
  // boom box tap and after the floors turn.
  dennisIdleAnimator->Play(IsOn(leroyBoomBoxManager) && AreLeroyAndDennisAligned() ? "Jammin" : "Bored");
}

void QVDennisBalconyTapped::Tapped() {
  if (HasBeenTapped()) return;
  if (Accept()) return Meet();
  if (std::exchange(_shakingHead, true)) return;
  dennisIdleAnimator->enabled = false;
  shakeHeadAnimation->ShakeHeadWithSFX(true);
  After(shakeHeadAnimation->shakeTotalDuration, [this] {
    dennisIdleAnimator->enabled = true;
    _shakingHead = false;
  });
}

void QVDennisBalconyTapped::Meet() {
  Game().dontSaveRightNow = true;
  PlaySound(kAcceptSound);
  // The camera goes by Leroy's floor, since the meeting is watched from his balcony.
  After(cameraTarget.Move(), [this] {
    Stories().anAnimationIsPlaying = true;
    Stories().justFinishedLeroyDennis = true;
    // Both stories advance before either is updated, so neither update finds the other boy a step
    // behind.
    Interactions().AdvanceStoryWithIndex(StoryId::Leroy);
    Interactions().AdvanceStoryWithIndex(StoryId::Dennis);
    {
      const UpdateBracket together;
      Stories().UpdateStoryWithStoryId(StoryId::Leroy);
      Stories().UpdateStoryWithStoryId(StoryId::Dennis);
    }
    Game().SaveGameJSON();
    After(UnlessFastForward(1), [] {
      QVPhotoWallManager::instance->UnlockPhotoWithName("1-1-1");
      RevealFirstHalf("1-1-0", kNone);
    });
  });
}

}  // namespace ondrevo
