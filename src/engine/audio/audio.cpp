/*
 * Plays music as a list of pieces that fade in and out, and passes sound effects on to a pool.
 * `PlayMusic` sends the old pieces towards silence and adds the new one, and `Update` moves the
 * levels, drops finished pieces and feeds the rest. Without a device no file is opened, but names,
 * fades and loop times are still tracked, so callers need not care whether there is sound.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/audio/effect_pool.h"
#include "engine/audio/music_stream.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

namespace ondrevo {
namespace {

constexpr const char* kMusicVolumeKey = "BGMVol";
constexpr const char* kEffectsVolumeKey = "SFXVol";
// In spite of their names, these two hold 1 while the sound is on.
constexpr const char* kMusicOnKey = "BGMMute";
constexpr const char* kEffectsOnKey = "SFXMute";

// The comparison is written so that a volume that is not a number also becomes 0.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.F) : 0; }

std::unique_ptr<AudioDevice> Open(AudioOutput output) {
  if (output == AudioOutput::None) return nullptr;
  auto device =
      output == AudioOutput::Loopback ? AudioDevice::OpenLoopback(Audio::kLoopbackRate) : AudioDevice::OpenDefault();
  if (!device) log::Warning("There is no sound device; the game will be silent");
  return device;
}

}  // namespace

/// A piece of music that is heard, or is about to be.
struct Audio::Piece {
  std::unique_ptr<MusicStream> stream;
  /// Seconds until it starts.
  float wait = 0;
  float level = 0;
  float target = 1;
  /// How long a change of level from 0 to 1 takes.
  float fadeSeconds = 0;

  void Advance(float seconds) {
    // With a fade of 2 s, an update of 0.1 s moves the level by 0.05. Without a fade the step
    // covers the whole range at once.
    const float step = fadeSeconds > 0 ? seconds / fadeSeconds : 1;
    // The wait is tested before it is reduced, so the update in which it runs out does not raise
    // the level yet. The clamp lets the level land exactly on its target, which `IsOver` relies
    // on.
    if (wait <= 0) level += std::clamp(target - level, -step, step);
    wait -= seconds;
  }
  // A new piece has level 0 as well, but its target is 1. One that is replaced while it still
  // waits is over at once and is never heard.
  bool IsOver() const { return target == 0 && level == 0; }
};

Audio::Audio(AudioOutput output, std::string folder)
    : _folder(std::move(folder)), _device(Open(output)), _effects(std::make_unique<EffectPool>()) {
  const Preferences& stored = Preferences::Get();
  // Stored values go through the setters, so one that is out of range is clamped. Without stored
  // values the sound is on at full volume.
  SetMusicVolume(stored.GetFloat(kMusicVolumeKey, 1));
  SetEffectsVolume(stored.GetFloat(kEffectsVolumeKey, 1));
  SetMusicOn(stored.GetInt(kMusicOnKey, 1) != 0);
  SetEffectsOn(stored.GetInt(kEffectsOnKey, 1) != 0);
}

// Members go in reverse order of declaration: the pieces and the effects before the device that
// their voices and buffers need. It stands here because `Piece` and `EffectPool` are incomplete in
// the header.
Audio::~Audio() = default;

void Audio::SetMusicVolume(float volume) { _musicVolume = ClampVolume(volume); }
void Audio::SetEffectsVolume(float volume) { _effectsVolume = ClampVolume(volume); }

void Audio::SavePreferences() const {
  Preferences& stored = Preferences::Get();
  stored.SetFloat(kMusicVolumeKey, _musicVolume);
  stored.SetFloat(kEffectsVolumeKey, _effectsVolume);
  stored.SetInt(kMusicOnKey, _musicOn ? 1 : 0);
  stored.SetInt(kEffectsOnKey, _effectsOn ? 1 : 0);
  stored.Save();
}

void Audio::ReportOnce(const std::string& resource, const char* fault) {
  // Both faults share one set, so a resource is reported once, whichever comes first.
  if (_reported.insert(resource).second) log::Error("The sound {} {}", resource, fault);
}

std::optional<std::string> Audio::Locate(const std::string& resource) {
  const std::string name = resource + ".ogg";
  std::optional<std::string> path = _folder.empty() ? resources::Locate(name) : _folder + "/" + name;
  // The file is looked for before the device is considered, so that a missing one is reported in
  // silent runs too.
  if (std::error_code ignored; path && std::filesystem::exists(*path, ignored)) return _device ? path : std::nullopt;
  ReportOnce(resource, "is missing");
  return std::nullopt;
}

void Audio::PlayMusic(const std::string& path, MusicTransition transition, float seconds) {
  if (path == _musicPath) return;
  // Kept even if the file turns out to be missing, so asking for it again does not search again.
  _musicPath = path;
  const bool inTurn = transition == MusicTransition::LinearFade;
  // With 4 s, a linear fade gives the old piece 2 s to fade out while the new one waits, then 2 s
  // to fade in. A cross-fade gives both the full 4 s.
  const float fade = transition == MusicTransition::Swift ? 0 : inTurn ? seconds / 2 : seconds;
  // With nothing to fade out, the new piece need not wait.
  const float wait = inTurn && !_pieces.empty() ? fade : 0;
  // Has to come before the new piece is added, or that would be faded out too. Pieces already on
  // their way out take on the new fade time.
  for (Piece& piece : _pieces) {
    piece.target = 0;
    piece.fadeSeconds = fade;
  }
  if (const std::optional<std::string> file = Locate(path)) {
    auto stream = std::make_unique<MusicStream>(*file);
    if (stream->IsPlayable()) {
      _pieces.push_back({.stream = std::move(stream), .wait = wait, .fadeSeconds = fade});
    } else {
      ReportOnce(path, "cannot be decoded");
    }
  }
  // No time passes, but with a fade of 0 this makes the whole change now: the old pieces are
  // dropped and the new one gets its full level.
  UpdateMusic(0);
}

void Audio::StopMusic() {
  _musicPath.clear();
  _pieces.clear();
}

void Audio::UpdateMusic(float seconds) {
  for (Piece& piece : _pieces) piece.Advance(seconds);
  std::erase_if(_pieces, [](const Piece& piece) { return piece.IsOver(); });
  for (Piece& piece : _pieces) {
    // Music that is switched off is still fed, at gain 0. Waiting pieces are not fed.
    if (piece.wait <= 0) piece.stream->Feed(_musicOn ? _musicVolume * piece.level : 0);
  }
}

void Audio::PlayEffect(const std::string& name) { StartEffect(name, std::nullopt); }
void Audio::PlayEffect(const std::string& name, float seconds) { StartEffect(name, seconds); }

void Audio::StartEffect(const std::string& name, std::optional<float> loopSeconds) {
  // Noted before the file is looked up, so an effect that cannot be heard is recorded as well.
  if (recordsEffects) _startedEffects.push_back(name);
  const std::string resource = "Sounds/" + name;
  const std::optional<std::string> file = Locate(resource);
  const SoundBuffer* clip = file ? _effects->Clip(*file) : nullptr;
  if (file && !clip) ReportOnce(resource, "cannot be decoded");
  // Called without a clip too, because the pool keeps silent loops so that they can be counted.
  _effects->Start(name, clip, loopSeconds, EffectsGain());
}

void Audio::PauseEffect(const std::string& name) { _effects->SetPaused(name, true); }
void Audio::ResumeEffect(const std::string& name) { _effects->SetPaused(name, false); }
void Audio::SetEffectVolume(const std::string& name, float volume) { _effects->SetVolume(name, ClampVolume(volume)); }
void Audio::StopEffect(const std::string& name) { _effects->Stop(name); }
int Audio::LoopingCount(const std::string& name) const { return _effects->LoopingCount(name); }
void Audio::StopLoopingEffects() { _effects->StopLoops(); }
std::vector<std::string> Audio::TakeStartedEffects() { return std::exchange(_startedEffects, {}); }

void Audio::Update(float seconds) {
  UpdateMusic(seconds);
  _effects->Update(seconds, EffectsGain());
}

std::vector<float> Audio::Render(float seconds) {
  // 882 samples, or 441 stereo frames, are 10 ms. Fades therefore advance in steps of that size,
  // as they would over short frames.
  constexpr size_t kSamplesPerUpdate = 2 * kLoopbackRate / 100;
  std::vector<float> samples(2 * size_t(std::lround(seconds * kLoopbackRate)));
  for (size_t done = 0; done < samples.size(); done += kSamplesPerUpdate) {
    const std::span<float> part = std::span(samples).subspan(done, std::min(kSamplesPerUpdate, samples.size() - done));
    if (_device) AudioDevice::Render(part);
    // The last part may be shorter and counts for its own length. Without a device the samples
    // stay 0, but time still passes.
    Update(float(part.size()) / (2 * kLoopbackRate));
  }
  return samples;
}

}  // namespace ondrevo
