#pragma once

#include "core/game_state.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Label;
class PostProcessVolume;
class QVCursorControl;
class QVGameLoadSaveDebug;
class QVHelperIconController;
class QVInputHUB;
class QVMessagingManager;

/// The options panel, which slides in from the left over the blurred view. options_manager.cpp opens and closes it and
/// follows the pad, options_rows.cpp changes the settings, and options_resolution.cpp chooses the screen's size.
class QVOptionsManager final : public Component {
 public:
  /// The state to go back to when the panel closes.
  GameState previousState = GameState::InGame;
  Link<Object> optionsMenuHolder;
  Link<Object> quitButtonHolder;

  Link<Label> ppOnOffButton;
  Link<Label> showHintsOnOffButton;
  Link<Label> musicLabel;
  Link<Label> sfxLabel;
  Link<Label> resolutionLabel;
  Link<Label> deviceLabel;
  Link<Label> invertXLabel;
  Link<Label> invertYLabel;
  Link<Label> dragDetectionSensitivityLabel;
  Link<Label> sensitivityLabel;
  Link<Label> sensitivityPointerLabel;

  Link<Label> musicHeading;
  Link<Label> sxfHeading;
  Link<Label> deviceHeading;
  Link<Label> invertXHeading;
  Link<Label> invertYHeading;
  Link<Label> sensitivityHeading;
  Link<Label> sensitivityPointerHeading;
  Link<Label> quitGameHeading;
  Link<Label> debugOptionsLabel;
  Link<Label> appVersionLabel;

  Link<Object> applyOptionsButton;
  /// One for each of the preset saves below.
  std::vector<Object*> createSaveButtons;
  Link<Object> padOptionsHolder;
  Link<Object> touchControlOptionsHolder;
  Link<Object> controlOptionsHolder;
  Link<Object> displayOptionsHolder;
  Link<Object> deviceOptionsHolder;
  Link<Object> deviceToggleHolder;
  /// What the panel would half cover.
  std::vector<Object*> hiddenWhileOpen;

  Link<PostProcessVolume> postProcessingVolume;
  Link<QVGameLoadSaveDebug> gameLoadSaveDebug;
  Link<QVMessagingManager> messagingManager;
  Link<QVInputHUB> inputHub;
  Link<QVCursorControl> cursorControl;

  // Opening and closing.
  /// All that the options button and key do: nothing but on the title, or in play while control is not paused.
  void OpenForThePlayer();
  /// All that the close button and keys do.
  void CloseForThePlayer();
  void ShowOptionsMenu();
  void HideOptionsMenu();
  void BackToPrevious();
  /// Takes the blur and the version away, and leaves the panel and the game's state alone.
  void ForceCloseOptionsMenu();
  /// True while the panel slides in.
  bool IsOptionsMenuInMotion() const { return _inMotion; }
  /// From the title, ends the program; from play, saves and goes back to the title.
  void QuitGame();
  void SetupTheOptionForConsoleOrPC() const;
  void UpdatePPBlueValueValue(float val) const;

  // The pad.
  void OptionsMenuPadUp() { MoveSelection(-1); }
  void OptionsMenuPadDown() { MoveSelection(1); }
  void OptionsMenuPadLeft() { ActOnSelection(&PadRow::left); }
  void OptionsMenuPadRight() { ActOnSelection(&PadRow::right); }
  void OptionsMenuPadAPressed() { ActOnSelection(&PadRow::confirm); }
  void UpdateAfterPadInput();

