#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

class QVCarrieArtWindowTapped;
class QVHideObjectWithEffect;
class QVShowObjectWithEffect;

/// Carrie's window in the past, where she paints: the first find of her story.
class QVCarrieWindowTapped final : public AdvancingHandler {
 public:
  QVCarrieWindowTapped();

  /// Hers in the past, with the state "Admire": she steps back from the painting and looks at it.
  Link<Animator> carrieAnimator;

  void Tapped() override;

 private:
  void PlayScene() override;
};

/// Carrie on her stool in the present bar: first her photograph, then, once it is found, she goes outside.
class QVCarrieInsideBarTapped final : public StoryHandler, public TapHandler {
 public:
  QVCarrieInsideBarTapped();

  void Tapped() override;

 private:
  void Photograph();
  void GoOutside();
};

struct QVCarrieInsidePastTapped final : Reacting<StoryId::Carrie> {};
struct QVCarrieInsidePresentTapped final : Reacting<StoryId::Carrie, Click::UnlessBusy> {};

/// Carrie in front of the bar, who turns her head away until her painting lies at her feet, and then picks it up.
class QVCarrieOutsideBarTapped final : public StoryHandler, public TapHandler {
 public:
  QVCarrieOutsideBarTapped();

  Link<QVCarrieArtWindowTapped> carrieArtWindow;
  Link<QVHideObjectWithEffect> carrieToHideEffect;
  /// Her phone, if it goes with her: may stay empty.
  QVHideObjectWithEffect* carriePhoneToHideEffect = nullptr;
  Link<QVShowObjectWithEffect> carrieToShowEffect;
  QVShowObjectWithEffect* carriePhoneToShowEffect = nullptr;
  /// She with the painting in her hands, and the painting as it lay.
  Link<Object> carrieArtOnGround;
  Link<Object> noLongerNeededCarrieArtOnGround;

  void Tapped() override;

 private:
  void Created() override { carrieArtOnGround->SetActive(false); }
  void PickUp();

  bool _hasBeenTapped = false;
};

}  // namespace ondrevo
