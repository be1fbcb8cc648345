/*
 * Checks the recordings on their own and then the game's mixer, by measuring samples. Files are
 * decoded to interleaved stereo, from which helpers cut slices and compute level, peak and the
 * gains of two known sounds in a mix. The game tests attach a loopback output, step the game and
 * the sound together and compare what comes out with the decoded originals. Such a comparison
 * works only if both are cut at the same position in the music.
 */
#include <numeric>
#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/device.h"
#include "engine/platform/files.h"
#include "game/game_test.h"

namespace ondrevo {
namespace {

using Samples = std::vector<float>;
using View = std::span<const float>;

constexpr size_t kSamplesPerSecond = 2 * size_t{Audio::kLoopbackRate};

/// A resource as the game decodes it, left and right in turn: the whole, and then that much more of the loop.
Samples Decode(const std::string& resource, int extraFrames = 0) {
  OggFile file(resources::Locate(resource + ".ogg").value_or(""));
  EXPECT_TRUE(file.IsPlayable()) << resource;
  Samples samples;
  // Dividing by 32768 brings 16-bit samples into the range from -1 up to just under 1: 16384
  // becomes 0.5.
  for (const std::int16_t sample : file.Read(file.Frames() + extraFrames)) samples.push_back(float(sample) / 32768);
  return samples;
}

// Cuts whole frames, so a slice begins with a left sample. It is a view into the sound, which has
// to outlive it and reach at least to the end time.
View Between(View sound, double from, double to) {
  return sound.subspan(size_t(from * Audio::kLoopbackRate) * 2, size_t((to - from) * Audio::kLoopbackRate) * 2);
}

double Dot(View a, View b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }
// Mean power on a logarithmic scale: a steady 0.1 gives -20. The tiny addend keeps the logarithm
// finite, so pure silence reads -120.
double Decibels(View sound) { return 10 * std::log10(Dot(sound, sound) / double(sound.size()) + 1e-12); }
float Peak(View sound) { return std::max(std::ranges::max(sound), -std::ranges::min(sound)); }

/// The gains with which two sounds come nearest to making up a mix.
std::pair<double, double> Unmix(View mix, View a, View b) {
  // This solves the least-squares equations for two unknowns. With a = (1, 0), b = (1, 1) and mix
  // = (5, 3) the determinant is 1 and the gains are 5*2 - 8*1 = 2 and 8*1 - 5*1 = 3. The two
  // sounds must differ in more than loudness, or the determinant is 0.
  const double determinant = Dot(a, a) * Dot(b, b) - Dot(a, b) * Dot(a, b);
  return {(Dot(mix, a) * Dot(b, b) - Dot(mix, b) * Dot(a, b)) / determinant,
          (Dot(mix, b) * Dot(a, a) - Dot(mix, a) * Dot(a, b)) / determinant};
}

/// Where a loop begins again there is neither a hole nor a step larger than the sound's own.
void ExpectSeamless(const std::string& resource) {
  constexpr int kFrames = Audio::kLoopbackRate / 10;
  const Samples sound = Decode(resource, kFrames);
  // Two tenths of a second around the join: the first half is the end of the piece, the second its
  // beginning played again.
  const View join = View(sound).last(size_t{4} * kFrames);
  Samples steps;
  for (size_t i = 2; i < join.size(); i += 2) steps.push_back(join[i] - join[i - 2]);
  // Steps are taken from the left channel. Entry kFrames - 1 leads from the last frame to the
  // first one, and is set to 0 so that the peak describes the others alone.
  const float stepAtJoin = std::exchange(steps[kFrames - 1], 0);
  EXPECT_LT(std::abs(stepAtJoin), Peak(steps));
  EXPECT_GT(Decibels(join.first(join.size() / 2)), -55);
  EXPECT_GT(Decibels(join.last(join.size() / 2)), -55);
}

TEST(Recordings, ThePiecesAreEquallyLoudAndEitherLoopOrEndInTime) {
  constexpr int kLoops = 0;
  const std::pair<std::string, int> pieces[] = {
      {"DemoPuzzle1IntroAndInGame", 251},
      {"DemoPuzzle1Outro", 55},
      {"DemoEndingMusic", 57},
      {"DemoSplashLoop", kLoops},
      {"darive ra ve dado vocal", kLoops},
      {"sectionIntroMusic", kLoops},
      {"sectionMorningMusic", kLoops},
      {"sectionAfternoonMusic", kLoops},
      {"sectionNightMusic", kLoops},
  };
  for (const auto& [name, stoppedAt] : pieces) {
    SCOPED_TRACE(name);
    const Samples piece = Decode("Audio/" + name);
    // A piece that ends needs a second beyond its stop, because the silence check below reads that
    // far.
    ASSERT_GE(piece.size() / kSamplesPerSecond, stoppedAt == kLoops ? 90 : stoppedAt + 1);
    EXPECT_NEAR(Decibels(piece), -26.5, 1.5);
    EXPECT_LT(Peak(piece), 0.8);
    if (stoppedAt == kLoops) {
      ExpectSeamless("Audio/" + name);
    } else {
      // The piece must still be heard a few seconds before its end and be silent from a tenth of a
      // second before it, so neither an early nor a late ending passes.
      EXPECT_GT(Decibels(Between(piece, stoppedAt - 8, stoppedAt - 6)), -45);
      EXPECT_LT(Decibels(Between(piece, stoppedAt - 0.1, stoppedAt + 1)), -70);
    }
  }
  EXPECT_EQ(Dot(Decode("Audio/silence"), Decode("Audio/silence")), 0);
}

TEST(Recordings, EveryClipIsHeardAndNoneClips) {
  for (const std::string name :
       {"Button Press 1", "Chain Sound 1", "DemoCrumble", "Dog Bark", "fart", "Glass Break", "JimKeyFail", "JimKeyGet",
        "Kim_Keypad_Fail", "Kim_Keypad_Success", "LookInCloseSFX", "LookInOpenSFX", "Photo Snap", "Photo Snap End",
        "Pot Break", "Rain-sound-loop", "Swoosh 1", "Unlock_New_Puzzle"}) {
    SCOPED_TRACE(name);
    const Samples clip = Decode("Sounds/" + name);
    // The peak of an empty clip could not be taken.
    ASSERT_FALSE(clip.empty());
    EXPECT_GT(Decibels(clip), -42);
    EXPECT_LT(Peak(clip), 0.8);
    if (name == "DemoCrumble" || name == "Rain-sound-loop") ExpectSeamless("Sounds/" + name);
  }
}

/// The real game, heard through the real mixer.
class SoundTest : public GameTest {
 protected:
  /// From now on the game's sounds go to the loopback output, whose time passes only while the test listens.
  void PlugIn() { _audio.emplace(AudioOutput::Loopback); }

