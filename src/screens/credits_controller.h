#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class QVMessagingManager;

/// Scrolls the credits over a black screen. Once the close button shows, a tap anywhere goes back to the title.
class QVCreditsController final : public Component {
 public:
  /// The roll's local y before it moves.
  static constexpr float kStartOffset = -500;

  Link<Object> logoHolder;
  Link<Object> creditsHolder;
  /// Still while the roll moves under it: the soft edges where the lines come and go. Optional.
  Link<Object> creditsFrame;
  Link<Object> closeCreditsButton;
  float timeUntilShowCloseButton = 4;
  float timeForCreditsToScroll = 60;
  float creditsEndOffset = 0;
  Link<QVMessagingManager> messagingManager;

  void StartTheCredits(bool fadeInVignette, bool showContinueButtonRightAway);
  void ShowCloseButtonNow() const;
  void StopTheCredits() const;

 private:
  void Created() override { StopTheCredits(); }
};

/// The credits' close button. A tap anywhere closes them, so it has nothing left to do.
class QVCloseCreditsButtonPressed final : public Component {
 public:
  void Tapped() {}
};

}  // namespace ondrevo
