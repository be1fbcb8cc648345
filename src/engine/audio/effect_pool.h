#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/audio/device.h"

namespace ondrevo {

/// The live sound effects, the voices that they share, and the clips that have been decoded.
class EffectPool {
 public:
  /// Decodes the file on first use. Null if it is not sound.
  const SoundBuffer* Clip(const std::string& path);

  /// Without a clip the effect is silent, but a loop still keeps its time.
  void Start(const std::string& name, const SoundBuffer* clip, std::optional<float> loopSeconds, float gain);
  void SetPaused(const std::string& name, bool paused);
  void SetVolume(const std::string& name, float volume);
  void Stop(const std::string& name);
  void StopLoops();
  int LoopingCount(const std::string& name) const;
  void Update(float seconds, float gain);

 private:
  struct Effect {
    std::string name;
    std::unique_ptr<Voice> voice;
    /// Nothing for an effect that plays once.
    std::optional<float> secondsLeft;
    bool paused = false;
    bool stopped = false;
    float volume = 1;
    /// Falls to 0 before the voice is paused or stopped, and rises again, because a sudden cut would be a click.
    float level = 1;

    bool IsLooping() const { return secondsLeft && !stopped; }
    bool IsOver() const { return (stopped && level == 0) || (!secondsLeft && !voice->IsBusy()); }
    void Advance(float seconds, float gain);
  };

  std::map<std::string, std::unique_ptr<SoundBuffer>> _clips;
  std::vector<std::unique_ptr<Voice>> _idleVoices;
  std::vector<Effect> _effects;
  /// The clips started since the last update.
  std::set<const SoundBuffer*> _startedThisFrame;
};

}  // namespace ondrevo
