#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

/// Dennis's window in the past: his father rages, breaks the glass of the balcony door and is gone.
class QVDennisWindowTapped final : public AdvancingHandler {
 public:
  QVDennisWindowTapped() : AdvancingHandler(StoryId::Dennis, Refusal::Silent) {}

  Link<Animator> dennisStartAnimation;
  Link<Object> dennisFatherObject;
  /// The shards that take the place of the door's glass.
  Link<Object> breakableWindowObject;
  Link<Object> doorObject;
  Link<Object> doorGlassObject;

 private:
  void PlayScene() override;
  void Smash();
};

/// Dennis indoors in the past, who can be sent out onto his balcony.
struct QVDennisInsidePastTapped final : ArrowHandler {
  QVDennisInsidePastTapped() : ArrowHandler(StoryId::Dennis) {}

  void Tapped(bool tappedFromArrow) override;
};

struct QVDennisInsidePresentTapped final : Reacting<StoryId::Dennis> {};
struct QVDennisMomInsidePastTapped final : Reacting<StoryId::Dennis> {};
struct QVDennisPastDoneTapped final : Reacting<StoryId::Dennis> {};
struct QVDennisPresentDoneTapped final : Reacting<StoryId::Dennis, Click::UnlessBusy> {};

}  // namespace ondrevo
