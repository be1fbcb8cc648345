#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

/// The HUD's button that opens the photo book.
class QVPolaroidButtonPressed final : public Component {
 public:
  void Tapped();
};

/// The open book's close button, and its close-and-continue button.
class QVClosePolaroidsButtonPressed final : public Component {
 public:
  void Tapped();
};

/// The arrow that turns back a page.
class QVLeftPolaroidsButtonPressed final : public Component {
 public:
  void Tapped();
};

/// The arrow that turns to the next page.
class QVRightPolaroidsButtonPressed final : public Component {
 public:
  void Tapped();
};

}  // namespace ondrevo
