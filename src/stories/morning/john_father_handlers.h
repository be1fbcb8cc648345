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

}  // namespace ondrevo
