/*
 * Saves a numbered screenshot on a key press, with the HUD and the vignette gone for one second.
 * Update changes the game state and the vignette before it asks for the capture, and timers bring
 * them back.
 */
#include "photos/capture_screenshot.h"

#include "core/game.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/effects.h"

namespace ondrevo {
namespace {

constexpr const char* kCountKey = "ScreenshotCount";
constexpr float kPauseSeconds = 1;

}  // namespace

void QVCaptureScreenshot::Started() {
  enabled = !Game().isPublicBuild;
  _count = Preferences::Get().GetInt(kCountKey);
}

void QVCaptureScreenshot::Update() {
  if (!Input::Get().WasPressed(screenCaptureKey)) return;
  HideTheHUDForAMoment();
  ShowVignette(false);
  After(kPauseSeconds, [this] { ShowVignette(true); });

  Screen::Get().CaptureScreenshot(ScreenCapDirectory + ScreenCapName + std::to_string(++_count) + fileType);
  log::Info("ScreenCapture Taken!");
  log::Info("ScreenCap Location: {}", ScreenCapDirectory);
  // Stored after each shot, so the numbering goes on in the next run: after a stored 4 the default
  // names give CoolPic5.png.
  Preferences::Get().SetInt(kCountKey, _count);
}

void QVCaptureScreenshot::HideTheHUDForAMoment() {
  // A transition that is running, or that starts meanwhile, will set the state itself when it ends.
  const State before = Game().gameState;
  if (before == State::IgnoreMe) return UpdateHUD();
  SetState(State::IgnoreMe);
  // TimesSet is read after SetState, so it differs later only if something else has set the state.
  After(kPauseSeconds, [before, timesSet = Game().gameState.TimesSet()] {
    if (Game().gameState.TimesSet() == timesSet) SetState(before);
  });
}

void QVCaptureScreenshot::ShowVignette(bool show) const {
  if (postProcessVolume) postProcessVolume->vignette.active = show;
}

}  // namespace ondrevo
