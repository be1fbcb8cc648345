/*
 * Starts the game's manager and offers small services to the other screens. Start-up goes from the
 * device's settings through the stored preferences to what depends on them, such as daylight and
 * picture effects, and leaves the main menu to a timer. The services cover a delayed change of
 * state, a black layer faded by its material's alpha, and movements of the camera rig. Closing the
 * credits ends in a reload of the scene.
 */
#include "core/game_manager.h"

#include "controls/block_manager.h"
#include "core/game.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "screens/credits_controller.h"
#include "screens/main_menu_controller.h"

namespace ondrevo {
namespace {

// An aspect of 1.33, as on a 4:3 screen, still counts as a tablet; 1.6 or 1.78 does not.
constexpr float kWidestTabletAspect = 1.55F;

/// The stored value; a missing one is stored as `fallback` first.
int IntOrDefault(const char* key, int fallback) {
  Preferences& preferences = Preferences::Get();
  // Once written, the default is an ordinary stored value, so a fallback changed in the code later
  // does not reach a device that already has the key.
  if (!preferences.HasKey(key)) preferences.SetInt(key, fallback);
  return preferences.GetInt(key, fallback);
}

}  // namespace

void QVGameManager::Created() {
  ToggleLoadingMesage(true);
  isiPhoneX = false;
  Register(*this);
  // The wipe has to come before ReadPreferences, which then finds no keys and stores the defaults
  // again.
  if (isOneLevelDemo || isTwoLevelDemo) Preferences::Get().DeleteAll();
  ToggleRain(false);
  ToggleSnow(false);
  ApplyPlatformSettings();
  ReadPreferences();
  // Runs after ReadPreferences, which would otherwise overwrite any settings field that this sets.
  if (isNintendoSwitch) LoadSwitchSettingsJSON();
  RefreshDebugStats();
  RefreshDebugCellLabels();
  SetTimeOfDayToDay(isDayTime, false);
  UpdatePP();
  SetupVignette();
  smokeParticlesOn = true;
  // The timer fires after this function is through, so the IgnoreMe state from SetupVignette is
  // already set when the menu opens.
  After(0, [this] { mainMenuController->ShowMainMenu(false); });
  steamManagerObject->SetActive(false);
}

void QVGameManager::ApplyPlatformSettings() {
  Application& application = Application::Get();
  Screen& screen = Screen::Get();
  const auto orbitAt = [this](float degreesPerPixel) {
    // The vertical speed is an eighth of the horizontal one: 0.1 gives 0.0125.
    blockManager->OrbitXSpeed = degreesPerPixel;
    blockManager->OrbitYSpeed = degreesPerPixel / 8;
  };
  constexpr float kPointerOrbit = 0.1F;
  constexpr float kTouchOrbit = 0.05F;

  switch (application.platform) {
    case Platform::Windows:
    case Platform::MacOS:
      orbitAt(kPointerOrbit);
      application.targetFrameRate = 60;
      screen.vSyncCount = 1;
      break;
    case Platform::IPhone:
      isiPad = application.deviceModel.find("iPad") != std::string::npos;
      screen.fixedDpiFactor = 0.5F;
      // A phone leaves here with the DPI factor set, but keeps the orbit speeds, frame rate and
      // vSync it had before.
      if (!isiPad) break;
      orbitAt(kTouchOrbit);
      application.targetFrameRate = 30;
      screen.vSyncCount = 2;
      break;
    case Platform::Android:
      // On Android the flag stands for a tablet-like screen, judged by the camera's aspect and not
      // by the model.
      isiPad = mainCamera->Get<Camera>()->Aspect() <= kWidestTabletAspect;
      screen.fixedDpiFactor = 0.5F;
      orbitAt(kTouchOrbit);
      screen.vSyncCount = 0;
      break;
    default:
      log::Info("Warning! Platform is unhandled in QVGameManager");
      orbitAt(kPointerOrbit);
      application.targetFrameRate = 30;
  }
  // Follows the switch so that it overrides the speed and frame rate chosen there; the screen's
  // settings stay as the case left them.
  if (isNintendoSwitch) {
    orbitAt(kPointerOrbit);
    application.targetFrameRate = 30;
  }
}

void QVGameManager::ReadPreferences() {
  Preferences& preferences = Preferences::Get();
  // Flags are stored as integers, and only 1 reads as on.
  ppOn = IntOrDefault("postProcessingOn", 1) == 1;
  showHintIcons = IntOrDefault("showHintIconsOn", 1) == 1;
  aaQuality = IntOrDefault("aaQuality", 0);
  haveFinishedTheGame = IntOrDefault("haveFinishedTheGame", 0) == 1;
  invertXCamera = IntOrDefault("invertXCamera", 0) == 1;
  invertYCamera = IntOrDefault("invertYCamera", 0) == 1;
  // The float counterpart of IntOrDefault, with the field's own initial value as the default.
  if (!preferences.HasKey("dragDetection")) preferences.SetFloat("dragDetection", dragDetectionSensitivity);
  dragDetectionSensitivity = preferences.GetFloat("dragDetection", dragDetectionSensitivity);
  padSensitivity = IntOrDefault("padSensitivity", 100);
  pointerSensitivity = IntOrDefault("pointerSensitivity", 100);
  // Written before the read below, so that the read yields true whatever was stored.
  if (isNintendoSwitch) preferences.SetInt("isPadControlSelected", 1);
  isPadControlSelected = IntOrDefault("isPadControlSelected", 0) == 1;
  preferences.Save();
}

void QVGameManager::SetGameStateAfterDelayAndUpdateHUD(State thisState, float delay, bool updateHUD) {
  After(delay, [this, thisState, updateHUD] {
    // Set only when the delay is over, replacing any state set in the meantime; the HUD is
    // refreshed afterwards and so sees the new one.
    gameState = thisState;
    if (updateHUD) UpdateHUD();
  });
}

void QVGameManager::ToggleLoadingMesage(bool showMessage) { loadingMessage->SetActive(showMessage); }

void QVGameManager::SetupVignette() {
  vignetteCameraBlocker->SetActive(true);
  gameState = State::IgnoreMe;
}

void QVGameManager::UpdateVignetteMaterialShaderValue(float alpha) {
  vignetteCameraBlockerRenderer->material.SetColor("_Color", {0, 0, 0, alpha});
}

void QVGameManager::VignetteFadeIn(float duration) {
  // Clears the alpha before the layer is shown, or the last fade's black could flash up.
  UpdateVignetteMaterialShaderValue(0);
  vignetteCameraBlocker->SetActive(true);
  tween::Value(GetObject(), 0, 1, duration, [this](float alpha) { UpdateVignetteMaterialShaderValue(alpha); });
}

void QVGameManager::VignetteFadeOut(float duration) {
  UpdateVignetteMaterialShaderValue(1);
  vignetteCameraBlocker->SetActive(true);
  tween::Value(GetObject(), 1, 0, duration, [this](float alpha) {
    UpdateVignetteMaterialShaderValue(alpha);
  }).Then([this] { vignetteCameraBlocker->SetActive(false); });
}

float QVGameManager::MoveTheCamera(float targetMoveY, float targetRotationY, bool forceDuration, float duration) {
  // Without forceDuration the `duration` argument is ignored. Both tweens share the resulting
  // time, so height and yaw arrive together and a caller can wait for the returned value.
  if (!forceDuration) duration = UnlessFastForward(cameraRotationDuration);
  tween::MoveLocal(*mainCameraObject, {0, targetMoveY, 0}, duration).With(Ease::InOutSine);
  tween::RotateLocal(*mainCameraObject, {0, targetRotationY, 0}, duration).With(Ease::InOutSine);
  return duration;
}

void QVGameManager::CloseTheCredits() {
  // Covers the frame between the click and the reload.
  gameState = State::IgnoreMe;
  creditsController->StopTheCredits();
  PlaySFXWithNameAfterDelay(kClickSound, 0);
  // One frame later, so that the click is heard.
  After(0, [] { Application::Get().ReloadScene(); });
}

void QVGameManager::RefreshDebugStats() { statsObject->SetActive(fpsOn); }

void QVGameManager::RefreshDebugCellLabels() {
  for (Object* label : debugCellLabels) label->SetActive(showDebugCellLabels);
}

}  // namespace ondrevo
