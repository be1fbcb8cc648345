/*
 * Filters, mixes, trims and levels stereo sound, then encodes it as Ogg Vorbis. Loudness is
 * measured in overlapping windows, and a single gain for the whole wave brings it to the target,
 * so the balance within the sound is kept. Folding and cutting change what is measured, so they
 * belong before the loudness is set. Writing comes last, as it checks the peak which that gain
 * leaves.
 */
#include "wave.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <numeric>

namespace ondrevo {
namespace {

/// Leaves room for the encoder's overshoot and for other sounds in the mix.
constexpr float kHighestPeak = 0.71F;
constexpr size_t kSlicesPerWindow = 10;
constexpr size_t kSliceFrames = kSampleRate / 100;

/// The power of each tenth of a second as the ear weighs it: deaf to the lowest notes, keen above 1.5 kHz.
std::vector<double> WindowPowers(const Wave& wave) {
  // The spare slices take the last, partly filled one and let windows run past the end. One second
  // gives 110 slices and 100 windows, each starting 10 ms after the one before.
  std::vector<double> slices(wave.frames.size() / kSliceFrames + kSlicesPerWindow);
  for (const auto side : {&Wave::Frame::left, &Wave::Frame::right}) {
    // Each side needs fresh filters, or the end of the left would ring into the start of the
    // right.
    Filter bass(38, 0.5);
    Filter treble(1680, 0.707);
    for (size_t i = 0; i < wave.frames.size(); ++i) {
      // A filter's three outputs add up to its input, so these weights leave the lows as they are
      // and raise the highs by 4 dB.
      const auto [low, band, high] = treble(bass(wave.frames[i].*side).high);
      const double weighted = low + 1.26 * band + 1.585 * high;
      // Dividing by the frames of a whole window makes the sum of ten slices a mean square, added
      // over both sides.
      slices[i / kSliceFrames] += weighted * weighted / (kSliceFrames * kSlicesPerWindow);
    }
  }
  std::vector<double> windows;
  for (auto first = slices.begin(); first + kSlicesPerWindow != slices.end(); ++first) {
    windows.push_back(std::accumulate(first, first + kSlicesPerWindow, 0.0));
  }
  return windows;
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

void Rescale(Wave& wave, double power, double decibels) {
  // Put this way round, the test also catches the NaN that Mean gives when there are no windows.
  if (!(power > 0)) Fail("the sound is silent");
  const auto gain = float(std::sqrt(std::pow(10, (decibels + 0.691) / 10) / power));
  for (Wave::Frame& frame : wave.frames) frame = {frame.left * gain, frame.right * gain};
}

}  // namespace

void Fail(const std::string& why) {
  std::fprintf(stderr, "error: %s\n", why.c_str());
  std::exit(EXIT_FAILURE);
}

// Leaves the filter's state alone, so retuning in the middle of a sound does not restart it.
void Filter::Tune(double hertz) { _gain = float(std::tan(std::numbers::pi * hertz / kSampleRate)); }

Filter::Output Filter::operator()(float sample) {
  // Solves sample = low + _damping * band + high for this very sample, without a delay in the
  // loop. The state is updated last because band and low are worked out from the old values.
  const float high = (sample - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
  const float band = _gain * high + _band;
  const float low = _gain * band + _low;
  _band = band + _gain * high;
  _low = low + _gain * band;
  return {low, band * _damping, high};
}

void Wave::Add(size_t frame, float sample, float pan) {
  if (frame >= frames.size()) frames.resize(frame + 1);
  // The squares of the two gains add up to one, so the power is the same at any pan; in the middle
  // each gain is 0.707.
  frames[frame].left += sample * std::sqrt((1 - pan) / 2);
  frames[frame].right += sample * std::sqrt((1 + pan) / 2);
}

void Wave::FoldAt(double seconds) {
  const size_t length = FramesIn(seconds);
  for (size_t i = length; i < frames.size(); ++i) {
    // Sources lie past the loop and targets within it, so nothing is added twice. A tail longer
    // than the loop wraps round repeatedly.
    frames[i % length].left += frames[i].left;
    frames[i % length].right += frames[i].right;
  }
  frames.resize(length);
}

void Wave::EndAt(double seconds, double fade) {
  frames.resize(FramesIn(seconds));
  const size_t fading = std::min(FramesIn(fade), frames.size());
  for (size_t i = 0; i < fading; ++i) {
    Frame& frame = frames[frames.size() - 1 - i];
    // Counted from the end: with four fading frames the gains are 0, 0.25, 0.5 and 0.75, so the
    // last frame is silent.
    const float gain = float(i) / float(fading);
    frame = {frame.left * gain, frame.right * gain};
  }
}

void Wave::SetLoudness(double decibels) {
  std::vector<double> powers = WindowPowers(*this);
  // A pause is a window with under a tenth of the mean power. Powers 1, 1 and 0.01 have a mean of
  // 0.67, so the last is dropped and the new mean is 1.
  std::erase_if(powers, [pause = Mean(powers) / 10](double power) { return power < pause; });
  Rescale(*this, Mean(powers), decibels);
}

void Wave::SetPeakLoudness(double decibels) { Rescale(*this, std::ranges::max(WindowPowers(*this)), decibels); }

void Wave::WriteOgg(const std::string& path) const {
  float peak = 0;
  // Checked before the file is opened, so a sound that is too loud leaves an existing file
  // untouched.
  for (const Frame& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
  if (peak > kHighestPeak) Fail(path + " is too near to clipping: its peak is " + std::to_string(peak));

  SF_INFO format{.samplerate = kSampleRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
  if (!file) Fail(path + ": " + sf_strerror(nullptr));
  double quality = 0.5;
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder keeps what it is given on the stack, so it gets a little at a time.
  constexpr size_t kFramesPerWrite = 4096;
  for (size_t done = 0; done < frames.size(); done += kFramesPerWrite) {
    const auto count = sf_count_t(std::min(kFramesPerWrite, frames.size() - done));
    // Counts frames, not samples, and reads each Frame as an interleaved pair, so Frame has to
    // stay just left and right.
    if (sf_writef_float(file, &frames[done].left, count) != count) Fail(path + ": " + sf_strerror(file));
  }
  if (sf_close(file) != 0) Fail(path + " could not be written");
}

}  // namespace ondrevo
