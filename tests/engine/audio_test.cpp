/*
 * Tests Audio by measuring what it mixes. The fixture writes three tones of different pitch,
 * encodes them with the oggenc command, which must be installed, and opens Audio on that folder in
 * loopback mode. Time passes only as a test renders it, and Level then reads from the rendered
 * samples how strongly one pitch is present, so that several sounds can be told apart in one mix.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/geometry.h"

namespace ondrevo {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kRate = Audio::kLoopbackRate;
constexpr int kLow = 400;
constexpr int kHigh = 1000;
constexpr int kBeep = 2000;

/// Every sound is half a second of one pure tone, so what is playing, and how loud, can be read from the mix.
class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    WriteTone("low", kLow);
    WriteTone("high", kHigh);
    WriteTone("Sounds/beep", kBeep);
    audio.emplace(AudioOutput::Loopback, folder.Path());
  }
  ~AudioTest() override { std::filesystem::remove_all(folder.Path()); }

  void WriteTone(const std::string& name, int hertz) {
    std::vector<std::int16_t> samples;
    // Each value goes in twice, for left and right. The peak of 8192 is a quarter of the 16-bit
    // range, which leaves room for tones to add up.
    for (int i = 0; i < kRate / 2; ++i)
      samples.insert(samples.end(), 2, std::int16_t(8192 * std::sin(kTurn * hertz * i / kRate)));
    folder.Write(name + ".raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * 2});
    ASSERT_EQ(std::system(fmt::format("oggenc -Q -r -q 8 '{}/{}.raw'", folder.Path(), name).c_str()), 0);
  }

  /// Lets time pass, then listens for a tenth of a second.
  void ListenAfter(float seconds) {
    audio->Render(seconds);
    heard = audio->Render(0.1F);
  }

  /// 1 for a tone at full volume. A break in the tone, as at a bad seam, lowers it.
  double Level(int hertz) const {
    // Correlates the left channel with a rotating unit vector. A sine of amplitude 1/4 averages to
    // 1/8, and the factor 8 makes that 1. A tenth of a second holds 40, 100 or 200 whole cycles of
    // the three tones, so the other two cancel out.
    std::complex<double> sum;
    const size_t frames = heard.size() / 2;
    for (size_t i = 0; i < frames; ++i)
      sum += double(heard[2 * i]) * std::polar(1.0, kTurn * hertz * double(i) / kRate);
    return std::abs(sum) / double(frames) * 8;
  }

  DataFolder folder{fmt::format("{}ondrevo-audio-{}", testing::TempDir(), getpid())};
  Preferences preferences;
  std::optional<Audio> audio;
  std::vector<float> heard;
};

TEST_F(AudioTest, MusicLoopsWithoutASeamUntilItIsStopped) {
  audio->PlayMusic("low", MusicTransition::Swift);
  // Eight seconds take the half-second tone through sixteen passes. It holds 200 whole cycles, so
  // a clean loop keeps its phase, and gaps or jumps would show in the level.
  heard = audio->Render(8);
  EXPECT_NEAR(Level(kLow), 1, 0.03);
  audio->StopMusic();
  ListenAfter(0.05F);
  EXPECT_NEAR(Level(kLow), 0, 0.01);
}

TEST_F(AudioTest, EachTransitionHasItsOwnShape) {
  struct Case {
    MusicTransition transition;
    float at;
    double old, fresh;
  };
  // All fades get a length of 4 s. After 1 s a cross-fade is a quarter done, 0.75 against 0.25.
  // The linear fade uses its first half to take the old tone out and its second to bring the new
  // one in, so each stands at 0.5 in the middle of its half. Swift has changed over after 0.1 s
  // despite the length.
  for (const auto& [transition, at, old, fresh] :
       {Case{MusicTransition::CrossFade, 1, 0.75, 0.25}, Case{MusicTransition::CrossFade, 4.1F, 0, 1},
        Case{MusicTransition::LinearFade, 1, 0.5, 0}, Case{MusicTransition::LinearFade, 3, 0, 0.5},
        Case{MusicTransition::Swift, 0.1F, 0, 1}}) {
    audio->PlayMusic("low", MusicTransition::Swift);
    audio->Render(0.2F);
    audio->PlayMusic("high", transition, 4);
    // Starting 0.05 s early centres the tenth of a second that is measured on the moment in
    // question.
    ListenAfter(at - 0.05F);
    EXPECT_NEAR(Level(kLow), old, 0.04) << int(transition) << " at " << at;
    EXPECT_NEAR(Level(kHigh), fresh, 0.04) << int(transition) << " at " << at;
  }
}

TEST_F(AudioTest, AnEffectPlaysOnceAndIsNoLouderForBeingAskedManyTimesAtOnce) {
  for (int i = 0; i < 20; ++i) audio->PlayEffect("beep");
  ListenAfter(0.1F);
  // Twenty separate copies in step would measure 20.
  EXPECT_NEAR(Level(kBeep), 1, 0.04);
  ListenAfter(0.4F);
  EXPECT_NEAR(Level(kBeep), 0, 0.01);
}

TEST_F(AudioTest, ALoopsClockStandsStillWhileItIsPaused) {
  audio->PlayEffect("beep", 2);
  audio->Render(1);
  audio->PauseEffect("beep");
  ListenAfter(5);
  EXPECT_NEAR(Level(kBeep), 0, 0.01);
  audio->ResumeEffect("beep");
  // The effect was asked to last 2 s and had played 1 s when paused. This listens from 1.7 to 1.8
  // s of its own clock, and the next from 2.1 s, past its end. Had the pause counted, both would
  // be silent.
  ListenAfter(0.7F);
  EXPECT_NEAR(Level(kBeep), 1, 0.04);
  ListenAfter(0.3F);
  EXPECT_NEAR(Level(kBeep), 0, 0.01);
}

TEST_F(AudioTest, EndlessLoopsStopByNameAndOnAReload) {
  for (const bool byName : {true, false}) {
    audio->PlayEffect("beep", kInfinity);
    audio->PlayEffect("beep", kInfinity);
    ListenAfter(3);
    // Unlike the single effects above, two endless loops of one sound do add up, and one stop has
    // to end both.
    EXPECT_NEAR(Level(kBeep), 2, 0.08);
    byName ? audio->StopEffect("beep") : audio->StopLoopingEffects();
    EXPECT_EQ(audio->LoopingCount("beep"), 0);
    ListenAfter(0.15F);
    EXPECT_NEAR(Level(kBeep), 0, 0.01);
  }
}

TEST_F(AudioTest, ALoopThatIsPausedEveryOtherFrameDoesNotStutter) {
  audio->PlayEffect("beep", kInfinity);
  audio->Render(0.5F);
  // Twenty frames of 0.01 s are gathered into one stretch, with a pause asked for in every other
  // one. If each pause silenced its frame, the level would fall to about a half.
  for (int frame = 0; frame < 20; ++frame) {
    frame % 2 == 0 ? audio->PauseEffect("beep") : audio->ResumeEffect("beep");
    std::ranges::copy(audio->Render(0.01F), std::back_inserter(heard));
  }
  EXPECT_GT(Level(kBeep), 0.9);
}

TEST_F(AudioTest, VolumesAreClampedStoredAndHeardAfterARestart) {
  audio->SetMusicVolume(0.5F);
  // Out of range on purpose: 7 has to be stored as 1.
  audio->SetEffectsVolume(7);
  audio->SetEffectsOn(false);
  audio->SavePreferences();
  EXPECT_EQ(preferences.GetFloat("SFXVol"), 1);
  EXPECT_EQ(preferences.GetInt("BGMMute"), 1);

  // A new Audio has to pick up the stored settings by itself: the music at half volume and the
  // effects silent.
  audio.emplace(AudioOutput::Loopback, folder.Path());
  audio->PlayMusic("low", MusicTransition::Swift);
  audio->PlayEffect("beep");
  ListenAfter(0.1F);
  EXPECT_NEAR(Level(kLow), 0.5, 0.03);
  EXPECT_NEAR(Level(kBeep), 0, 0.01);
}

TEST_F(AudioTest, ABadFileIsReportedOnceAndAMissingOneEvenWithoutADevice) {
  const log::Recorder recorder;
  folder.Write("Sounds/junk.ogg", "not sound");
  audio->PlayEffect("junk");
  // Effects are looked up under Sounds and music from the folder itself, so both calls reach the
  // same bad file, and one report is expected.
  audio->PlayMusic("Sounds/junk", MusicTransition::Swift);
  audio->Render(0.1F);
  audio.emplace(AudioOutput::None, folder.Path());
  // Without a device nothing is heard, but the absent file must still be reported, once for two
  // requests, and the existing beep not at all.
  for (const char* name : {"absent", "absent", "beep"}) audio->PlayEffect(name);
  EXPECT_EQ(recorder.Count("junk"), 1);
  EXPECT_EQ(recorder.Count("absent"), 1);
  EXPECT_EQ(recorder.Count("beep"), 0);
}

}  // namespace
}  // namespace ondrevo
