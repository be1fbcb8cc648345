#pragma once

#include <random>

#include "wave.h"

namespace ondrevo {

// Times are in seconds, and a pan runs from -1 (left) to 1.

/// One way in which a struck thing vibrates: a sine that dies away.
struct Ring {
  double at = 0;
  double hertz = 0;
  /// Until it is 60 dB down.
  double seconds = 0;
  double gain = 1;
  double pan = 0;
  /// It starts this many times higher, and settles.
  double bend = 1;
  double attack = 0.001;
};

/// A band of noise: an impact if its attack is short, moving air if it is long.
struct Hiss {
  double at = 0;
  double hertz = 0;
  double seconds = 0;
  double gain = 1;
  double pan = 0;
  /// It ends this many times higher.
  double sweep = 1;
  /// The higher, the narrower the band.
  double q = 1;
  double attack = 0.001;
};

/// An uneven train of puffs through a resonance: creaks, and ruder things.
struct Buzz {
  double at = 0;
  double hertz = 0;
  double seconds = 0;
  double gain = 1;
  double sweep = 1;
  double resonance = 0;
  double q = 3;
  /// How much one period may differ from the next, as a share.
  double jitter = 0.1;
};

/// The bench on which a sound effect is put together from those three. Its chance is the same on every run.
class Foley {
 public:
  Wave wave;

  void Add(const Ring& ring);
  void Add(const Hiss& hiss);
  void Add(const Buzz& buzz);
  /// Adds the echoes of a small room to everything so far.
  void AddRoom(float wetness);
  double Between(double low, double high);

 private:
  std::mt19937 _dice;
};

}  // namespace ondrevo
