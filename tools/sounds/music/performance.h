#pragma once

#include <vector>

#include "music/score.h"

namespace ondrevo {

/// A note as it is played, in seconds.
struct Note {
  size_t part = 0;
  int key = 0;
  int velocity = 0;
  double start = 0;
  double end = 0;
  bool swells = false;
};

struct Performance {
  std::vector<Note> notes;
  /// Where the last bar ends.
  double seconds = 0;
};

/// Plays a score as people would: leaning into phrases, spreading chords, pedalling, never quite even. The same score
/// always gives the same performance.
Performance Perform(const Score& score);

}  // namespace ondrevo
