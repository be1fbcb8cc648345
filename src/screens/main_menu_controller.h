#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class Label;
class PostProcessVolume;
class Tween;
class Widget;

/// The title screen: the building at night in the rain, under a slowly circling camera, and the menu that leads into a
/// new or a continued game.
class QVMainMenuController final : public Component {
 public:
  /// The camera rig.
  Link<Object> mainCameraObject;
  Link<Object> menuJimObject;
  Link<Object> menuJimWifeObject;
  Link<PostProcessVolume> postProcessingVolume;
  float vignetteFadeDuration = 1;

  Link<Object> wishlistButton;
  Link<Object> startButton;
  Link<Object> continueGameButton;
  Link<Object> newGameButton;
  Link<Object> resetGameButton;
  Link<Object> creditsButton;
  Link<Label> wishlistButtonText;
  Link<Label> startButtonText;
  Link<Label> continueGameButtonText;
  Link<Label> newGameButtonText;
  Link<Label> resetGameButtonText;
  Link<Object> splashLogoHolder;
  Link<Widget> splashVeskLogo;
  Link<Widget> splashSubtitleLogo;
  /// Darkens the building behind them, and fades with the logo.
  Link<Widget> splashLogoShade;

  void ShowMainMenu(bool withVignette);
  void HideMainMenuWithVignetteAndNewGame(bool withVignette, bool newGame);

  void TappedStartGame();
  void TappedContinueGame() { Choose(false); }
  /// The Reset button does the same: it starts a new game over the save.
  void TappedNewGame() { Choose(true); }
  void TappedCredits();
  static void TappedWishlistGame();
  void SplashMenuPadAPressed();
  void SplashMenuPadXPressed();

  static void ShowThisLabelWithAnimation(Label& thisLabel, bool show, float animationDuration);
  void UpdateLogoColor(float val) const;
  void UpdateSubtitleColor(float val) const;
  void LogoFadeOutDone() const;

  /// The two on the benches of the title screen.
  void ShowCouple(bool show) const;

 private:
  void Started() override;
  void ShowMainMenuNow(float delay);
  void ShowMainMenuDidFinish(float delay);
  void AnimateTheSplashCamera(float delay);
  void HideMainMenuNowWithNewGame(float delay, bool newGame);

  void Choose(bool newGame);
  static void ShowButton(Object& button, Label& label, bool show, float growSeconds = 0);
  void HideChoices() const;
  Tween& FadeTitle(float from, float to, float seconds);
  /// Returns how long it takes.
  float FadeToBlackIf(bool withVignette) const;
};

}  // namespace ondrevo
