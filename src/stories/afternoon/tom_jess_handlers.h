#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

/// Jess alone at her window in the present, where the story opens.
class QVTomJessWindowPresentTapped final : public AdvancingHandler {
 public:
  QVTomJessWindowPresentTapped() : AdvancingHandler(StoryId::TomJess, Refusal::Silent) {}

  /// Jess behind the window, who holds still until the tap.
  Link<Animator> idleAnimator0;

  void Tapped() override;

 private:
  void Accepted() override;
  void PlayScene() override;
};

/// A way into the flat that takes the story on at once, the first time only.
class OneWayIn : public Component, public TapHandler {
 public:
  void Tapped() override;

 private:
  bool _hasBeenTapped = false;
};

/// Into the past flat, where the couple bring their first plant.
struct QVTomJessInsidePastTapped final : OneWayIn {};
/// Into the present flat, where Jess has the plant again.
struct QVTomJessInsidePresentTapped final : OneWayIn {};

/// Jess in the past: she waters the young plant, and later has nothing more to give.
class QVJessPastTapped final : public StoryHandler, public TapHandler {
 public:
  QVJessPastTapped() : StoryHandler(StoryId::TomJess) {}

  /// Hers at the planting, whose bool "Water" tips the can.
  Link<Animator> idleAnimator3;
  /// Stands by the pot until she picks it up.
  Link<Object> wateringCan;

  void Tapped() override;

 private:
  void MoveCameraToWindow3();
};

/// Jess in the present: she sets the mended pot back in its place.
class QVJessPresentTapped final : public StoryHandler, public TapHandler {
 public:
  QVJessPresentTapped() : StoryHandler(StoryId::TomJess) {}

  Link<Animator> idleAnimator9;

  void Tapped() override;

 private:
  void MoveCameraToWindow9();
};

/// Tom in the past, who only ever shakes his head.
struct QVTomPastTapped final : Reacting<StoryId::TomJess, Click::UnlessBusy> {};

}  // namespace ondrevo
