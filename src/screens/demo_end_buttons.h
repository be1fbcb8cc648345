#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

/// Clicks, and opens the full game's store page in the browser.
void OpenStorePage();

/// Fades to black and starts the demo again.
class QVDemoEndReplayButtonPressed final : public Component {
 public:
  void Tapped();
};

/// Fades to black and ends the program.
class QVDemoEndQuitButtonPressed final : public Component {
 public:
  void Tapped();
};

/// Opens the store page, in any state.
class QVDemoEndWishListButtonPressed final : public Component {
 public:
  static void Tapped() { OpenStorePage(); }
};

}  // namespace ondrevo
