/*
 * Turns rings, hisses and buzzes into samples and mixes them into one wave. Each kind gives Lay a
 * function of the time since its own start, and Lay adds the results to what is there, so sounds
 * may overlap freely. The random numbers come from one generator, so an extra draw changes
 * whatever is drawn after it. AddRoom echoes just what has been added before it.
 */
#include "effects/foley.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ondrevo {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStep = 1.0 / kSampleRate;

/// From 0 to 1 without a corner at either end.
double Rise(double share) { return share < 1 ? (1 - std::cos(kPi * share)) / 2 : 1; }

/// Mixes in `sample(time)` for that long.
template <class Source>
void Lay(Wave& wave, double at, double seconds, double pan, Source sample) {
  // Asks for the samples one by one in order of time, which the running phases and filters of the
  // callers depend on.
  const size_t first = FramesIn(at);
  for (size_t i = 0; i < FramesIn(seconds); ++i) wave.Add(first + i, float(sample(double(i) * kStep)), float(pan));
}

}  // namespace

double Foley::Between(double low, double high) { return std::lerp(low, high, double(_dice()) / std::mt19937::max()); }

void Foley::Add(const Ring& ring) {
  double phase = 0;
  // `left` falls from 1 to 0.001, which is 60 dB, and passes 0.032 halfway. It also steers the
  // pitch: 277 Hz with a bend of 1.07 starts near 296 Hz and sinks to 277. Summing the phase keeps
  // the sine unbroken while the pitch moves.
  Lay(wave, ring.at, ring.seconds, ring.pan, [&](double time) {
    const double left = std::pow(0.001, time / ring.seconds);
    phase += 2 * kPi * kStep * ring.hertz * std::lerp(1, ring.bend, left);
    return ring.gain * Rise(time / ring.attack) * left * std::sin(phase);
  });
}

void Foley::Add(const Hiss& hiss) {
  // Two filters in a row give the band steeper sides than one.
  std::array filters{Filter(hiss.hertz, hiss.q), Filter(hiss.hertz, hiss.q)};
  // Makes up for what the band leaves out, so that a gain means about the same as a ring's.
  const double gain = hiss.gain * std::sqrt(kSampleRate * hiss.q / hiss.hertz);
  Lay(wave, hiss.at, hiss.seconds, hiss.pan, [&](double time) {
    auto sample = float(Between(-1, 1));
    for (Filter& filter : filters) {
      // The sweep is even in octaves: 380 Hz with a sweep of 6 passes 931 Hz halfway and ends at
      // 2280.
      if (hiss.sweep != 1) filter.Tune(hiss.hertz * std::pow(hiss.sweep, time / hiss.seconds));
      sample = filter(sample).band;
    }
    // Stays at 1 until the attack is over, then falls in a line that is cubed below. `seconds`
    // must exceed `attack`, or the divisor is not positive.
    const double left = std::min(1.0, (hiss.seconds - time) / (hiss.seconds - hiss.attack));
    return gain * Rise(time / hiss.attack) * left * left * left * sample;
  });
}

void Foley::Add(const Buzz& buzz) {
  Filter body(buzz.resonance, buzz.q);
  double phase = 0;
  double pace = 1;
  Lay(wave, buzz.at, buzz.seconds, 0, [&](double time) {
    const double share = time / buzz.seconds;
    // Here a phase of 1 is a whole period. Each new period draws its own pace.
    phase += kStep * buzz.hertz * pace * std::pow(buzz.sweep, share);
    if (phase >= 1) {
      phase -= 1;
      pace = 1 + Between(-buzz.jitter, buzz.jitter);
    }
    // A puff opens sharply and is almost gone by the period's end; the noise makes it breathy.
    const double puff = std::exp(-8 * phase) * (1 + Between(-0.3, 0.3));
    return buzz.gain * Rise(share * 10) * Rise((1 - share) * 3) * 8 * body(float(puff)).band;
  });
}

void Foley::AddRoom(float wetness) {
  constexpr int kEchoes = 160;
  constexpr double kRoomSeconds = 0.3;
  std::vector<float> dulled;
  Filter walls(3500, 0.6);
  // The echoes are made from this dulled mono copy, so they do not echo one another and the wave
  // can grow meanwhile.
  for (const Wave::Frame& frame : wave.frames) dulled.push_back(walls(frame.left + frame.right).low);
  for (int echo = 0; echo < kEchoes; ++echo) {
    const double delay = Between(0.01, kRoomSeconds);
    const auto gain = float(wetness * Between(-0.4, 0.4) * std::pow(0.01, delay / kRoomSeconds));
    const size_t first = FramesIn(delay);
    // Even echoes go hard left and odd ones hard right, 80 to a side, which gives the room its
    // width.
    for (size_t i = 0; i < dulled.size(); ++i) wave.Add(first + i, gain * dulled[i], echo % 2 == 0 ? -1 : 1);
  }
}

}  // namespace ondrevo
