#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace ondrevo {

class Picture;
class QVCursorControl;

/// The buttons and prompts over the game view. Each refresh shows just those that belong to the game's state, and
/// chooses the pointer's look.
class QVHUDControl final : public Component {
 public:
  static constexpr size_t kWidgetCount = 27;

  Link<Object> closeSecurityCameraButton;
  Link<Object> polaroidsButton;
  Link<Object> closePolaroidsButton;
  Link<Object> closePolaroidsAndContinueButton;
  Link<Object> leftPolaroidsButton;
  Link<Object> rightPolaroidsButton;
  Link<Object> closeNewsPaperButton;
  Link<Object> closeJuliesPCButton;
  Link<Object> closeKimsPCButton;
  Link<Object> doSomethingButton;
  Link<Object> photoPromptObject;
  Link<Object> buttonPromptObject;
  Link<Object> optionsButton;
  Link<Object> optionsButtonsHolder;
  Link<Object> demoEndWishListButton;
  Link<Object> demoEndReplayButton;
  Link<Object> demoEndQuitButton;
  Link<Object> demoEndMessage;
  Link<Object> wishlistButton;
  Link<Object> startButton;
  Link<Object> continueGameButton;
  Link<Object> newGameButton;
  Link<Object> resetGameButton;
  /// Also the stories manager's continue icon, so that the next refresh takes that away.
  Link<Object> continueAfterPuzzleCompleteButton;
  Link<Object> closeCreditsButton;
  Link<Object> creditsButton;
  Link<Object> zoomButton;

  Link<QVCursorControl> cursorControl;

  // The pictures that depend on the input device.
  Link<Picture> polaroidButtonImage;
  Link<Picture> tickButtonImage;
  Link<Picture> closePolaroidsAndContinueButtonImage;
  Link<Picture> takePhotoButtonImage;
  Link<Picture> doSomethingButtonImage;
  Link<Picture> continueAfterPuzzleCompleteButtonImage1;
  Link<Picture> continueAfterPuzzleCompleteButtonImage2;
  Link<Picture> closeCreditsButtonImage;
  Link<Picture> splashStartButtonImage;
  Link<Picture> splashContinueButtonImage;
  Link<Picture> splashNewGameButtonImage;
  Link<Picture> splashResetGameButtonImage;
  Link<Picture> splashCreditsButtonImage;
  /// On the close buttons that the pad's back button stands for.
  std::vector<Picture*> backGlyphImages;
  Sprite polaroidButtonSpriteSwitch;
  Sprite polaroidButtonSpriteMouse;
  Sprite tickButtonSpriteSwitch;
  Sprite tickButtonSpriteMouse;
  Sprite continueButtonSpriteSwitch;
  Sprite continueButtonSpriteMouse;
  Sprite continueButtonSpriteFinger;

  Link<Object> padTutorialIconCameraControl;
  Link<Object> padTutorialIconBuildingControl;
  Link<Object> padTutorialIconZoom;
  Link<Object> padTutorialIconA;
  Link<Object> padTutorialIconLeftStick;

  void UpdateHUD();
  void UpdateIconsForPad();
  std::array<Object*, kWidgetCount> Widgets() const;

  void TogglePadTutorialCamera(bool showThis) const { padTutorialIconCameraControl->SetActive(showThis); }
  void TogglePadTutorialBuilding(bool showThis) const { padTutorialIconBuildingControl->SetActive(showThis); }
  void TogglePadTutorialZoom(bool showThis) const { padTutorialIconZoom->SetActive(showThis); }
  void TogglePadTutorialA(bool showThis) const { padTutorialIconA->SetActive(showThis); }
  void TogglePadTutorialLeftStick(bool showThis) const { padTutorialIconLeftStick->SetActive(showThis); }

  /// True on anything but a desktop, the console included.
  static bool IsAMobileBuild();
  static bool DoWeHaveAnyPhotosToShow();

  static void ToggleObject(Object& thisObject, bool turnOn, bool animate);
  /// Shows at once, but hides only after half a second.
  void ForceToggleObject(Object& thisObject, bool turnOn);

 private:
  enum class Pointer { Menu, Play, Confirm };

  void Started() override;
  /// Adds the widgets of the present state to `shown`, and returns its pointer.
  Pointer ChooseWidgets(std::vector<Object*>& shown) const;
  void SetPointer(Pointer pointer) const;
};

}  // namespace ondrevo