  // The rows' buttons.
  void UpdateMusicLeftButtonPressed() { StepMusic(-1); }
  void UpdateMusicRightButtonPressed() { StepMusic(1); }
  void UpdateSFXLeftButtonPressed() { StepEffects(-1); }
  void UpdateSFXRightButtonPressed() { StepEffects(1); }
  void UpdateResolutionLeftButtonPressed() { StepResolution(-1); }
  void UpdateResolutionRightButtonPressed() { StepResolution(1); }
  void ApplyOptionsTapped();
  void UpdateDeviceButtonPressed();
  void UpdateInvertXButtonPressed();
  void UpdateInvertYButtonPressed();
  void UpdateDragDetectionSensitivityLeftButtonPressed() { StepDragDetection(-1); }
  void UpdateDragDetectionSensitivityRightButtonPressed() { StepDragDetection(1); }
  void UpdatePadSensitivityLeftButtonPressed() { StepPadSensitivity(-1); }
  void UpdatePadSensitivityRightButtonPressed() { StepPadSensitivity(1); }
  void UpdatePointerSensitivityLeftButtonPressed() { StepPointerSensitivity(-1); }
  void UpdatePointerSensitivityRightButtonPressed() { StepPointerSensitivity(1); }

  // For developers.
  void ToggleDebugOptions();
  void UpdatePPOnOff();
  void UpdateShowHintIconsOnOff();
  void CreateJimSavePressed();
  void CreateLeroyAndDennisSavePressed();
  void CreateCarrieSavePressed();
  void CreateJohnAndFatherSavePressed();
  void CreateMaySavePressed();
  void CreateJackSavePressed();
  void CreateJulieAndKimSavePressed();
  void CreateTomAndJessSavePressed();
  void CreateVeraSavePressed();

  /// Brings every label up to date.
  void SetUpButtons() const;

  // The screen's size.
  static bool CanChangeResolution();
  /// The display's distinct sizes.
  static std::vector<Resolution> GetResolutions();
  void SetResolutionIndex();
  static void SetupResolutionForNonPCMac();
  static bool isiPhoneDeviceOlder() { return false; }

 private:
  static constexpr int kDeviceRow = 3;
  using Handler = void (QVOptionsManager::*)();
  /// A row as the pad sees it. Any member may be null.
  struct PadRow {
    Label* heading = nullptr;
    Handler left = nullptr;
    Handler right = nullptr;
    Handler confirm = nullptr;
  };

  void Started() override;
  void FadeBlur(float from, float to, float seconds);
  bool OffersQuit() const;

  std::vector<PadRow> PadRows() const;
  PadRow SelectedRow() const;
  void MoveSelection(int step);
  void ActOnSelection(Handler PadRow::*action);

  static void SetUpAudio();
  void StepMusic(int direction);
  void StepEffects(int direction);
  void StepDragDetection(int direction);
  void StepPadSensitivity(int direction);
  void StepPointerSensitivity(int direction);
  /// Writes the preferences and the console's settings file, and shows the new value.
  void Commit() const;

  void UpdatePPOnOffButton() const;
  void UpdateMusicOnOnOffButton() const;
  void UpdateSfxOnOnOffButton() const;
  void UpdateShowHintIconsOnOffButton() const;
  void UpdateResolutionButton() const;
  void UpdateDeviceButton() const;
  void UpdateInvertXButton() const;
  void UpdateInvertYButton() const;
  void UpdateDragDetectionSensitivityButton() const;
  void UpdatePadSensitivityButton() const;
  void UpdatePointerSensitivityButton() const;
  void UpdateDebugButtons() const;

  void SetUpResolution();
  void StepResolution(int direction);
  void ApplyResolution();
  void ApplyIfOffered();

  std::vector<Ref<QVHelperIconController>> _helperIconControllers;
  bool _showingDebugOptions = false;
  bool _inMotion = false;
  int _padControlSelectedIndex = 0;
  /// Empty where the size cannot be chosen.
  std::vector<Resolution> _resolutions;
  int _currentResolutionIndex = 0;
  Resolution _sizeInForce;
};

/// The HUD's options button.
class QVOptionsButtonPressed final : public Component {
 public:
  Link<QVOptionsManager> optionsManager;

  void Tapped() const { optionsManager->OpenForThePlayer(); }
};

/// The panel's close button.
class QVCloseOptionsButtonPressed final : public Component {
 public:
  Link<QVOptionsManager> optionsManager;

  void Tapped() const { optionsManager->CloseForThePlayer(); }
};

}  // namespace ondrevo
