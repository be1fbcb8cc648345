#include "engine/audio/effect_pool.h"

#include <algorithm>

namespace ondrevo {
namespace {

constexpr size_t kMostEffects = 48;

}  // namespace

const SoundBuffer* EffectPool::Clip(const std::string& path) {
  const auto [entry, isNew] = _clips.try_emplace(path);
  if (isNew) {
    if (OggFile file(path); file.IsPlayable()) {
      entry->second = std::make_unique<SoundBuffer>();
      entry->second->Fill(file, file.Frames());
    }
  }
  return entry->second.get();
}

void EffectPool::Start(const std::string& name, const SoundBuffer* clip, std::optional<float> loopSeconds, float gain) {
  // Copies of a clip that start together would only add up to one very loud one.
  if (!loopSeconds && (!clip || _effects.size() >= kMostEffects || !_startedThisFrame.insert(clip).second)) return;
  Effect& effect = _effects.emplace_back(Effect{name, nullptr, loopSeconds});
  if (!clip) return;
  if (_idleVoices.empty()) _idleVoices.push_back(std::make_unique<Voice>());
  effect.voice = std::move(_idleVoices.back());
  _idleVoices.pop_back();
  effect.voice->Load(*clip, loopSeconds.has_value());
  effect.voice->SetGain(gain);
  effect.voice->Play();
}

void EffectPool::SetPaused(const std::string& name, bool paused) {
  for (Effect& effect : _effects) {
    if (effect.name != name || effect.paused == paused) continue;
    effect.paused = paused;
    if (effect.voice && effect.voice->IsBusy()) paused ? effect.voice->Pause() : effect.voice->Play();
  }
}

void EffectPool::SetVolume(const std::string& name, float volume) {
  for (Effect& effect : _effects) {
    if (effect.name == name) effect.volume = volume;
  }
}

template <class Test>
void EffectPool::StopWhere(Test test) {
  for (auto effect = _effects.begin(); effect != _effects.end();) {
    if (!test(*effect)) {
      ++effect;
      continue;
    }
    if (effect->voice) _idleVoices.emplace_back(std::move(effect->voice))->Stop();
    effect = _effects.erase(effect);
  }
}

void EffectPool::Stop(const std::string& name) {
  StopWhere([&name](const Effect& effect) { return effect.name == name; });
}

void EffectPool::StopLoops() {
  StopWhere([](const Effect& effect) { return effect.secondsLeft.has_value(); });
}

int EffectPool::LoopingCount(const std::string& name) const {
  return int(std::ranges::count_if(
      _effects, [&name](const Effect& effect) { return effect.name == name && effect.secondsLeft && !effect.paused; }));
}

void EffectPool::Update(float seconds, float gain) {
  _startedThisFrame.clear();
  for (Effect& effect : _effects) {
    if (effect.secondsLeft && !effect.paused) *effect.secondsLeft -= seconds;
    if (effect.voice) effect.voice->SetGain(gain * effect.volume);
  }
  StopWhere(
      [](const Effect& effect) { return effect.secondsLeft ? *effect.secondsLeft <= 0 : !effect.voice->IsBusy(); });
}

}  // namespace ondrevo
