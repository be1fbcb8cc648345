/*
 * Runs the credits roll: it is placed at its starting height, waits a second, then scrolls to its
 * end. The close button appears when the roll ends, or earlier on request, and showing it is what
 * moves the game into the credits state.
 */
#include "screens/credits_controller.h"

#include "core/game.h"
#include "engine/time/tween.h"
#include "screens/messaging_manager.h"

namespace ondrevo {

void QVCreditsController::StartTheCredits(bool fadeInVignette, bool showContinueButtonRightAway) {
  creditsHolder->SetLocalPosition({0, kStartOffset, 0}).SetActive(true);
  if (fadeInVignette) Game().VignetteFadeIn(1);
  logoHolder->SetActive(false);
  messagingManager->HideMessageNow(true);
  After(1, [this] {
    // With the scroll, so that its edges never darken the picture that the black is still fading over.
    if (creditsFrame) creditsFrame->SetActive(true);
    tween::MoveLocalY(*creditsHolder, creditsEndOffset, timeForCreditsToScroll).Then([this] { ShowCloseButtonNow(); });
  });
  // With the default times the button comes at 4 s instead of about 61 s. The end of the roll then
  // calls the same method again, which merely repeats its settings.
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
