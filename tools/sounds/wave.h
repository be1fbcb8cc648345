#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace ondrevo {

inline constexpr int kSampleRate = 44100;

/// Ends the program, and with it the build.
[[noreturn]] void Fail(const std::string& why);

inline size_t FramesIn(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }

/// A two-pole filter whose tuning may change from one sample to the next.
class Filter {
 public:
  struct Output {
    float low, band, high;
  };

  Filter(double hertz, double q) : _damping(float(1 / q)) { Tune(hertz); }
  void Tune(double hertz);
  /// The band keeps the level of a tone at its centre.
  Output operator()(float sample);

 private:
  float _damping;
  float _gain = 0;
  float _band = 0;
  float _low = 0;
};

/// Stereo sound, and what is done to every recording before the game gets it. Loudness is in decibels, weighted
/// much as LUFS are.
struct Wave {
  struct Frame {
    float left = 0;
    float right = 0;
  };
  std::vector<Frame> frames;

  /// Mixes in one sample, panned from -1 to 1. The wave grows as needed.
  void Add(size_t frame, float sample, float pan);
  /// Makes a loop of that length: whatever rings on past its end is heard over its start.
  void FoldAt(double seconds);
  /// Cuts or pads to that length, fading out at the end.
  void EndAt(double seconds, double fade);
  /// Brings the average over all but the pauses to that loudness.
  void SetLoudness(double decibels);
  /// Brings the loudest tenth of a second to that loudness.
  void SetPeakLoudness(double decibels);
  /// Fails rather than write something that would clip.
  void WriteOgg(const std::string& path) const;
};

}  // namespace ondrevo
