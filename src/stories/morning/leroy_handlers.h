#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

class AnimationPlayer;
struct QVLeroyBonkBalconyDoorPast;

/// Leroy's kitchen window in the past: his mother switches his music off and sends him to his room.
class QVLeroyWindowTapped final : public AdvancingHandler {
 public:
  QVLeroyWindowTapped() : AdvancingHandler(StoryId::Leroy, Refusal::Click) {}

  Link<Animator> leroyStartAnimation;
  Link<QVLeroyBonkBalconyDoorPast> leroyBonkBalconyDoorPast;
  /// The camera of the photograph, which moves in on him while the scene ends.
  Link<Object> photoCameraObject;
  Vec3 photoCameraCloseUp{0};

 private:
  void PlayScene() override;
};

/// Leroy indoors in the past: sent out onto the balcony at the step for it, and his mother points him there at others.
class QVLeroyInsidePastTapped final : public ArrowHandler {
 public:
  QVLeroyInsidePastTapped() : ArrowHandler(StoryId::Leroy) {}

  Link<AnimationPlayer> leroyMomPointAnimation;

  void Tapped(bool tappedFromArrow) override;
};

/// The ladder on Leroy's balcony today, which he hooks up out of the way or lets down again.
class QVLeroyLadderTapped final : public Component, public TapHandler {
 public:
  bool ladderDown = true;
  Link<Object> ladderObject;

  void Tapped() override;
};

struct QVLeroyMotherInsidePastTapped final : Reacting<StoryId::Leroy, Click::UnlessBusy> {};
struct QVLeroyOutsidePresentTapped final : Reacting<StoryId::Leroy, Click::UnlessBusy> {};
struct QVLeroyPastDoneTapped final : Reacting<StoryId::Leroy, Click::UnlessBusy> {};
struct QVLeroyPresentDoneTapped final : Reacting<StoryId::Leroy, Click::UnlessBusy> {};

}  // namespace ondrevo
