#pragma once

#include "stories/story_handler.h"

/// John's father, who drinks alone at the bar.
namespace ondrevo {

struct QVJohnFatherDropHeadForBarPhoto;

/// First his photograph, then he gets up and goes outside. Taps on him count only while the bar is in the present.
class QVJohnFatherAtBarTapped final : public StoryHandler, public FlaggedTapHandler, public FatherAtBar {
 public:
  QVJohnFatherAtBarTapped() : StoryHandler(StoryId::JohnsFather) {}

  Link<QVJohnFatherDropHeadForBarPhoto> johnFatherDropHeadForBarPhoto;

  void Tapped(bool tappedFromArrow) override;

 private:
  bool _tappedFatherTwice = false;
};

/// Outside the bar, waiting for his son.
class QVJohnFatherOutsideTapped final : public StoryHandler, public TapHandler {
 public:
  QVJohnFatherOutsideTapped() : StoryHandler(StoryId::JohnsFather) {}

  void Tapped() override;
};

struct QVJohnFatherPresentDoneTapped final : Reacting<StoryId::JohnsFather> {};

/// His parents' flat seen from the father's side, a twin of the boy's window that no tap of this scene reaches: the
/// camera flies in while they argue, and the photograph of the quarrel follows.
class QVJohnFatherWindowTapped final : public AdvancingHandler {
 public:
  QVJohnFatherWindowTapped() : AdvancingHandler(StoryId::JohnsFather, Refusal::Click) {}

  /// Each may be left out, and then the scene plays without it.
  Animator* johnFatherMomArguingAnimation = nullptr;
  /// Has the trigger and the state "CameraMoveToJohnFatherPast".
  Animator* cameraAnimation = nullptr;
  Object* cameraForAnimationsHolder = nullptr;
  Object* cameraForAnimations = nullptr;

 private:
  void PlayScene() override;
  void FlyIn();
};

/// The father indoors in the past, with nothing to give; no tap of this scene reaches him either.
struct QVJohnFatherInsidePastTapped final : Reacting<StoryId::JohnsFather> {};

}  // namespace ondrevo
