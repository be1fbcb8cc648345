/*
 * Matches the widgets on screen, the pointer and the button pictures to the game's state and the
 * input device. A refresh has ChooseWidgets list what the state needs, then sets each entry of
 * Widgets() active or inactive by that list, so nothing carries over from the state before. The
 * pointer kind that comes back with the list goes to SetPointer. UpdateIconsForPad is a separate
 * path that swaps sprites and never changes which widgets are active, so a change of device needs
 * a call of its own.
 */
#include "screens/hud_control.h"

#include <algorithm>

#include "controls/cursor_control.h"
#include "core/game.h"
#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {

// Everything is switched off first because UpdateHUD can return early and would then leave widgets
// as the scene had them. The tutorial icons are not part of Widgets(), so no refresh touches them
// and they are hidden one by one.
void QVHUDControl::Started() {
  for (Object* widget : Widgets()) widget->SetActive(false);
  UpdateHUD();
  UpdateIconsForPad();
  TogglePadTutorialCamera(false);
  TogglePadTutorialBuilding(false);
  TogglePadTutorialZoom(false);
  TogglePadTutorialA(false);
  TogglePadTutorialLeftStick(false);
}

// The set that a refresh governs: a widget left out here is neither shown nor hidden by UpdateHUD,
// even if ChooseWidgets names it. Keep kWidgetCount equal to the list, since spare slots would be
// null pointers that the loops dereference.
std::array<Object*, QVHUDControl::kWidgetCount> QVHUDControl::Widgets() const {
  return {closeSecurityCameraButton,
          polaroidsButton,
          closePolaroidsButton,
          closePolaroidsAndContinueButton,
          leftPolaroidsButton,
          rightPolaroidsButton,
          closeNewsPaperButton,
          closeJuliesPCButton,
          closeKimsPCButton,
          doSomethingButton,
          photoPromptObject,
          buttonPromptObject,
          optionsButton,
          optionsButtonsHolder,
          demoEndWishListButton,
          demoEndReplayButton,
          demoEndQuitButton,
          demoEndMessage,
          wishlistButton,
          startButton,
          continueGameButton,
          newGameButton,
          resetGameButton,
          continueAfterPuzzleCompleteButton,
          closeCreditsButton,
          creditsButton,
          zoomButton};
}

// A number outside the enum is treated like that last screen: widgets and pointer state stay, and
// only the cursor's image is refreshed.
void QVHUDControl::UpdateHUD() {
  const State state = Game().gameState;
  // A puzzle's last screen keeps whatever its finish has put up.
  if (state == State::IgnoreMePuzzleComplete || int(state) < 0 || int(state) >= kGameStateCount) {
    cursorControl->UpdateCursorImage();
    return;
  }
  std::vector<Object*> shown;
  const Pointer pointer = ChooseWidgets(shown);
  // Each widget is set once, straight to its final value, so one that stays on is not switched off
  // and on again in between.
  for (Object* widget : Widgets()) widget->SetActive(std::ranges::find(shown, widget) != shown.end());
  SetPointer(pointer);
}