  // Each game frame is followed by its share of sound, so both clocks stay together: 2 s at 60
  // frames a second are 120 steps. PlugIn has to come first.
  Samples Listen(float seconds) {
    Samples heard;
    for (long frames = std::lround(seconds * float(options.fps)); frames > 0; --frames) {
      driver().Step();
      std::ranges::copy(_audio->Render(1 / float(options.fps)), std::back_inserter(heard));
    }
    return heard;
  }

 private:
  std::optional<Audio> _audio;
};

TEST_F(SoundTest, TheOutroFadesInAsTheSectionsMusicFadesOut) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  PlugIn();
  Game().PlayInGameMusicWithFadeDuration(0);
  const Samples section = Decode(Audio::Get().CurrentMusic());
  Listen(2);
  Game().PlayOutroMusic();
  const Samples outro = Decode(Audio::Get().CurrentMusic());
  const Samples mix = Listen(6);
  // The section had played for 2 s when the outro began, so its slice is taken at time + 2. Over
  // four seconds the gains cross: after 1 s the outro stands at 0.25 and the section at 0.75, and
  // by 5 s they are 1 and 0.
  for (const double time : {1, 2, 3, 5}) {
    const auto around = [](View sound, double middle) { return Between(sound, middle - 0.1, middle + 0.1); };
    const auto [old, next] = Unmix(around(mix, time), around(section, time + 2), around(outro, time));
    EXPECT_NEAR(next, std::min(time / 4, 1.0), 0.03) << time;
    EXPECT_NEAR(old, 1 - next, 0.03) << time;
  }
}

TEST_F(SoundTest, AFloorRumblesOnlyWhileItMoves) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  Look(6, 45);
  PlugIn();
  Vec2 hand{640, 360};
  driver().Move(hand);
  driver().Hold(Control::RightMouse);
  // The button stays held between the two pulls, so the silence after each shows that the rumble
  // follows the floor's motion, not the grip. The first 0.2 s are left for it to die away.
  for (int pull = 0; pull < 2; ++pull) {
    Samples dragging;
    for (int frame = 0; frame < 12; ++frame) {
      driver().Move(hand += Vec2(6, 0));
      std::ranges::copy(Audio::Get().Render(1.F / 60), std::back_inserter(dragging));
    }
    EXPECT_GT(Decibels(dragging), -30);
    EXPECT_LT(Decibels(Between(Listen(1), 0.2, 1)), -90);
  }
  driver().Release(Control::RightMouse);
  // Letting go makes the floor move once more by itself, which is heard at first and is over
  // within 2 s.
  const Samples snapping = Listen(3);
  EXPECT_GT(Decibels(Between(snapping, 0, 0.2)), -30);
  EXPECT_LT(Decibels(Between(snapping, 2, 3)), -90);
}

TEST_F(SoundTest, TheVolumeRowsTurnDownMusicAndEffectsSeparately) {
  const Samples music = Decode("Audio/DemoPuzzle1Outro");
  const Samples chime = Decode("Sounds/JimKeyGet");
  Launch();
  Until(State::Splash);
  driver().Push(Control::Escape);
  Wait(0.6F);
  PlugIn();
  struct Row {
    const char* button;
    int presses;
    double music, effects;
  };
  // Settings carry over from row to row, so the presses add up: five take the music from 1 to 0.5,
  // a tenth each, and five more take it to 0. The first row measures the untouched volumes.
  for (const Row& row : {Row{"", 0, 1, 1}, Row{"musicLeftButton", 5, 0.5, 1}, Row{"sfxLeftButton", 8, 0.5, 0.2},
                         Row{"musicLeftButton", 5, 0, 0.2}, Row{"sfxLeftButton", 2, 0, 0}}) {
    for (int i = 0; i < row.presses; ++i) Press(row.button);
    // The old music and the sounds of the presses must be gone before measuring. Then both
    // recordings start together, so the first second of each lines up with the mix.
    Audio::Get().StopMusic();
    Listen(1);
    Audio::Get().PlayMusic("Audio/DemoPuzzle1Outro", MusicTransition::Swift);
    Audio::Get().PlayEffect("JimKeyGet");
    const auto [musicGain, effectsGain] = Unmix(Listen(1), Between(music, 0, 1), Between(chime, 0, 1));
    EXPECT_NEAR(musicGain, row.music, 0.03);
    EXPECT_NEAR(effectsGain, row.effects, 0.03);
  }
}

}  // namespace
}  // namespace ondrevo
