/*
 * Leads from black to the title menu, and from the menu into a game. ShowMainMenu starts a chain
 * of delayed steps that places the camera, fades the picture in, shows the buttons and ends in the
 * Splash state, where the camera's rounds begin. A tap on Start either goes straight into the demo
 * or offers the choices, and both ways end in HideMainMenuWithVignetteAndNewGame. The game state
 * doubles as a lock: while it is IgnoreMe, presses are refused.
 */
#include "screens/main_menu_controller.h"

#include "controls/block_manager.h"
#include "core/game.h"
#include "core/save_data.h"
#include "engine/platform/files.h"
#include "engine/render/effects.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "screens/demo_end_buttons.h"

namespace ondrevo {
namespace {

constexpr float kTitleVignette = 0.5F;
constexpr float kGameVignette = 0.3F;
constexpr float kStreetHeight = 0.5F;
constexpr float kSkyHeight = 22;
constexpr float kBenchesBearing = 270;
constexpr float kGrowSeconds = 0.25F;

/// Takes a press unless a transition is running: clicks, and starts one.
bool AcceptPress() {
  if (Game().gameState == State::IgnoreMe) return false;
  PlaySound(kClickSound);
  // Setting the state here is what makes a second press fail the test above. Whoever gets true
  // must see to it that the state moves on later.
  Game().gameState = State::IgnoreMe;
  return true;
}

}  // namespace

void QVMainMenuController::Started() {
  ShowCouple(false);
  ShowButton(*startButton, *startButtonText, false);
  ShowButton(*wishlistButton, *wishlistButtonText, false);
  creditsButton->SetActive(false);
  HideChoices();
  LogoFadeOutDone();
}

void QVMainMenuController::ShowMainMenu(bool withVignette) {
  SetState(State::IgnoreMe);
  Game().SetTimeOfDayToDayMainMenu(false, false);
  Game().ToggleRain(true);
  Game().ToggleSnow(false);
  Stories().TurnOffAllStoriesForSplash();
  // FadeToBlackIf starts the fade and returns its length, so the camera jump waits until the fade
  // is over. Without the vignette the delay is 0.
  ShowMainMenuNow(FadeToBlackIf(withVignette));
  Game().ToggleLoadingMesage(false);
  Game().PlayMainMenuMusic();
  for (const QVStoryStatesController* story : Stories().stories) {
    // Story heads without a window manager are skipped.
    if (auto* windows = story->storyHead->Get<QVStoryWindowManager>()) windows->SetWindowStates(false, false);
  }
}

void QVMainMenuController::ShowMainMenuNow(float delay) {
  After(delay, [this] {
    postProcessingVolume->vignette.intensity = kTitleVignette;
    splashLogoHolder->SetActive(true);
    FadeTitle(0, 1, 0.25F);
    mainCameraObject->SetPosition({0, kStreetHeight, 0}).SetLocalEuler({0, kBenchesBearing, 0});
    Blocks().RotateFloorTrailer(*Blocks().floors.back(), -1, 0);
    ShowCouple(true);
    Game().VignetteFadeOut(vignetteFadeDuration);
    // The buttons wait for as long as the fade-in takes.
    ShowMainMenuDidFinish(vignetteFadeDuration);
  });
}

void QVMainMenuController::ShowMainMenuDidFinish(float delay) {
  After(delay, [this] {
    ShowButton(*wishlistButton, *wishlistButtonText, Game().isOneLevelDemo);
    ShowButton(*startButton, *startButtonText, true);
    creditsButton->SetActive(Game().haveFinishedTheGame);
    HideChoices();
    // The state opens only after the buttons are set up, and before the camera call, whose round
    // gives up in any state but Splash.
    SetState(State::Splash);
    AnimateTheSplashCamera(0);
  });
}

// One round is 8 seconds of rest, 60 up and 60 down, with a single full turn spread over the 120
// seconds of movement. The next round is queued 8 + 120 = 128 seconds after this one starts, just
// as the descent ends.
void QVMainMenuController::AnimateTheSplashCamera(float delay) {
  constexpr float kRest = 8;
  constexpr float kClimb = 60;
  After(delay, [this] {
    // The state is tested only at the start of a round. Leaving the title ends the chain here, but
    // tweens that were already queued are not cancelled by this test.
    if (Game().gameState != State::Splash) return;
    Object& rig = *mainCameraObject;
    tween::MoveY(rig, kSkyHeight, kClimb).With(Ease::InOutSine).Delay(kRest);
    tween::MoveY(rig, kStreetHeight, kClimb).With(Ease::InOutSine).Delay(kRest + kClimb);
    tween::TurnLocal(rig, kUp, 360, 2 * kClimb).With(Ease::InOutSine).Delay(kRest);
    AnimateTheSplashCamera(kRest + 2 * kClimb);
  });
}

void QVMainMenuController::TappedStartGame() {
  if (!AcceptPress()) return;
  ShowButton(*startButton, *startButtonText, false);
  creditsButton->SetActive(false);
  // The demo has no choices to offer: it always begins a new game, with saving held off.
  if (Game().isOneLevelDemo) {
    ShowButton(*wishlistButton, *wishlistButtonText, false);
    Game().dontSaveRightNow = true;
    HideMainMenuWithVignetteAndNewGame(true, true);
    return;
  }
  // A save brings up Continue and Reset; without one, New Game stands alone.
  const bool haveSave = DataFolder::Get().Contains(kSaveFile);
  ShowButton(*continueGameButton, *continueGameButtonText, haveSave, kGrowSeconds);
  ShowButton(*resetGameButton, *resetGameButtonText, haveSave, kGrowSeconds);
  ShowButton(*newGameButton, *newGameButtonText, !haveSave, kGrowSeconds);
  // Presses count again after half a second, when the labels have finished their quarter-second
  // growth. The state is assigned directly, and a HUD refresh during it would hide these choices,
  // as ChooseWidgets does not list them.
  After(0.5F, [] { Game().gameState = State::SplashWaitingToPlay; });
}

void QVMainMenuController::Choose(bool newGame) {
  if (!AcceptPress()) return;
  HideChoices();
  // Set on both paths, so that continuing also clears a flag left from an earlier new game.
  Game().dontSaveRightNow = newGame;
  HideMainMenuWithVignetteAndNewGame(true, newGame);
}

void QVMainMenuController::TappedCredits() {
  if (AcceptPress()) Game().ShowTheCredits(true, true);
}

void QVMainMenuController::TappedWishlistGame() { OpenStorePage(); }

void QVMainMenuController::HideMainMenuWithVignetteAndNewGame(bool withVignette, bool newGame) {
  SetState(State::IgnoreMe);
  // The title takes one second to fade whatever vignetteFadeDuration is, and its holder is
  // switched off only after that.
  FadeTitle(1, 0, 1).Then([this] { LogoFadeOutDone(); });
  HideMainMenuNowWithNewGame(FadeToBlackIf(withVignette), newGame);
}

void QVMainMenuController::HideMainMenuNowWithNewGame(float delay, bool newGame) {
  After(delay, [this, newGame] {
    Game().ToggleLoadingMesage(true);
    Game().ToggleSnow(false);
    Game().ToggleRain(false);
    postProcessingVolume->vignette.intensity = kGameVignette;
    After(vignetteFadeDuration, [this] { ShowCouple(false); });
    if (newGame) {
      Game().StartNewGame();
    } else {
      Game().ContinueGame();
    }
  });
}

// In the waiting state Continue and New Game are never both up, so this button takes the one that
// shows. With a save it therefore continues and never resets.
void QVMainMenuController::SplashMenuPadAPressed() {
  if (!IsPadSelected()) return;
  if (Game().gameState == State::Splash) {
    TappedStartGame();
  } else if (Game().gameState == State::SplashWaitingToPlay) {
    if (continueGameButton->ActiveSelf()) {
      TappedContinueGame();
    } else if (newGameButton->ActiveSelf()) {
      TappedNewGame();
    }
  }
}

// On the choices this starts a new game whether Reset or New Game is showing. On the title it
// needs the credits button to be active, which takes a finished game.
void QVMainMenuController::SplashMenuPadXPressed() {
  if (!IsPadSelected()) return;
  if (Game().gameState == State::Splash && creditsButton->ActiveSelf()) {
    TappedCredits();
  } else if (Game().gameState == State::SplashWaitingToPlay) {
    TappedNewGame();
  }
}

void QVMainMenuController::ShowThisLabelWithAnimation(Label& thisLabel, bool show, float animationDuration) {
  const Vec3 scale = show ? Vec3(1) : Vec3(0, 0, 1);
  // An unfinished growth would otherwise keep writing its scale over the new one.
  tween::Cancel(thisLabel.GetObject());
  if (animationDuration > 0) {
    tween::Scale(thisLabel.GetObject(), scale, animationDuration);
  } else {
    thisLabel.GetObject().SetLocalScale(scale);
  }
}

void QVMainMenuController::UpdateLogoColor(float val) const {
  splashVeskLogo->color = splashLogoShade->color = {1, 1, 1, val};
}

void QVMainMenuController::UpdateSubtitleColor(float val) const { splashSubtitleLogo->color = {1, 1, 1, val}; }

void QVMainMenuController::LogoFadeOutDone() const {
  UpdateLogoColor(0);
  UpdateSubtitleColor(0);
  splashLogoHolder->SetActive(false);
}

void QVMainMenuController::ShowButton(Object& button, Label& label, bool show, float growSeconds) {
  button.SetActive(show);
  // Hiding is always immediate; `growSeconds` counts only when the button is shown.
  ShowThisLabelWithAnimation(label, show, show ? growSeconds : 0);
}

void QVMainMenuController::HideChoices() const {
  ShowButton(*continueGameButton, *continueGameButtonText, false);
  ShowButton(*resetGameButton, *resetGameButtonText, false);
  ShowButton(*newGameButton, *newGameButtonText, false);
}

void QVMainMenuController::ShowCouple(bool show) const {
  for (Object* figure : {menuJimObject, menuJimWifeObject}) {
    // Either figure may be unset.
    if (figure) figure->SetActive(show);
  }
}

// Returns the tween so that a caller can add what follows the fade.
Tween& QVMainMenuController::FadeTitle(float from, float to, float seconds) {
  return tween::Value(*splashLogoHolder, from, to, seconds, [this](float alpha) {
    UpdateLogoColor(alpha);
    UpdateSubtitleColor(alpha);
  });
}

float QVMainMenuController::FadeToBlackIf(bool withVignette) const {
  if (!withVignette) return 0;
  Game().VignetteFadeIn(vignetteFadeDuration);
  return vignetteFadeDuration;
}

}  // namespace ondrevo
