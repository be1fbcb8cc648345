// Renders one score: ondrevo-music SCORE OUTPUT.ogg SOUND_BANK...
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <span>

#include "music/performance.h"
#include "wave.h"

namespace ondrevo {
namespace {

// Applies to scores that do not ask for a peak loudness of their own.
constexpr double kMusicLoudness = -23;
/// How long the last notes and the hall ring on, in seconds.
constexpr double kTail = 6;

// These are the controller numbers of the MIDI standard.
enum Controller { kVolume = 7, kPan = 10, kExpression = 11, kReverb = 91 };
// Leaves headroom below the MIDI maximum of 127: with the full swell it reaches 116.
constexpr int kRestingExpression = 100;
constexpr double kSwell = 16;
constexpr int kUnbent = 8192;
// A pitch bend has 14 bits with 8192 as its centre. This assumes the usual range of two semitones,
// so 200 cents use up the 8192 steps on one side.
constexpr double kBendPerCent = kUnbent / 200.0;
constexpr double kVibratoHertz = 5.2;

/// The sound bank's instruments in a small hall, one part to a channel.
class Orchestra {
 public:
  Orchestra(const std::vector<Part>& parts, std::span<char*> banks) : _parts(parts) {
    // The settings must be complete before the synthesizer is created from them. With 32 channels
    // and one part to each, a score can have up to 32 parts.
    fluid_settings_t* settings = _settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.midi-channels", 32);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.64);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.45);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
    _synth.reset(new_fluid_synth(settings));
    for (const char* bank : banks) {
      _banks.push_back(fluid_synth_sfload(_synth.get(), bank, 0));
      if (_banks.back() == FLUID_FAILED) Fail(std::string(bank) + " is not a sound bank");
    }
    // Comes after all banks are loaded, because Seat searches the whole list.
    for (size_t i = 0; i < parts.size(); ++i) Seat(int(i), parts[i]);
  }

  Wave Record(const Performance& performance) {
    for (const Note& note : performance.notes) Schedule(note);
    Wave wave;
    wave.frames.resize(FramesIn(performance.seconds + kTail));
    size_t done = 0;
    // Renders from where the last call stopped up to this frame, so that a cue takes effect
    // exactly on its frame. Left and right are written in turn into the frames, which must
    // therefore be two floats side by side.
    const auto recordUpTo = [&](size_t frame) {
      Wave::Frame* out = &wave.frames[done];
      fluid_synth_write_float(_synth.get(), int(frame - done), out, 0, 2, out, 1, 2);
      done = frame;
    };
    // The map hands out the cues in order of time, as recordUpTo needs; none may lie beyond the
    // end of the wave.
    for (const auto& [frame, act] : _cues) {
      recordUpTo(frame);
      act();
    }
    recordUpTo(wave.frames.size());
    // Some of the bank's samples are not centred on zero.
    for (const auto side : {&Wave::Frame::left, &Wave::Frame::right}) {
      // One filter for each side, since it remembers the samples before.
      Filter subsonic(25, 0.7);
      for (Wave::Frame& frame : wave.frames) frame.*side = subsonic(frame.*side).high;
    }
    wave.EndAt(performance.seconds + kTail, 1);
    return wave;
  }

 private:
  void Seat(int channel, const Part& part) {
    fluid_synth_t* synth = _synth.get();
    // The first bank that has the preset wins, so the order of the banks on the command line is
    // their priority.
    const auto bank = std::ranges::find_if(_banks, [&](int id) {
      return fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(synth, id), part.bank, part.program) != nullptr;
    });
    if (bank == _banks.end()) Fail("no sound bank has program " + std::to_string(part.program));
    fluid_synth_program_select(synth, channel, *bank, part.bank, part.program);
    fluid_synth_cc(synth, channel, kVolume, part.volume);
    fluid_synth_cc(synth, channel, kPan, part.pan);
    fluid_synth_cc(synth, channel, kReverb, part.reverb);
    fluid_synth_cc(synth, channel, kExpression, kRestingExpression);
  }

