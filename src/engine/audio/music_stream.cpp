#include "engine/audio/music_stream.h"

namespace ondrevo {

void MusicStream::Feed(float gain) {
  // Asked first: a voice that ran dry counts every buffer as played, also those queued since.
  const bool ranDry = !_voice.IsBusy();
  while (_voice.Unqueue()) --_queued;
  for (; _queued < kBufferCount; ++_queued) {
    _buffers[_next].Fill(_file, _file.Rate() / kBuffersPerSecond);
    _voice.Queue(_buffers[_next]);
    _next = (_next + 1) % kBufferCount;
  }
  _voice.SetGain(gain);
  if (ranDry) _voice.Play();
}

}  // namespace ondrevo
