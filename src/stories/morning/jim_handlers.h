#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

/// Jim's window: first the couple in the past, then the man alone in the present.
class QVJimsWindowTapped final : public StoryHandler, public TapHandler {
 public:
  QVJimsWindowTapped() : StoryHandler(StoryId::Jim) {}

  /// `cameraTarget` serves the past.
  CameraTarget presentCameraTarget;
  Link<Animator> jimSadAnimation;

  void Tapped() override;

 private:
  void PlayPast();
  void PlayPresent();
};

/// Sends Jim out onto his balcony.
struct QVJimSmallWindowTapped final : ArrowHandler {
  QVJimSmallWindowTapped() : ArrowHandler(StoryId::Jim) {}
};

/// Starts Jim's climb, if the fire escapes join.
class QVJimBalconyTapped final : public StoryHandler, public FlaggedTapHandler {
 public:
  QVJimBalconyTapped() : StoryHandler(StoryId::Jim) {}

  void Tapped(bool tappedFromArrow) override;
};

struct QVJimInsidePastTapped final : Reacting<StoryId::Jim> {};
struct QVJimWifeInsidePastTapped final : Reacting<StoryId::Jim, Click::UnlessBusy> {};
struct QVJimDoneTapped final : Reacting<StoryId::Jim, Click::Always> {};
struct QVJimInsidePastDoneTapped final : Reacting<StoryId::Jim> {};
struct QVJimWifeInsidePastDoneTapped final : Reacting<StoryId::Jim> {};

}  // namespace ondrevo
