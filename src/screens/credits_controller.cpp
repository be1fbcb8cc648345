#include "screens/credits_controller.h"

#include "core/game.h"
#include "engine/time/tween.h"
#include "screens/messaging_manager.h"

namespace ondrevo {

void QVCreditsController::StartTheCredits(bool fadeInVignette, bool showContinueButtonRightAway) {
  creditsHolder->SetLocalPosition({0, kStartOffset, 0}).SetActive(true);
  if (creditsFrame) creditsFrame->SetActive(true);
  if (fadeInVignette) Game().VignetteFadeIn(1);
  logoHolder->SetActive(false);
  messagingManager->HideMessageNow(true);
  After(1, [this] {
    tween::MoveLocalY(*creditsHolder, creditsEndOffset, timeForCreditsToScroll).Then([this] { ShowCloseButtonNow(); });
  });
  if (showContinueButtonRightAway) After(timeUntilShowCloseButton, [this] { ShowCloseButtonNow(); });
}

void QVCreditsController::ShowCloseButtonNow() const {
  closeCreditsButton->SetActive(true);
  Game().gameState = State::Credits;
}

void QVCreditsController::StopTheCredits() const {
  tween::Cancel(*creditsHolder);
  creditsHolder->SetActive(false);
  if (creditsFrame) creditsFrame->SetActive(false);
  closeCreditsButton->SetActive(false);
}

}  // namespace ondrevo
