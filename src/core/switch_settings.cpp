/*
 * Keeps a JSON copy of the stored preferences and brings it back at load. Members lists the
 * settings once for every use: saving fetches each preference into the struct, loading stores each
 * one back, and json_record turns the struct into text and back. The preferences are the meeting
 * point, so a save writes what they hold, not what the game manager or Audio has in memory.
 */
#include "core/game_manager.h"
#include "core/json_record.h"
#include "engine/audio/audio.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

namespace ondrevo {
namespace {

constexpr const char* kSettingsFile = "/MySwitchSaveData.json";
constexpr const char* kDefaultSettings = "SwitchJson/MySwitchDefaultSaveData.json";

/// The console's copy of the stored preferences. Each member mirrors the preference of its name.
struct SwitchSettings {
  int postProcessingOn = 0;
  int showHintIconsOn = 0;
  int aaQuality = 0;
  int haveFinishedTheGame = 0;
  int invertXCamera = 0;
  int invertYCamera = 0;
  int padSensitivity = 0;
  int pointerSensitivity = 0;
  int isPadControlSelected = 0;
  int playLyricsOnSplash = 0;
  int musicOn = 0;
  float musicLevel = 0;
  int sfxOn = 0;
  float sfxLevel = 0;
};

template <class Visit>
void Members(SwitchSettings& settings, Visit visit) {
  visit("postProcessingOn", settings.postProcessingOn);
  visit("showHintIconsOn", settings.showHintIconsOn);
  visit("aaQuality", settings.aaQuality);
  visit("haveFinishedTheGame", settings.haveFinishedTheGame);
  visit("invertXCamera", settings.invertXCamera);
  visit("invertYCamera", settings.invertYCamera);
  visit("padSensitivity", settings.padSensitivity);
  visit("pointerSensitivity", settings.pointerSensitivity);
  visit("isPadControlSelected", settings.isPadControlSelected);
  visit("playLyricsOnSplash", settings.playLyricsOnSplash);
  visit("musicOn", settings.musicOn);
  visit("musicLevel", settings.musicLevel);
  visit("sfxOn", settings.sfxOn);
  visit("sfxLevel", settings.sfxLevel);
}

// The overloads let one generic lambda serve the whole list: the member's type picks GetInt or
// GetFloat, so a member must have the same type as the preference it mirrors.
void Fetch(const char* key, int& value) { value = Preferences::Get().GetInt(key); }
void Fetch(const char* key, float& value) { value = Preferences::Get().GetFloat(key); }
void Store(const char* key, int value) { Preferences::Get().SetInt(key, value); }
void Store(const char* key, float value) { Preferences::Get().SetFloat(key, value); }

// A missing file gives nothing silently and a damaged one gives nothing with a warning, so the
// caller can fall back the same way for both.
std::optional<SwitchSettings> Parse(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  SwitchSettings settings;
  const std::string fault = json_record::FromText(*text, settings);
  if (fault.empty()) return settings;
  log::Warning("The console settings are damaged ({}); using the defaults", fault);
  return std::nullopt;
}

}  // namespace

void QVGameManager::SaveSwitchSettingsJSON() const {
  SwitchSettings settings;
  Members(settings, [](const char* key, auto& value) { Fetch(key, value); });
  DataFolder::Get().Write(kSettingsFile, json_record::ToText(settings));
}

void QVGameManager::LoadSwitchSettingsJSON() {
  std::optional<SwitchSettings> settings = Parse(DataFolder::Get().Read(kSettingsFile));
  const bool fromDefaults = !settings;
  if (fromDefaults) settings = Parse(resources::Read(kDefaultSettings));
  // With neither text usable, the preferences and the audio stay as they are.
  if (!settings) return;

  Members(*settings, [](const char* key, auto value) { Store(key, value); });
  // A console is always played with its pad, whatever an older file says.
  Store("isPadControlSelected", 1);
  // Has to come after the stores above, or it would read the old preferences.
  ReadPreferences();
  Audio& audio = Audio::Get();
  // Only exactly 1 counts as on; 0 or 2 means off.
  audio.SetMusicOn(settings->musicOn == 1);
  audio.SetMusicVolume(settings->musicLevel);
  audio.SetEffectsOn(settings->sfxOn == 1);
  audio.SetEffectsVolume(settings->sfxLevel);
  // The save reads the preferences back, so the new file also holds the forced pad choice of 1.
  // The next load then finds this file and does not need the defaults.
  if (fromDefaults) SaveSwitchSettingsJSON();
}

}  // namespace ondrevo
