#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace ondrevo {

/// Keeps the sound output open. There is one at a time, and it must outlive every `Voice` and `SoundBuffer`.
class AudioDevice {
 public:
  /// Both give null on failure.
  static std::unique_ptr<AudioDevice> OpenDefault();
  static std::unique_ptr<AudioDevice> OpenLoopback(int rate);

  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Mixes the next stereo frames of a loopback device.
  static void Render(std::span<float> samples);
};

/// An Ogg Vorbis file, read as 16-bit mono or stereo.
class OggFile {
 public:
  explicit OggFile(const std::string& path);

  bool IsPlayable() const { return _frames > 0; }
  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  int Frames() const { return _frames; }
  /// The next frames. After its last frame comes its first.
  std::vector<std::int16_t> Read(int frames);

 private:
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
  int _channels = 0;
  int _rate = 0;
  int _frames = 0;
};

/// Samples that the device holds.
class SoundBuffer {
 public:
  SoundBuffer();
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  void Fill(OggFile& file, int frames);
  unsigned Id() const { return _id; }

 private:
  unsigned _id = 0;
};

/// One of the device's channels. It plays a buffer, or a queue of them.
class Voice {
 public:
  Voice();
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Load(const SoundBuffer& buffer, bool loops);
  void Queue(const SoundBuffer& buffer);
  /// Takes the oldest buffer off the queue if it has been played.
  bool Unqueue();

  void SetGain(float gain);
  void Play();
  /// A voice that has finished stays so.
  void SetPaused(bool paused);
  void Stop();
  /// Playing or paused.
  bool IsBusy() const;

 private:
  unsigned _id = 0;
};

}  // namespace ondrevo
