#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "scenery/shake_object.h"
#include "screens/helper_icon_controller.h"
#include "stories/afternoon/computers.h"
#include "stories/afternoon/julie_kim_story.h"
#include "stories/afternoon/kim_handlers.h"
#include "world/stories/julie_kim_pages.h"

namespace ondrevo {
namespace {

using testing::Contains;

class JulieAndKim : public GameTest {
 protected:
  void Begin() { StartFrom(&QVGameLoadSaveDebug::CreateJulieAndKimSave); }
  void PlayUntil(const std::function<bool()>& done) { Solve("julie", done); }

  static bool Unlocked(const std::string& photo) { return The<QVPhotoWallManager>().Photo(photo).photoIsUnlocked; }
  static QVKimsPCController& Kims() { return The<QVKimsPCController>(); }
  static QVJuliesPCController& Julies() { return The<QVJuliesPCController>(); }
  static std::pair<int, int> Steps() { return {StepOf(StoryId::Julie), StepOf(StoryId::Kim)}; }

  /// The clips started since the last call, once the ones asked for in this frame have begun.
  std::vector<std::string> Heard() {
    Wait(0.1F);
    return Audio::Get().TakeStartedEffects();
  }

  void OpenKimsComputer(bool lookIn = true) {
    Turn(kKimsFloor, 0);
    if (lookIn) Select("Look In Kim Present");
    Select(fmt::format("Collider - 4 - Kim PC - {}", StepOf(StoryId::Kim)));
    Until(State::InKimPc);
    Heard();
  }
  void Enter(std::string_view keys) {
    for (const char key : keys) Tap(fmt::format("State 0 Keypad {} Button", key));
  }
  void OpenJuliesComputer() {
    Turn(kJuliesFloor, 0);
    Select("Look In Julie Present");
    Select("Collider - 3 - Julie PC - 3");
    Until(State::InJuliePc);
  }
  /// Opens the page, and leaves the computer.
  void ReadJuliesPage() {
    OpenJuliesComputer();
    Tap("State 0 Facebook Icon");
    Wait(0.5F);
    Press("closeJuliesPCButton");
  }

