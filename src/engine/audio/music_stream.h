#pragma once

#include <array>

#include "engine/audio/device.h"

namespace ondrevo {

/// Plays a file in an endless loop, decoding it a little ahead of what is heard.
class MusicStream {
 public:
  explicit MusicStream(const std::string& path) : _file(path) {}

  bool IsPlayable() const { return _file.IsPlayable(); }
  /// Starts it, or keeps it going.
  void Feed(float gain);

 private:
  /// Together they outlast a scene load.
  static constexpr size_t kBufferCount = 12;
  static constexpr int kBuffersPerSecond = 4;

  OggFile _file;
  std::array<SoundBuffer, kBufferCount> _buffers;
  Voice _voice;
  size_t _queued = 0;
  size_t _next = 0;
};

}  // namespace ondrevo
