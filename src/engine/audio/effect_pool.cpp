/*
 * Keeps the live effects, the decoded clips and a stock of idle voices. `Start` takes a voice from
 * the stock or makes one, the calls by name just set flags or volumes, and `Update` turns those
 * into gains and pauses. `Update` has to run each frame, since it also returns voices to the stock
 * and lets a clip start again.
 */
#include "engine/audio/effect_pool.h"

#include <algorithm>

namespace ondrevo {
namespace {

// Loops count towards this limit but are not refused by it.
constexpr size_t kMostEffects = 48;
constexpr float kFadeInSeconds = 0.03F;
/// Long enough to bridge the few frames in which a hand hesitates.
constexpr float kFadeOutSeconds = 0.12F;

}  // namespace

const SoundBuffer* EffectPool::Clip(const std::string& path) {
  // A file that cannot be decoded keeps its null entry, so it is not opened again on later calls.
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
  // A loop without a clip is still entered, with no voice, so that it runs down and is counted.
  Effect& effect = _effects.emplace_back(Effect{name, nullptr, loopSeconds});
  if (!clip) return;
  if (_idleVoices.empty()) _idleVoices.push_back(std::make_unique<Voice>());
  effect.voice = std::move(_idleVoices.back());
  _idleVoices.pop_back();
  effect.voice->Load(*clip, loopSeconds.has_value());
  // Set before the gain, so that a loop begins silent and fades in.
  if (loopSeconds) effect.level = 0;
  effect.voice->SetGain(gain * effect.level);
  effect.voice->Play();
}

void EffectPool::SetPaused(const std::string& name, bool paused) {
  for (Effect& effect : _effects) {
    if (effect.name == name) effect.paused = paused;
  }
}

void EffectPool::SetVolume(const std::string& name, float volume) {
  for (Effect& effect : _effects) {
    if (effect.name == name) effect.volume = volume;
  }
}

void EffectPool::Stop(const std::string& name) {
  for (Effect& effect : _effects) {
    if (effect.name == name) effect.stopped = true;
  }
}

void EffectPool::StopLoops() {
  for (Effect& effect : _effects) {
    if (effect.secondsLeft) effect.stopped = true;
  }
}

int EffectPool::LoopingCount(const std::string& name) const {
  return int(std::ranges::count_if(
      _effects, [&name](const Effect& effect) { return effect.name == name && effect.IsLooping() && !effect.paused; }));
}

void EffectPool::Effect::Advance(float seconds, float gain) {
  if (IsLooping() && !paused) {
    *secondsLeft -= seconds;
    stopped = *secondsLeft <= 0;
  }
  // Pausing and stopping fade out alike: 0.03 s takes a quarter off the level, while the same time
  // fades in completely.
  level = std::clamp(level + seconds / (paused || stopped ? -kFadeOutSeconds : kFadeInSeconds), 0.F, 1.F);
  // Lets a loop fade out towards its end. With 0.06 s left the level is at most 0.5.
  if (secondsLeft) level = std::clamp(*secondsLeft / kFadeOutSeconds, 0.F, level);
  if (!voice) return;
  voice->SetGain(gain * volume * level);
  // The voice is paused once the fade has reached silence, and goes on as soon as the level rises.
  voice->SetPaused(level == 0);
}

void EffectPool::Update(float seconds, float gain) {
  _startedThisFrame.clear();
  for (auto effect = _effects.begin(); effect != _effects.end();) {
    effect->Advance(seconds, gain);
    if (!effect->IsOver()) {
      ++effect;
      continue;
    }
    // Stopped so that the voice waits silently in the stock for its next clip.
    if (effect->voice) _idleVoices.emplace_back(std::move(effect->voice))->Stop();
    effect = _effects.erase(effect);
  }
}

}  // namespace ondrevo