  void Schedule(const Note& note) {
    fluid_synth_t* synth = _synth.get();
    const int channel = int(note.part);
    // The cues run later, in Record, so they hold copies of the note. If a key is struck again on
    // the frame where it ends, the earlier note must be scheduled first, or its release would cut
    // off the new one.
    _cues.emplace(FramesIn(note.start), [=] { fluid_synth_noteon(synth, channel, note.key, note.velocity); });
    _cues.emplace(FramesIn(note.end), [=] { fluid_synth_noteoff(synth, channel, note.key); });
    if (!note.swells) return;
    constexpr double kStep = 0.012;
    const double length = note.end - note.start;
    // The bloom peaks 23 percent into the note and dips slightly below rest in its last tenth.
    for (double time = 0; time < length; time += kStep) {
      // It blooms early and sinks before the next note; the vibrato comes once the pitch has been heard.
      const double bloom = std::sin(std::numbers::pi * std::sqrt(time / length) * 1.05);
      // Vibrato starts at 0.25 s, is full at 0.75 s and fades over the last 0.125 s. A note
      // shorter than 0.25 s gets none.
      const double width =
          _parts[note.part].vibrato * std::clamp(std::min(2 * time - 0.5, 8 * (length - time)), 0.0, 1.0);
      Shape(channel, note.start + time, bloom, width * std::sin(2 * std::numbers::pi * kVibratoHertz * time));
    }
    // Puts the channel back to rest, or the next note would begin with this one's bend.
    Shape(channel, note.end, 0, 0);
  }

  // Acts on the whole channel, so notes of one part that overlap share swell and vibrato. For
  // example, 10 cents move the bend from 8192 to 8601.
  void Shape(int channel, double time, double bloom, double cents) {
    _cues.emplace(FramesIn(time), [=, synth = _synth.get()] {
      fluid_synth_cc(synth, channel, kExpression, kRestingExpression + int(kSwell * bloom));
      fluid_synth_pitch_bend(synth, channel, kUnbent + int(cents * kBendPerCent));
    });
  }

  std::vector<Part> _parts;
  // Declared before the synthesizer so that it is destroyed after it, as FluidSynth requires.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
  std::vector<int> _banks;
  /// What to do at which frame; cues of one frame keep their order.
  std::multimap<size_t, std::function<void()>> _cues;
};

Wave Render(const Score& score, std::span<char*> banks) {
  const Performance performance = Perform(score);
  // A score without notes becomes silence of its own length and never reaches the levelling, which
  // would have no sound to measure.
  if (performance.notes.empty()) return {std::vector<Wave::Frame>(FramesIn(performance.seconds))};

  Wave wave = Orchestra(score.parts, banks).Record(performance);
  // A score with a peak loudness is neither folded into a loop nor brought to the common music
  // level.
  if (score.peakLoudness) {
    const double seconds = score.lasts.value_or(performance.seconds);
    wave.EndAt(seconds, seconds / 3);
    wave.SetPeakLoudness(*score.peakLoudness);
    return wave;
  }
  if (score.lasts) {
    wave.EndAt(*score.lasts, 2);
    // The game loops all music until a timer stops it, and that timer may be a little late.
    wave.EndAt(*score.lasts + 2, 0);
  } else {
    // A score with no set length is folded at its musical end, though the recording runs on for
    // kTail.
    wave.FoldAt(performance.seconds);
  }
  // Measured after the ending or folding, so the level is that of the music as it is written out.
  wave.SetLoudness(kMusicLoudness);
  return wave;
}

}  // namespace
}  // namespace ondrevo

int main(int count, char** arguments) {
  using namespace ondrevo;
  if (count < 4) Fail("usage: ondrevo-music SCORE OUTPUT.ogg SOUND_BANK...");
  // Skips the program, the score and the output; what remains are the banks, at least one.
  Render(ReadScore(arguments[1]), std::span(arguments, count).subspan(3)).WriteOgg(arguments[2]);
}
