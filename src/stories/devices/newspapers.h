#pragma once

#include "core/story_interfaces.h"
#include "engine/scene/object.h"

namespace ondrevo {

/// Hangs on the main camera, and drops one of the two papers into view. They lie in its object's x-z plane.
class QVNewsPaperManager final : public Component, public NewsPaperView {
 public:
  Link<Object> newsPaperOld;
  Link<Object> newsPaperModern;

  void ShowMenu(bool isPast, bool animated);
  void HideMenu(bool animated) override;
  void UpdateNewsPaper(bool isPast);

 private:
  void Started() override { HideMenu(false); }
};

struct QVNewsPaperStandTapped final : Component, FlaggedTapHandler {
  void Tapped(bool isPast) override;
};

struct QVCloseNewsPaperButtonPressed final : Component, TapHandler {
  void Tapped() override;
};

}  // namespace ondrevo
