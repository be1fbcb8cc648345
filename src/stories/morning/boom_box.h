#pragma once

#include "stories/devices/refusal_sign.h"
#include "stories/morning/leroy_dennis_story.h"
#include "stories/story_handler.h"

namespace ondrevo {

class QVShakeObject;
class QVSmallPowerBoxManager;

/// Leroy's boom box on his balcony. It plays while the yellow power box is on and its cable joins the one from that
/// box, and it plays on when the floors move apart again.
class QVLeroyBoomBoxTapped final : public Component, public TapHandler {
 public:
  /// The notes and the beat of the step at which he waits on the balcony, and of the two times once he has met
  /// Dennis.
  Link<Object> leroyBoomBoxIndex2Particles;
  Link<Animator> leroyBoomBoxIndex2Animator;
  Link<Object> leroyBoomBoxIndex3PastParticles;
  Link<Animator> leroyBoomBoxIndex3PastAnimator;
  Link<Object> leroyBoomBoxIndex3PresentParticles;
  Link<Animator> leroyBoomBoxIndex3PresentAnimator;
  Link<QVLeroyBoomBoxManager> leroyBoomBoxManager;
  Link<QVSmallPowerBoxManager> floor1PowerBoxManager;
  Object* leroyBoomBoxNoPowerIcon = nullptr;
  Link<QVShakeObject> shakeObject;

  void Tapped() override;
  bool HasPower() const;

 private:
  void ShowTheMusic(bool on) const;

  bool _boomBoxIsOn = false;
  bool _boomBoxHasEverBeenOn = false;
  RefusalSign _noPower;
};

/// Leroy on his balcony in the past: lounging until the music starts, then on his feet for good.
class QVLeroyPastBalconyStateManager final : public Component {
 public:
  bool isStandingUp = false;
  Link<Object> leroySittingObject;
  Link<Object> leroyStandingObject;
  Link<Object> leroyStandingColliderObject;
  Link<Object> leroySittingColliderObject;
  Link<QVLeroyBoomBoxManager> leroyBoomBoxManager;
  /// He dances while it is enabled.
  Link<Animator> leroyOutsideIdleAnimator2;

  void StandLeroyUp();
  void UpdateLeroyPastBalcony();

 private:
  void Created() override;
};

/// Leroy standing on his balcony.
class QVLeroyBalconyTapped final : public Component, public TapHandler {
 public:
  Link<Animator> leroyOutsideIdleAnimator2;
  Link<QVShakeHeadAnimation> shakeHeadAnimation;
  Link<QVLeroyBoomBoxManager> leroyBoomBoxManager;

  void Tapped() override;

 private:
  bool _shakingHead = false;
};

/// Leroy lounging on his balcony, who wants his music.
class QVLeroyLyingDownTapped final : public Component, public TapHandler {
 public:
  Link<Animator> leroyCouchIdleAnimator;
  Link<QVShakeHeadAnimation> shakeHeadAnimation;
  Link<QVLeroyBoomBoxManager> leroyBoomBoxManager;
  Object* leroyCouchNoMusicIcon = nullptr;
  Link<QVShakeObject> shakeObject;

  void Tapped() override;

 private:
  void Created() override;

  bool _shakingHead = false;
  RefusalSign _noMusic;
};

/// Dennis on his balcony in the past: bored, or jamming while Leroy's music reaches him from straight below.
class QVDennisPastBalconyStateManager final : public Component, public FloorTurnWatcher {
 public:
  Link<Animator> dennisIdleAnimator;
  Link<QVLeroyBoomBoxManager> leroyBoomBoxManager;

  void UpdateDennisPastBalcony();
  void FloorsTurned() override { UpdateDennisPastBalcony(); }
};

/// Dennis on his balcony: once both boys are out, the music plays and Leroy is up, the two of them meet.
class QVDennisBalconyTapped final : public StoryHandler, public TapHandler {
 public:
  QVDennisBalconyTapped() : StoryHandler(StoryId::Dennis) {}

  Link<Animator> dennisIdleAnimator;
  Link<QVShakeHeadAnimation> shakeHeadAnimation;

  void Tapped() override;

 private:
  void Meet();

  bool _shakingHead = false;
};

}  // namespace ondrevo