  void PlayToTheEnd() {
    PlayUntil(nullptr);
    EXPECT_TRUE(Stories().julieKimFinished);
    EXPECT_EQ(Steps(), std::pair(int(JulieStep::Done), int(KimStep::Done)));
    for (const std::string name : {"3-0-0", "3-0-1", "3-1-0", "3-1-1", "4-0-0", "4-0-1", "4-1-0", "4-1-1"})
      EXPECT_TRUE(Unlocked(name)) << name;
  }
};

struct Playthrough {
  const char* name;
  Device device;
  /// Chooses which girl is found first, and the order of the two stories' middles.
  std::uint32_t seed;
  /// Of the roof and Kim's floor, when the family goes up.
  int roofState;
};

void PrintTo(const Playthrough& play, std::ostream* out) { *out << play.name; }

class JulieAndKimPlaythrough : public JulieAndKim, public testing::WithParamInterface<Playthrough> {};

TEST_P(JulieAndKimPlaythrough, IsPlayedToItsFinishFromItsPresetSave) {
  options.device = GetParam().device;
  options.seed = GetParam().seed;
  Begin();
  PlayUntil([] { return StepOf(StoryId::Kim) >= KimStep::Fight; });
  if (StepOf(StoryId::Kim) == KimStep::Fight) {
    Turn(kKimsRoof, GetParam().roofState);
    Turn(kKimsFloor, GetParam().roofState);
  }
  PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(
    , JulieAndKimPlaythrough,
    testing::Values(Playthrough{"Mouse1Roof0", Device::Mouse, 1, 0}, Playthrough{"Mouse2Roof1", Device::Mouse, 2, 1},
                    Playthrough{"Mouse3Roof0", Device::Mouse, 3, 0}, Playthrough{"Mouse4Roof1", Device::Mouse, 4, 1},
                    Playthrough{"PadRoof1", Device::Pad, 5, 1}, Playthrough{"TouchRoof0", Device::Touch, 6, 0}),
    [](const auto& info) { return info.param.name; });

TEST(KimsCodeEntry, ShowsTheDigitsDarkOnALightFieldOfTheirOwn) {
  // The entry is laid over whatever is behind it, so it carries its own field: the digits read on any ground.
  const Image entry = pages::PaintEntry("7");
  const auto at = [&](int x, int y) { return &entry.pixels.at((size_t(y) * size_t(entry.width) + size_t(x)) * 4); };
  const std::uint8_t* field = at(entry.width * 3 / 4, entry.height / 2);
  EXPECT_EQ(field[3], 255);
  EXPECT_GT(std::min({field[0], field[1], field[2]}), 220);
  int darkest = 255;
  for (int y = 0; y < entry.height; ++y) {
    for (int x = 0; x < entry.width / 4; ++x) darkest = std::min({darkest, int(at(x, y)[0]), int(at(x, y)[1])});
  }
  EXPECT_LT(darkest, 100);
}

TEST_F(JulieAndKim, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  Begin();
  const std::pair<int, int> saved[] = {{JulieStep::AfterFight, KimStep::Fight},
                                       {JulieStep::Home, KimStep::Fight},
                                       {JulieStep::Computer, KimStep::Fight},
                                       {JulieStep::Computer, KimStep::Roof},
                                       {JulieStep::Outside, KimStep::Outside}};
  for (const auto& steps : saved) {
    PlayUntil([&] { return Steps() >= steps; });
    const auto reached = Steps();
    Restart();
    ASSERT_EQ(Steps(), reached);
    if (reached.second == KimStep::Fight) {
      // Kim has gone from outside the bar, and the hint to look for Julie alone is up at once.
      const auto& fight = *OnHead<QVKimKidFightScript>(StoryId::Kim);
      EXPECT_FALSE(fight.kimHideWithEffect->objectRenderer->enabled);
      EXPECT_TRUE(fight.juliePhotoIconForAfterFight->isIconVisibleRightNow);
    }
  }
  PlayToTheEnd();
}

struct Keypad {
  const char* name;
  Device device;
};

void PrintTo(const Keypad& keypad, std::ostream* out) { *out << keypad.name; }

class KimsKeypad : public JulieAndKim, public testing::WithParamInterface<Keypad> {};

TEST_P(KimsKeypad, RefusesAWrongCodeAndAFifthDigitAndClears) {
  options.device = GetParam().device;
  Begin();
  PlayUntil([] { return StepOf(StoryId::Kim) >= KimStep::Fight; });
  OpenKimsComputer();

  // A wrong code, and one too short: refused with a shake, and the entry starts again.
  for (const std::string_view wrong : {"7318", "731"}) {
    Enter(wrong);
    EXPECT_EQ(Kims().CurrentPassword(), wrong);
    Tap("State 0 Keypad Submit Button");
    EXPECT_TRUE(Kims().shakeObject->shaking);
    EXPECT_THAT(Heard(), Contains("Kim_Keypad_Fail"));
    EXPECT_EQ(Kims().pcStateID, 0);
    EXPECT_EQ(Kims().CurrentPassword(), "");
    Wait(0.5F);
  }

  // A fifth digit is refused, and the four stay.
  Enter("7319");
  Heard();
  Enter("5");
  EXPECT_THAT(Heard(), Contains("JimKeyFail"));
  EXPECT_EQ(Kims().CurrentPassword(), "7319");

  // Clear empties the entry, and clicks even when it is empty.
  for (int twice = 0; twice < 2; ++twice) {
    Tap("State 0 Keypad Clear Button");
    EXPECT_THAT(Heard(), Contains("Button Press 1"));
    EXPECT_EQ(Kims().CurrentPassword(), "");
  }

  Enter("7319");
  Tap("State 0 Keypad Submit Button");
  EXPECT_THAT(Heard(), Contains("Kim_Keypad_Success"));
  EXPECT_EQ(Kims().pcStateID, 1);
  Press("closeKimsPCButton");
  Until(State::InGame);
  // The code is asked for again on every visit.
  OpenKimsComputer(false);
  EXPECT_EQ(Kims().pcStateID, 0);
  EXPECT_EQ(Kims().CurrentPassword(), "");
}

INSTANTIATE_TEST_SUITE_P(, KimsKeypad, testing::Values(Keypad{"Mouse", Device::Mouse}, Keypad{"Pad", Device::Pad}),
                         [](const auto& info) { return info.param.name; });

TEST_F(JulieAndKim, KimsHusbandIsSilentUntilTheGirlsHaveQuarrelled) {
  Begin();
  auto& husband = *OnHead<QVKimHusbandInsidePresentTapped>(StoryId::Kim);
  Heard();
  husband.Tapped();
  EXPECT_THAT(Heard(), testing::Not(Contains("Button Press 1")));
  PlayUntil([] { return StepOf(StoryId::Kim) >= KimStep::Fight; });
  Turn(kKimsFloor, 2);
  Heard();
  husband.Tapped();
  EXPECT_THAT(Heard(), Contains("Button Press 1"));
}

TEST_F(JulieAndKim, APostBeforeTheRoofWaitsForItsPhotograph) {
  Begin();
  PlayUntil([] { return StepOf(StoryId::Kim) >= KimStep::Fight; });
  OpenKimsComputer();
  Enter("7319");
  Tap("State 0 Keypad Submit Button");
  Tap("State 1 Facebook Icon");
  Tap("State 2 Facebook Post Icon");
  Wait(0.5F);
  EXPECT_TRUE(Kims().photoPosted);
  Press("closeKimsPCButton");

  // Julie's story alone, up to her computer.
  Turn(kStreetFloor, 0);
  Select("Collider - 3 - Julie Past - 1");
  TakePhotos();
  UntilStep(StoryId::Julie, JulieStep::Home);
  Turn(kJuliesFloor, 0);
  Select("Collider - 3 - Julie Whole Cell - 2");
  TakePhotos();
  UntilStep(StoryId::Julie, JulieStep::Computer);

  // Until Kim has her photograph from the roof, Julie finds nothing, and leaving her computer moves nobody on.
  OpenJuliesComputer();
  EXPECT_FALSE(Julies().facebookNewMessageIcon->ActiveSelf());
  Tap("State 0 Facebook Icon");
  EXPECT_EQ(Julies().pcStateID, 1);
  EXPECT_FALSE(Julies().photoSeen);
  Press("closeJuliesPCButton");
  Until(State::InGame);
  Wait(3);
  EXPECT_EQ(Steps(), std::pair(int(JulieStep::Computer), int(KimStep::Fight)));

  PlayToTheEnd();
}

TEST_F(JulieAndKim, AGameLeftDuringTheJumpPlaysItAgain) {
  Begin();
  PlayUntil([] {
    return StepOf(StoryId::Julie) == JulieStep::Computer && StepOf(StoryId::Kim) == KimStep::Roof &&
           Game().kimsPCController->photoPosted;
  });
  ReadJuliesPage();
  Until(State::TakeAPhotoReveal);
  EXPECT_TRUE(Unlocked("4-0-1"));

  // Quit before the photograph is taken: the save still holds the moment before the jump.
  Restart();
  EXPECT_EQ(Steps(), std::pair(int(JulieStep::Computer), int(KimStep::Roof)));
  EXPECT_FALSE(Unlocked("4-0-1"));
  EXPECT_TRUE(Julies().photoSeen);
  EXPECT_FALSE(Julies().photoSeenAnimationSeen);

  // Leaving the computer plays it again, and closing the book saves what it gave.
  OpenJuliesComputer();
  Press("closeJuliesPCButton");
  Until(State::TakeAPhotoReveal);
  EXPECT_EQ(Steps(), std::pair(int(JulieStep::Outside), int(KimStep::Outside)));
  TakePhotos();
  Until(State::InGame);
  Restart();
  EXPECT_EQ(Steps(), std::pair(int(JulieStep::Outside), int(KimStep::Outside)));
  EXPECT_TRUE(Unlocked("4-0-1"));
  PlayToTheEnd();
}

}  // namespace
}  // namespace ondrevo
