#include "music/performance.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <tuple>

#include "wave.h"

namespace ondrevo {
namespace {

// In seconds.
constexpr double kUnevenness = 0.014;
constexpr double kChordSpread = 0.022;
constexpr double kLegatoOverlap = 0.04;
constexpr double kShortestSwell = 0.7;
/// Well under the shortest note, in bars.
constexpr double kInstant = 1e-6;

/// When a bar position is reached, from the passage's start. Every four bars press on a little and then give the time
/// back, and the end broadens.
double SecondsTo(const Passage& passage, double bar) {
  constexpr double kWave = 2 * std::numbers::pi / 4;
  constexpr double kBroadeningBars = 2;
  const double sway = std::min(passage.slowing / 4, 0.04);
  const auto elapsed = [&](double position) {
    const double intoEnd = std::max(0.0, position - (passage.bars - kBroadeningBars));
    return position + sway * std::sin(kWave * position) / kWave +
           passage.slowing * intoEnd * intoEnd / (2 * kBroadeningBars);
  };
  return passage.seconds * elapsed(bar) / elapsed(passage.bars);
}

double DynamicAt(const Line& line, double share) {
  const double place = share * double(line.dynamics.size() - 1);
  const auto before = size_t(place);
  return std::lerp(line.dynamics[before], line.dynamics[std::min(before + 1, line.dynamics.size() - 1)],
                   place - double(before));
}

bool Holds(const Chord& chord, int key) { return std::ranges::count(chord.keys, key) > 0; }

/// A figure's notes over its harmony. Each rings, as under a pedal, until the bar ends or the harmony leaves it.
Phrase Realise(const Line& line) {
  Phrase notes;
  for (double repeat = 0; repeat < line.harmony.back().end; repeat += line.phrase.back().end) {
    for (const Chord& step : line.phrase) {
      const double start = repeat + step.start;
      const auto chord = std::ranges::upper_bound(line.harmony, start + kInstant, {}, &Chord::end);
      if (chord == line.harmony.end() || chord->keys.empty()) continue;
      for (const int voice : step.keys) {
        if (voice < 1 || voice > std::ssize(chord->keys)) Fail("a figure asks for a voice that its harmony lacks");
        const int key = chord->keys[voice - 1];
        auto last = chord;
        while (last->end < std::floor(start) + 1 && Holds(last[1], key)) ++last;
        notes.push_back({start, last->end, {key}});
      }
    }
  }
  return notes;
}

/// Turns lines into notes.
class Performer {
 public:
  Performance performance;

  void Play(const Passage& passage, const Line& line, const Part& part) {
    const Phrase chords = line.harmony.empty() ? line.phrase : Realise(line);
    const double looseness = passage.slowing > 0 ? 1 : 0;
    double spread = 0;
    for (auto chord = chords.begin(); chord != chords.end(); ++chord) {
      const bool ties = part.sustains && chord->keys.size() > 1;
      if (chord == chords.begin() || chord[-1].start != chord->start) spread = 0;
      for (const int key : chord->keys) {
        if (ties && chord != chords.begin() && Holds(chord[-1], key)) continue;
        auto last = chord;
        while (ties && last + 1 != chords.end() && Holds(last[1], key)) ++last;

        const double velocity =
            DynamicAt(line, chord->start / passage.bars) + looseness * (Stress(*chord) + 3 * Chance());
        const double late = looseness * (spread + kUnevenness * (1 + Chance()) / 2);
        Note note{.part = line.part,
                  .key = key + line.transposition,
                  .velocity = int(velocity),
                  .start = performance.seconds + SecondsTo(passage, chord->start) + late,
                  .end = performance.seconds + SecondsTo(passage, last->end) + kLegatoOverlap};
        note.swells = part.sustains && !ties && note.end - note.start > kShortestSwell;
        performance.notes.push_back(note);
        if (!part.sustains) spread += kChordSpread;
      }
    }
  }

 private:
  /// Long notes and first beats carry a phrase; the short ones between them are lighter.
  static double Stress(const Chord& chord) {
    const bool isFirstBeat = chord.start == std::floor(chord.start);
    const bool isLong = chord.end - chord.start > 0.4;
    return (isFirstBeat ? 2 : -1) + (isLong ? 2 : -2);
  }

  /// From -1 to 1.
  double Chance() { return 2.0 * double(_dice()) / double(std::minstd_rand::max()) - 1; }

  std::minstd_rand _dice;
};

/// A key has to come up before it can go down again.
void ReleaseRepeatedKeys(std::vector<Note>& notes) {
  std::ranges::sort(notes, {}, [](const Note& note) { return std::tuple(note.part, note.key, note.start); });
  for (size_t i = 1; i < notes.size(); ++i) {
    Note& before = notes[i - 1];
    if (before.part == notes[i].part && before.key == notes[i].key) before.end = std::min(before.end, notes[i].start);
  }
}

}  // namespace

Performance Perform(const Score& score) {
  Performer performer;
  for (const Passage& passage : score.passages) {
    for (const Line& line : passage.lines) performer.Play(passage, line, score.parts[line.part]);
    performer.performance.seconds += passage.seconds;
  }
  ReleaseRepeatedKeys(performer.performance.notes);
  return std::move(performer.performance);
}

}  // namespace ondrevo
