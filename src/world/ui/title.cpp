/*
 * Builds the title screen and the screen at the end of the demo. The title's buttons share two
 * places at the bottom, so those in the same place have to be shown one at a time. Each is linked
 * to both the menu controller and the HUD, while its press goes to the menu controller alone. The
 * demo's closing buttons instead carry a handler on their own object.
 */
#include "core/game_manager.h"
#include "engine/platform/application.h"
#include "screens/demo_end_buttons.h"
#include "screens/hud_control.h"
#include "screens/main_menu_controller.h"
#include "screens/options_manager.h"
#include "world/camera_rig.h"
#include "world/ui/icons.h"
#include "world/ui/interface_parts.h"
#include "world/ui/layout.h"

namespace ondrevo::ui {
namespace {

/// The menu is one row, below the couple on the benches. Continue takes Start's place, so that a double click can never
/// reset the game.
constexpr Placing kFirstChoice{{0, 44}, anchors::kBottom};
// The main button is 264 wide and ends at 132; the minor one is 236 wide and begins at 270 - 118 =
// 152. That leaves a gap of 20.
constexpr Placing kSecondChoice{{270, 44}, anchors::kBottom};

void AddLogo(Scene& scene, Object& canvas, QVMainMenuController& menu) {
  // The outer object goes to the options manager and the `Logo` inside it to the menu, so that one
  // can be switched without overwriting what was done to the other.
  Object& title = canvas.AddChild("Title");
  scene.Single<QVOptionsManager>().hiddenWhileOpen.push_back(&title);
  Object& holder = AddWidget(title, "Logo", {{0, -112}, anchors::kTop}, {}).GetObject();
  menu.splashLogoHolder = holder;
  // Added before the wordmark, so that it lies behind it.
  menu.splashLogoShade = AddShade(holder, {{0, -10}}, {1080, 440});
  menu.splashVeskLogo = AddPicture(holder, "Wordmark", {}, icons::Wordmark());
  menu.splashSubtitleLogo =
      AddLabel(holder, "一栋楼，两段时光   One building, two times", {{86, -72}}, {500, 36}, {.fontSize = 22});
}

// The glyph sits 31 in from the button's left edge. The choices in the first place get A, and
// Reset and Credits in the second get X.
Picture& AddPadGlyph(Object& button, std::string letter) {
  return AddPicture(button, "Pad Glyph", {{31, 0}, anchors::kLeft}, icons::PadButton(std::move(letter)));
}

// The handler can only be added to an object that exists, so the button is made without an action
// and gets it afterwards.
template <class Handler>
Object& AddDemoEndButton(Object& canvas, std::string name, std::string text, float x, Weight weight) {
  const TextButton made = AddTextButton(canvas, std::move(name), std::move(text), {{x, -240}}, weight);
  made.button.onPress = Tap<Handler>(made.object);
  return made.object;
}

}  // namespace

void BuildTitle(Scene& scene, Object& canvas) {
  auto& menu = scene.Single<QVMainMenuController>();
  auto& hud = scene.Single<QVHUDControl>();
  scene.Single<QVGameManager>().mainMenuController = menu;
  menu.mainCameraObject = scene.Single<CameraRig>().rig;
  menu.postProcessingVolume = scene.Single<CameraRig>().volume;
  AddLogo(scene, canvas, menu);

  // `menu` is itself a reference, so the callback refers to the scene's controller and not to a
  // local of this function. The controller has to outlive the button.
  const TextButton start =
      AddTextButton(canvas, "startButton", "Start", kFirstChoice, Weight::Main, [&menu] { menu.TappedStartGame(); });
  hud.startButton = menu.startButton = start.object;
  menu.startButtonText = start.label;
  hud.splashStartButtonImage = AddPadGlyph(start.object, "A");
  // The hint is 200 wide around -250, so it ends at -150, 18 short of the button's left edge at
  // -132.
  if (Application::Get().IsDesktop()) {
    // It comes and goes with Start, as the key does.
    Label& hint = AddLabel(start.object, "Esc for options", {{-250, 0}}, {200, 24}, {.fontSize = 17, .haze = true});
    hint.color.a = 0.85F;
  }

  const TextButton resume = AddTextButton(canvas, "continueGameButton", "Continue", kFirstChoice, Weight::Main,
                                          [&menu] { menu.TappedContinueGame(); });
  hud.continueGameButton = menu.continueGameButton = resume.object;
  menu.continueGameButtonText = resume.label;
  hud.splashContinueButtonImage = AddPadGlyph(resume.object, "A");

  // New Game and Reset progress share this action; only their place and look differ.
  const auto startAfresh = [&menu] { menu.TappedNewGame(); };
  const TextButton begin = AddTextButton(canvas, "newGameButton", "New Game", kFirstChoice, Weight::Main, startAfresh);
  hud.newGameButton = menu.newGameButton = begin.object;
  menu.newGameButtonText = begin.label;
  hud.splashNewGameButtonImage = AddPadGlyph(begin.object, "A");

  const TextButton reset =
      AddTextButton(canvas, "resetGameButton", "Reset progress", kSecondChoice, Weight::Minor, startAfresh);
  hud.resetGameButton = menu.resetGameButton = reset.object;
  menu.resetGameButtonText = reset.label;
  hud.splashResetGameButtonImage = AddPadGlyph(reset.object, "X");

  const TextButton credits = AddTextButton(canvas, "creditsButton", "Credits", kSecondChoice, Weight::Minor,
                                           [&menu] { menu.TappedCredits(); });
  hud.creditsButton = menu.creditsButton = credits.object;
  hud.splashCreditsButtonImage = AddPadGlyph(credits.object, "X");

  // `TappedWishlistGame` is passed by its bare name, which works only as long as it is a static
  // method. This button gets no pad glyph.
  const TextButton wish = AddTextButton(canvas, "wishlistButton", "Add to wish list", kSecondChoice, Weight::Minor,
                                        QVMainMenuController::TappedWishlistGame);
  hud.wishlistButton = menu.wishlistButton = wish.object;
  menu.wishlistButtonText = wish.label;
}

void BuildDemoEnd(Scene& scene, Object& canvas) {
  auto& hud = scene.Single<QVHUDControl>();
  // Only the shades and words belong to this object. The buttons are put on the canvas after it,
  // so they lie in front of the shades and have to be shown and hidden separately.
  Object& message = canvas.AddChild("demoEndMessage");
  hud.demoEndMessage = message;
  // The building stays busy behind the words, so they and the buttons sit in a band of night.
  AddShade(message, {{0, -130}}, {1800, 420});
  // A second cloud on the same middle makes the band darkest there. It reaches from 20 down to
  // -280, and so takes in the buttons, whose lowest edge is at -272.
  AddShade(message, {{0, -130}}, {1500, 300});
  AddLabel(message, "Thank you for playing", {{0, -116}}, {800, 50}, {.fontSize = 34});
  AddLabel(message, "Eleven more stories are waiting behind these windows.", {{0, -162}}, {800, 32}, {.fontSize = 21});

  // At -260, 0 and 260 the buttons stand 10 apart: the outer two begin at 142 from the middle, and
  // the main one ends at 132.
  hud.demoEndWishListButton = AddDemoEndButton<QVDemoEndWishListButtonPressed>(canvas, "demoEndWishListButton",
                                                                               "Add to wish list", -260, Weight::Minor);
  hud.demoEndReplayButton =
      AddDemoEndButton<QVDemoEndReplayButtonPressed>(canvas, "demoEndReplayButton", "Play again", 0, Weight::Main);
  hud.demoEndQuitButton =
      AddDemoEndButton<QVDemoEndQuitButtonPressed>(canvas, "demoEndQuitButton", "Quit", 260, Weight::Minor);
}

}  // namespace ondrevo::ui
