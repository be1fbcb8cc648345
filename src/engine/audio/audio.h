#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/service.h"

namespace ondrevo {

class AudioDevice;
class EffectPool;

enum class AudioOutput {
  /// The system's sound device; without one, a warning and silence.
  Device,
  /// No device is opened. Missing files are still reported.
  None,
  /// Sound is mixed only when `Audio::Render` asks for it.
  Loopback,
};

enum class MusicTransition {
  /// The old piece fades out while the new one fades in.
  CrossFade,
  /// The old piece fades out in the first half of the time, the new one in during the second.
  LinearFade,
  /// At once.
  Swift,
};

/// Plays one piece of music at a time, and any number of sound effects. A missing file is one error in the log.
class Audio : public Service<Audio> {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Reads the stored volumes, so `Preferences` must exist. Files come from `folder`, or else from the resources.
  explicit Audio(AudioOutput output, std::string folder = "");
  ~Audio();

  /// Loops the resource `path` + ".ogg". Asking for the piece that is playing changes nothing.
  void PlayMusic(const std::string& path, MusicTransition transition, float seconds = 0);
  void StopMusic();
  /// The path of the piece last asked for; empty after a stop.
  const std::string& CurrentMusic() const { return _musicPath; }

  /// Plays the resource "Sounds/" + `name` + ".ogg" once.
  void PlayEffect(const std::string& name);
  /// Loops it for that long, which may be `kInfinity`.
  void PlayEffect(const std::string& name, float seconds);
  // These act on every live effect of that name.
  void PauseEffect(const std::string& name);
  void ResumeEffect(const std::string& name);
  void SetEffectVolume(const std::string& name, float volume);
  void StopEffect(const std::string& name);
  /// How many effects of that name are looping and not paused.
  int LoopingCount(const std::string& name) const;
  /// For a scene reload.
  void StopLoopingEffects();

  // Volumes are clamped to 0..1.
  float MusicVolume() const { return _musicVolume; }
  float EffectsVolume() const { return _effectsVolume; }
  bool IsMusicOn() const { return _musicOn; }
  bool AreEffectsOn() const { return _effectsOn; }
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  void SetMusicOn(bool on) { _musicOn = on; }
  void SetEffectsOn(bool on) { _effectsOn = on; }
  /// Stores the four settings above and saves the preferences.
  void SavePreferences() const;

  /// Once a frame: runs the fades and the effects' clocks, and feeds the music.
  void Update(float seconds);

  /// While set, the name of every effect that starts is kept for `TakeStartedEffects`.
  bool recordsEffects = false;
  std::vector<std::string> TakeStartedEffects();
  /// On the loopback output: lets that much time pass and returns its sound, left and right in turn.
  std::vector<float> Render(float seconds);

 private:
  struct Piece;

  /// The file's path, or nothing if it cannot or need not be played.
  std::optional<std::string> Locate(const std::string& resource);
  void StartEffect(const std::string& name, std::optional<float> loopSeconds);
  void ReportOnce(const std::string& resource, const char* fault);
  void UpdateMusic(float seconds);
  float EffectsGain() const { return _effectsOn ? _effectsVolume : 0; }

  std::string _folder;
  std::unique_ptr<AudioDevice> _device;
  std::unique_ptr<EffectPool> _effects;
  std::vector<Piece> _pieces;
  std::string _musicPath;
  std::vector<std::string> _startedEffects;
  std::set<std::string> _reported;
  float _musicVolume = 1;
  float _effectsVolume = 1;
  bool _musicOn = true;
  bool _effectsOn = true;
};

}  // namespace ondrevo