// Cases that return pick their own pointer, while those that break end at Confirm below. A new
// state without a case would also end there, with no widgets at all.
QVHUDControl::Pointer QVHUDControl::ChooseWidgets(std::vector<Object*>& shown) const {
  // A false `when` leaves the widget off the list, which makes UpdateHUD hide it.
  const auto show = [&shown](Object* widget, bool when = true) {
    if (when) shown.push_back(widget);
  };
  const QVGameManager& game = Game();
  switch (game.gameState) {
    case State::Splash:
    case State::SplashWaitingToPlay:
      show(startButton);
      show(optionsButton, game.gameState == State::Splash && IsAMobileBuild());
      show(wishlistButton, game.isOneLevelDemo);
      show(creditsButton, game.haveFinishedTheGame);
      return Pointer::Menu;
    case State::OptionsMenu:
      show(optionsButtonsHolder);
      return Pointer::Menu;

    case State::InGame:
      show(polaroidsButton, DoWeHaveAnyPhotosToShow());
      show(optionsButton, IsAMobileBuild());
      // The zoom button goes by the game's own isMobile flag, whereas the options button goes by
      // the platform test in IsAMobileBuild. The two need not agree.
      show(zoomButton, game.isMobile && Stories().jimFinished);
      return Pointer::Play;
    case State::InSecurityCameraFloor2:
    case State::InSecurityCameraRoof:
    case State::InSmartPhoneCamera:
      show(closeSecurityCameraButton);
      return Pointer::Play;
    case State::InPolaroidMenu:
    case State::InPolaroidMenuAfterReveal:
      // Exactly one of the two close buttons is listed, never both.
      show(QVPhotoWallManager::instance->shouldShowContinueButton ? closePolaroidsAndContinueButton
                                                                  : closePolaroidsButton);
      show(leftPolaroidsButton, StepOf(StoryId::Jim) >= kJimDoneStep);
      show(rightPolaroidsButton, StepOf(StoryId::Jim) >= kJimDoneStep);
      return Pointer::Play;
    case State::InNewsPaper:
      show(closeNewsPaperButton);
      return Pointer::Play;
    case State::InJuliePc:
      show(closeJuliesPCButton);
      return Pointer::Play;
    case State::InKimPc:
      show(closeKimsPCButton);
      return Pointer::Play;
    case State::InPolaroid:
    case State::LookInTutorial:
    case State::KeyTutorial:
    case State::DoorTutorial:
      return Pointer::Play;
    case State::DemoEnd:
      show(demoEndReplayButton);
      show(demoEndMessage);
      show(demoEndWishListButton, !IsAMobileBuild());
      show(demoEndQuitButton, !IsAMobileBuild());
      return Pointer::Play;

    case State::TakeAPhoto:
    case State::TakeAPhotoReveal:
      show(photoPromptObject);
      break;
    case State::DismissAPhoto:
    case State::DismissYellowKey:
    case State::DismissGreenKey:
    case State::DismissJimInvite:
    case State::DismissLeroyInvite:
    case State::DismissJohnInvite:
    case State::DismissMayInvite:
      show(doSomethingButton);
      break;
    case State::IgnoreMe:
    case State::IgnoreMePuzzleComplete:
    case State::GameFinishedScreen:
    case State::CreditsIgnoreMe:
    case State::Credits:
      break;
  }
  return Pointer::Confirm;
}

// With a pad the drawn cursor is always "invisible", and the pad's own cursor appears for Play
// alone. Without a pad, Menu and Play give "heart" and Confirm gives "invisible".
void QVHUDControl::SetPointer(Pointer pointer) const {
  const bool pad = IsPadSelected();
  cursorControl->cursorState = pad || pointer == Pointer::Confirm ? "invisible" : "heart";
  cursorControl->ShowPadCursor(pad && pointer == Pointer::Play);
  cursorControl->UpdateCursorImage();
}

void QVHUDControl::UpdateIconsForPad() {
  const bool touch = Game().isMobile;
  // Touch wins over the pad: on a mobile game the pad pictures are not used even if a pad is
  // selected.
  const bool pad = !touch && IsPadSelected();

  // These two pictures have no finger version, so touch shares the mouse sprite.
  polaroidButtonImage->sprite = pad ? polaroidButtonSpriteSwitch : polaroidButtonSpriteMouse;
  tickButtonImage->sprite = pad ? tickButtonSpriteSwitch : tickButtonSpriteMouse;
  closePolaroidsAndContinueButtonImage->sprite = tickButtonImage->sprite;

  const Sprite& pointed = touch ? continueButtonSpriteFinger : continueButtonSpriteMouse;
  for (Picture* prompt : {takePhotoButtonImage, doSomethingButtonImage, continueAfterPuzzleCompleteButtonImage1,
                          continueAfterPuzzleCompleteButtonImage2, closeCreditsButtonImage}) {
    prompt->sprite = pad ? continueButtonSpriteSwitch : pointed;
  }
  for (Picture* glyph : {splashStartButtonImage, splashContinueButtonImage, splashNewGameButtonImage,
                         splashResetGameButtonImage, splashCreditsButtonImage}) {
    glyph->enabled = pad;
  }
  for (Picture* glyph : backGlyphImages) glyph->enabled = pad;
}

bool QVHUDControl::IsAMobileBuild() { return !Application::Get().IsDesktop(); }

// One revealed photo is enough, and an empty wall gives false.
bool QVHUDControl::DoWeHaveAnyPhotosToShow() {
  return std::ranges::any_of(QVPhotoWallManager::instance->photos,
                             [](const QVPhotoManager* photo) { return photo->photoHasBeenRevealed; });
}

// With `animate`, the call is skipped when the object already has the wanted state. Without it,
// SetActive is called every time.
void QVHUDControl::ToggleObject(Object& thisObject, bool turnOn, bool animate) {
  if (!animate || thisObject.ActiveSelf() != turnOn) thisObject.SetActive(turnOn);
}

void QVHUDControl::ForceToggleObject(Object& thisObject, bool turnOn) {
  if (turnOn) {
    thisObject.SetActive(true);
  } else {
    // The object is captured by reference, so it must still exist when the delay ends.
    After(0.5F, [&thisObject] { thisObject.SetActive(false); });
  }
}

}  // namespace ondrevo
