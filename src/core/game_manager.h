#pragma once

#include "core/game_state.h"
#include "core/progress.h"
#include "core/story_id.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Camera;
class JuliesComputer;
class KimsComputer;
class Light;
class OilPaintEffect;
class PostProcessVolume;
class Precipitation;
class QVBlockManager;
class QVCreditsController;
class QVIntroController;
class QVMainMenuController;
class QVMessagingManager;
class QVPhotoBookManager;
class Renderer;
class RestorablePowerBox;
struct SaveData;

/// The game state, which also counts how often it has been set: whoever borrows it for a while can then tell whether
/// another has taken it over, even with the same value.
class CountedState {
 public:
  CountedState& operator=(GameState state) {
    _state = state;
    ++_timesSet;
    return *this;
  }
  operator GameState() const { return _state; }
  unsigned TimesSet() const { return _timesSet; }

 private:
  GameState _state = GameState::Splash;
  unsigned _timesSet = 0;
};

/// The single manager of the game: its state, its settings and its progress, and the services that everything shares.
/// Its work is spread over game_manager.cpp (start-up), game_sound.cpp, game_atmosphere.cpp and game_saves.cpp.
class QVGameManager final : public Component, public GameProgress {
 public:
  using State = GameState;
  static inline Ref<QVGameManager> instance;

  QVGameManager() { canRotateCamera = canRotateFloor = true; }

  // State.
  CountedState gameState;
  int puzzleJustCompleteId = 0;
  bool lookInActiveRightNow = false;
  bool isTriggerHeldDown = false;
  /// While set, saves are skipped: the game is between two places that it can be continued from.
  bool dontSaveRightNow = false;
  bool needToShowZoomTutorial = false;
  bool zoomTutorialOnScreen = false;
  bool needToShowLeftStickTutorial = false;
  bool leftStickTutorialOnScreen = false;

  void SetGameStateAfterDelayAndUpdateHUD(State thisState, float delay, bool updateHUD);

  // The build and the device.
  bool isNintendoSwitch = false;
  bool isMobile = false;
  bool isiPhoneX = false;
  bool isiPad = false;
  bool isPublicBuild = true;
  bool isOneLevelDemo = false;
  bool isTwoLevelDemo = false;
  bool allowPadControl = true;
  bool allowKeyboardControl = true;
  bool lockAllDebugKeysExcept9 = true;
  bool showDebugMessages = false;
  bool showDebugCellLabels = false;
  bool fpsOn = false;
  bool smokeParticlesOn = true;

  // Settings, mirrored from the stored preferences.
  bool invertXCamera = false;
  bool invertYCamera = false;
  float dragDetectionSensitivity = 5;
  int padSensitivity = 100;
  int pointerSensitivity = 100;
  bool isPadControlSelected = false;
  int aaQuality = 0;
  bool ppOn = false;
  bool showHintIcons = false;
  bool haveFinishedTheGame = false;

  void SaveSwitchSettingsJSON() const;
  void LoadSwitchSettingsJSON();

  // Screens.
  Link<QVMainMenuController> mainMenuController;
  Link<QVIntroController> introController;
  Link<QVCreditsController> creditsController;
  Link<QVMessagingManager> messagingManager;
  Link<Object> loadingMessage;
  Link<Object> vignetteCameraBlocker;
  Link<Renderer> vignetteCameraBlockerRenderer;
  Link<Object> statsObject;
  Link<Object> steamManagerObject;
  std::vector<Object*> debugCellLabels;

  void ToggleLoadingMesage(bool showMessage);
  /// Fades to black, and stays black.
  void VignetteFadeIn(float duration);
  /// Fades in from black.
  void VignetteFadeOut(float duration);
  void ShowTheCredits(bool fadeInVignette, bool showContinueButtonRightAway);
  void CloseTheCredits();
  void RefreshDebugStats();
  void RefreshDebugCellLabels();
  /// The hook for a store's achievements. No store is connected.
  void UnlockSteamAchievementWithName(std::string_view /*thisName*/) {}

