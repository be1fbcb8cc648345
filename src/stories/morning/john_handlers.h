#pragma once

#include "stories/story_handler.h"

/// John and his mother, in their flat and in his bedroom.
namespace ondrevo {

class QVHideObjectWithEffect;
class QVShowObjectWithEffect;

/// The boy at the window while his parents fight: the father leaves.
class QVJohnWindowTapped final : public AdvancingHandler {
 public:
  QVJohnWindowTapped() : AdvancingHandler(StoryId::John, Refusal::Click) {}

  /// Has the state "Leave": the father breaks off, goes to the door, and turns to wave to the boy.
  Link<Animator> fatherLeavesAnimation;

 private:
  void PlayScene() override;
};

/// The grown man picks up the photograph of himself and his father.
class QVJohnAndFatherPhotoPresentTapped final : public AdvancingHandler {
 public:
  QVJohnAndFatherPhotoPresentTapped() : AdvancingHandler(StoryId::John, Refusal::Click) {}

  Link<QVHideObjectWithEffect> johnOnBedHide;
  Link<QVHideObjectWithEffect> photoFrameOnDeskHide;
  Link<QVHideObjectWithEffect> photoOnDeskHide;
  Link<QVShowObjectWithEffect> johnOnBedShow;
  Link<QVShowObjectWithEffect> photoFrameInHandShow;
  Link<QVShowObjectWithEffect> photoInHandShow;
  Link<Renderer> johnOnBedRenderer;
  Link<Renderer> photoFrameInHandRenderer;
  Link<Renderer> photoInHandRenderer;

 private:
  void Created() override;
  void Accepted() override;
  void PlayScene() override;
};

/// The boy, who goes to his bedroom once his father has gone, and then has nothing more to show.
class QVJohnInsidePastTapped final : public StoryHandler, public TapHandler {
 public:
  QVJohnInsidePastTapped() : StoryHandler(StoryId::John) {}

  void Tapped() override;
};

/// The man: to his window with the photograph, and from there down to the bar if his father stands outside it.
class QVJohnInsidePresentTapped final : public StoryHandler, public TapHandler {
 public:
  QVJohnInsidePresentTapped() : StoryHandler(StoryId::John) {}

  /// Where the camera watches him go to the bar, whatever the floors.
  float targetYRotation = 0;
  float targetYHeight = 0;

  void Tapped() override;
  /// His window looks down on his father, who has come out of the bar.
  static bool CanSeeHisFather();

 private:
  void GoToTheBar();
};

struct QVJohnMotherInsidePastTapped final : Reacting<StoryId::John, Click::UnlessBusy> {};
struct QVJohnMotherInsidePresentTapped final : Reacting<StoryId::John, Click::UnlessBusy> {};
struct QVJohnPresentDoneTapped final : Reacting<StoryId::John, Click::UnlessBusy> {};

}  // namespace ondrevo
