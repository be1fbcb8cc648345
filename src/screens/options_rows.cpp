/*
 * Changes the settings from the panel's rows and keeps their labels in step. A press works out the
 * new value, writes it to Preferences, copies it to the running game or the audio service, and
 * usually ends in Commit, which saves and refreshes every label. The labels read back from those
 * places and are not handed the value, so it has to be stored before they are refreshed. Music and
 * effects share one type, which reaches the audio service through member pointers.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "controls/cursor_control.h"
#include "controls/input_hub.h"
#include "core/game.h"
#include "core/load_save_debug.h"
#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/render/effects.h"
#include "engine/ui/widgets.h"
#include "screens/helper_icon_controller.h"
#include "screens/hud_control.h"
#include "screens/options_manager.h"

namespace ondrevo {
namespace {

/// Music or sound effects: its two preferences, and its share of the audio service.
struct Channel {
  const char* onKey;
  const char* levelKey;
  float (Audio::*volume)() const;
  void (Audio::*setVolume)(float);
  void (Audio::*setOn)(bool);

  // A level of 0 also switches the channel off, and a step up from there switches it on again.
  void Play(float level) const {
    (Audio::Get().*setVolume)(level);
    (Audio::Get().*setOn)(level > 0);
    Audio::Get().SavePreferences();
  }

  /// The level alone decides whether it is heard.
  void Restore() const {
    Preferences& preferences = Preferences::Get();
    // Missing keys are written as 1, which gives full volume at first. The value under the on key
    // is not read here: with 0 stored there and a level of 0.5, the channel plays.
    if (!preferences.HasKey(onKey)) preferences.SetInt(onKey, 1);
    if (!preferences.HasKey(levelKey)) preferences.SetFloat(levelKey, 1);
    Play(preferences.GetFloat(levelKey, 1));
  }

  /// Counts in whole tenths, so that ten steps down come to silence exactly.
  void Step(int direction) const {
    // Rounding removes float drift before the step: 0.3 going down is 3 - 1 = 2, then 2 / 10 =
    // 0.2. At 1.0 a step up gives 11, held to 10, so the level stays at 1.
    const float level = std::clamp(std::round((Audio::Get().*volume)() * 10) + float(direction), 0.F, 10.F) / 10;
    Play(level);
    Preferences::Get().SetInt(onKey, level > 0 ? 1 : 0);
    Preferences::Get().SetFloat(levelKey, level);
  }

  std::string Text() const { return fmt::format("{:.0f}%", (Audio::Get().*volume)() * 100); }
};
constexpr Channel kMusic{"musicOn", "musicLevel", &Audio::MusicVolume, &Audio::SetMusicVolume, &Audio::SetMusicOn};
constexpr Channel kEffects{"sfxOn", "sfxLevel", &Audio::EffectsVolume, &Audio::SetEffectsVolume, &Audio::SetEffectsOn};

bool IsOn(std::string_view key) { return Preferences::Get().GetInt(key) != 0; }

bool Store(std::string_view key, bool on) {
  Preferences::Get().SetInt(key, on ? 1 : 0);
  return on;
}

// Returns the new state, so that a caller can hand the same value to Game().
bool Flip(std::string_view key) { return Store(key, !IsOn(key)); }

int StepSensitivity(std::string_view key, int direction) {
  constexpr int kStep = 5;
  constexpr int kLeast = 25;
  constexpr int kMost = 225;
  // Bounding the stored value first keeps the sum from overflowing, whatever the preference holds.
  // A stored 300 stepping down becomes 230 - 5 = 225; a stored 0 stepping up becomes 5, raised to
  // 25.
  const int stored = std::clamp(Preferences::Get().GetInt(key), 0, kMost + kStep);
  const int percent = std::clamp(stored + kStep * direction, kLeast, kMost);
  Preferences::Get().SetInt(key, percent);
  return percent;
}

std::string PercentText(std::string_view key) { return fmt::format("{}%", Preferences::Get().GetInt(key)); }

}  // namespace

void QVOptionsManager::SetUpAudio() {
  kMusic.Restore();
  kEffects.Restore();
}

// Call it once the preference and its copy in Game() are both set, since some labels read one and
// some the other.
void QVOptionsManager::Commit() const {
  PlaySound(kClickSound);
  Preferences::Get().Save();
  Game().SaveSwitchSettingsJSON();
  SetUpButtons();
}

void QVOptionsManager::StepMusic(int direction) {
  kMusic.Step(direction);
  Commit();
}

void QVOptionsManager::StepEffects(int direction) {
  kEffects.Step(direction);
  Commit();
}

void QVOptionsManager::UpdateDeviceButtonPressed() {
  PlaySound(kClickSound);
  Game().isPadControlSelected = Flip("isPadControlSelected");
  Preferences::Get().Save();
  // Puts the pad's selection on the row just changed, wherever it stood before.
  _padControlSelectedIndex = kDeviceRow;
  UpdateAfterPadInput();
  cursorControl->TogglePadControl();
  UpdateHUD();
  Stories().hudControl->UpdateIconsForPad();
  UpdateDeviceButton();
}

void QVOptionsManager::UpdateInvertXButtonPressed() {
  Game().invertXCamera = Flip("invertXCamera");
  Commit();
}

void QVOptionsManager::UpdateInvertYButtonPressed() {
  Game().invertYCamera = Flip("invertYCamera");
  Commit();
}

void QVOptionsManager::StepDragDetection(int direction) {
  const float pixels = std::clamp(Preferences::Get().GetFloat("dragDetection") + float(direction), 0.F, 10.F);
  Preferences::Get().SetFloat("dragDetection", pixels);
  Game().dragDetectionSensitivity = pixels;
  // The hub's update takes no argument, so the new value must be in place before this call.
  inputHub->UpdateDragDetectionSensitivity();
  Commit();
}

void QVOptionsManager::StepPadSensitivity(int direction) {
  Game().padSensitivity = StepSensitivity("padSensitivity", direction);
  inputHub->UpdatePadSensitiviy();
  Commit();
}

void QVOptionsManager::StepPointerSensitivity(int direction) {
  Game().pointerSensitivity = StepSensitivity("pointerSensitivity", direction);
  inputHub->UpdatePadSensitiviy();
  Commit();
}

void QVOptionsManager::ToggleDebugOptions() {
  PlaySound(kClickSound);
  // Held in memory and not written to the preferences, so a new panel starts with the developer's
  // controls hidden.
  _showingDebugOptions = !_showingDebugOptions;
  UpdateDebugButtons();
}

void QVOptionsManager::UpdatePPOnOff() {
  Game().ppOn = Store("postProcessingOn", !Game().ppOn);
  Game().UpdatePP();
  // Switches the blur directly, so the change shows behind the open panel.
  postProcessingVolume->blur.active = Game().ppOn;
  Commit();
}

void QVOptionsManager::UpdateShowHintIconsOnOff() {
  PlaySound(kClickSound);
  Game().showHintIcons = Store("showHintIconsOn", !Game().showHintIcons);
  for (QVHelperIconController* icon : _helperIconControllers) {
    // An entry can be null, and an icon that is not active and enabled is passed over.
    if (icon && icon->IsActiveAndEnabled()) icon->SetIconVisibility(true);
  }
  UpdateShowHintIconsOnOffButton();
}

void QVOptionsManager::CreateJimSavePressed() { gameLoadSaveDebug->CreateJimSave(); }
void QVOptionsManager::CreateLeroyAndDennisSavePressed() { gameLoadSaveDebug->CreateDennisLeroySave(); }
void QVOptionsManager::CreateCarrieSavePressed() { gameLoadSaveDebug->CreateCarrieSave(); }
void QVOptionsManager::CreateJohnAndFatherSavePressed() { gameLoadSaveDebug->CreateJohnAndFatherSave(); }
void QVOptionsManager::CreateMaySavePressed() { gameLoadSaveDebug->CreateMaySave(); }
void QVOptionsManager::CreateJackSavePressed() { gameLoadSaveDebug->CreateJackSave(); }
void QVOptionsManager::CreateJulieAndKimSavePressed() { gameLoadSaveDebug->CreateJulieAndKimSave(); }
void QVOptionsManager::CreateTomAndJessSavePressed() { gameLoadSaveDebug->CreateTomAndJessSave(); }
void QVOptionsManager::CreateVeraSavePressed() { gameLoadSaveDebug->CreateVeraSave(); }

// Changes no setting, but does more than write text: it also shows or hides the pad's options and
// the developer's buttons.
void QVOptionsManager::SetUpButtons() const {
  UpdatePPOnOffButton();
  UpdateMusicOnOnOffButton();
  UpdateSfxOnOnOffButton();
  UpdateShowHintIconsOnOffButton();
  UpdateResolutionButton();
  UpdateDeviceButton();
  UpdateInvertXButton();
  UpdateInvertYButton();
  UpdateDragDetectionSensitivityButton();
  UpdatePadSensitivityButton();
  UpdatePointerSensitivityButton();
  UpdateDebugButtons();
  appVersionLabel->text = Application::Get().version;
}

// Labels differ in their source: this one and the hints read Game(), the volumes read the audio
// service, and the inversions, sensitivities and drag setting read Preferences.
void QVOptionsManager::UpdatePPOnOffButton() const { ppOnOffButton->text = Game().ppOn ? "PP ON" : "PP OFF"; }
void QVOptionsManager::UpdateMusicOnOnOffButton() const { musicLabel->text = kMusic.Text(); }
void QVOptionsManager::UpdateSfxOnOnOffButton() const { sfxLabel->text = kEffects.Text(); }
void QVOptionsManager::UpdateInvertXButton() const { invertXLabel->text = IsOn("invertXCamera") ? "On" : "Off"; }
void QVOptionsManager::UpdateInvertYButton() const { invertYLabel->text = IsOn("invertYCamera") ? "On" : "Off"; }
void QVOptionsManager::UpdatePadSensitivityButton() const { sensitivityLabel->text = PercentText("padSensitivity"); }

void QVOptionsManager::UpdatePointerSensitivityButton() const {
  sensitivityPointerLabel->text = PercentText("pointerSensitivity");
}

void QVOptionsManager::UpdateShowHintIconsOnOffButton() const {
  showHintsOnOffButton->text = Game().showHintIcons ? "Hints ON" : "Hints OFF";
}

void QVOptionsManager::UpdateDeviceButton() const {
  deviceLabel->text = IsOn("isPadControlSelected") ? "Pad" : "Mouse";
  padOptionsHolder->SetActive(IsPadSelected());
}

void QVOptionsManager::UpdateDragDetectionSensitivityButton() const {
  // The g format drops trailing zeros, so 3.0 shows as 3.
  dragDetectionSensitivityLabel->text = fmt::format("{:g}", Preferences::Get().GetFloat("dragDetection"));
}

void QVOptionsManager::UpdateDebugButtons() const {
  for (const Label* label : {debugOptionsLabel, ppOnOffButton, showHintsOnOffButton}) {
    // Hides the object that the label belongs to; SetUpButtons goes on updating the text
    // meanwhile.
    label->GetObject().SetActive(_showingDebugOptions);
  }
  for (Object* button : createSaveButtons) button->SetActive(_showingDebugOptions);
}

}  // namespace ondrevo