  // The camera.
  Link<QVBlockManager> blockManager;
  Link<Object> mainCamera;
  /// The rig on the building's axis that carries the camera.
  Link<Object> mainCameraObject;
  float cameraRotationDuration = 0.5F;

  /// Moves the rig to a height and a yaw, and returns how long that takes.
  float MoveTheCamera(float targetMoveY, float targetRotationY, bool forceDuration = false, float duration = 0);

  // Saved games.
  Link<QVPhotoBookManager> photoBookManager;
  Link<Object> yellowKeyObject;
  Link<Object> greenKeyObject;
  Link<RestorablePowerBox> yellowSmallPowerBoxManager;
  Link<RestorablePowerBox> greenSmallPowerBoxManager;
  Link<KimsComputer> kimsPCController;
  Link<JuliesComputer> juliesPCController;

  /// False only if the file could not be written; a save that is held off counts as done.
  bool SaveGameJSON();
  /// Applies the whole file, or nothing of it.
  bool LoadGameJSON();
  bool ResetDataJSON();
  void StartNewGame();
  void ContinueGame();

  // Music and sound.
  bool crumbling = false;

  void PlayIntroMusicAfterDelay(float delay);
  void PlayInGameMusicWithFadeDuration(float duration);
  void PlayOutroMusic();
  void PlayDemoEndMusic();
  void PlayMainMenuMusic();
  void PlaySFXWithNameAfterDelay(std::string_view sfxName, float delay);
  void StartCrumbleFX(float duration);
  void TrailerStartCrumbleFX(float duration);
  void PauseCrumbleFX();
  void ResumeCrumbleFX();
  void StopCrumbleFX();

  // Light and weather.
  float secondsForTransition = 6;
  std::vector<Renderer*> streetLights;
  std::vector<Object*> streetLightsCones;
  std::vector<Renderer*> skyLineObjects;
  Link<Light> controllableLight1;
  std::vector<Light*> cellLights;
  float cellLightIntensity = 1;
  Link<Object> skyDome;
  Link<Precipitation> rainManager;
  Link<Precipitation> snowManager;
  bool rainOn = false;
  bool snowOn = false;

  void SetTimeOfDayToDay(bool isday, bool animated);
  void SetTimeOfDayToDayMainMenu(bool isday, bool animated);
  void SetTimeOfDayToDayForTrailer(bool isday, bool animated);
  void ToggleRain(bool turnOn);
  void ToggleSnow(bool turnOn);

  // Effects on the picture.
  Link<PostProcessVolume> postProcessingVolume;
  Link<Component> waterColorPaintingImageEffect;
  Link<OilPaintEffect> oilPaintEffectMainCamera;
  Link<OilPaintEffect> oilPaintEffectMainCameraSecurityCameraRoof;
  Link<OilPaintEffect> oilPaintEffectMainCameraSecurityCameraFloor1;
  Link<OilPaintEffect> oilPaintEffectMainCameraKimPC;
  Link<OilPaintEffect> oilPaintEffectMainCameraJuliePC;

  void UpdatePP();
  void UpdateOilPaintToSuperLow();
  void UpdateOilPaintToLow();
  void UpdateOilPaintToMedium();
  void UpdateAALevel(int forceLevelOr99);

 private:
  void Created() override;
  void ApplyPlatformSettings();
  void ReadPreferences();
  void SetupVignette();
  void UpdateVignetteMaterialShaderValue(float alpha);

  void ApplySave(const SaveData& save);
  void ReturnToTitleAfterFailedLoad();
  void BackToGameAfterDelay(float delay);

  /// Plays a piece, and makes the intro's timers, if they are still waiting, come to nothing.
  void ChooseMusic(std::string_view path, float fade);
  void TurnOffBGMusicAfterDelay(float delay);
  /// Sets lamps and the key light; returns how long the sky has to follow.
  float SetLights(bool isday, bool animated);

  int _keyToStartInGameMusicLoop = 0;
  int _keyToStopIntroMusicLoop = 0;
};

}  // namespace ondrevo
