#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace ondrevo {

/// A sound effect that belongs to an object and has a volume of its own.
class SoundSource final : public Component {
 public:
  std::string clip;

  void Play() const {
    Audio::Get().PlayEffect(clip);
    Audio::Get().SetEffectVolume(clip, _volume);
  }
  float Volume() const { return _volume; }
  void SetVolume(float volume) {
    _volume = volume;
    Audio::Get().SetEffectVolume(clip, volume);
  }

 private:
  float _volume = 1;
};

}  // namespace ondrevo
