#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ondrevo {

/// Notes that start together. Times are in bars, so one harmony serves in any metre.
struct Chord {
  double start = 0;
  double end = 0;
  /// MIDI keys; in a figure, the voices of the harmony that it is played over, counted from 1. None for a rest.
  std::vector<int> keys;
};

/// Whole bars of melody, harmony or accompanying figure, without gaps.
using Phrase = std::vector<Chord>;

/// A player, with a preset of the sound bank and a seat on the stage. The values are MIDI's.
struct Part {
  int bank = 0;
  int program = 0;
  int volume = 100;
  int pan = 64;
  int reverb = 0;
  /// In cents, on its long notes.
  int vibrato = 0;
  /// Blown, bowed or sung: its long notes swell, and it holds the notes that two chords share.
  bool sustains = false;
};

/// What one player does during a passage.
struct Line {
  size_t part = 0;
  Phrase phrase;
  /// If there is one, the phrase is a figure that is repeated over it.
  Phrase harmony;
  int transposition = 0;
  /// Velocities, spread evenly over the passage.
  std::vector<double> dynamics;
};

/// Some bars that are played in one breath.
struct Passage {
  int bars = 0;
  double seconds = 0;
  /// How much longer than the others its last beats are.
  double slowing = 0;
  std::vector<Line> lines;
};

/// A piece as it is written; docs/sound.md describes the notation.
struct Score {
  std::vector<Part> parts;
  std::vector<Passage> passages;
  /// The time by which it has died away. A piece without one is a loop.
  std::optional<double> lasts;
  /// Given for a sound effect, which is judged by its loudest moment.
  std::optional<double> peakLoudness;
};

/// Fails, naming file and line, on anything that it does not understand and on bars that do not add up.
Score ReadScore(const std::string& path);

}  // namespace ondrevo
