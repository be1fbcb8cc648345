/*
 * Plays through the options screen as a player would, by buttons, keys and pad, and then looks at
 * labels, game fields, stored preferences and the screen. The fixture launches to the title and
 * opens the screen from there. Platform, device, display size and developer flag are set before
 * that launch, and a second launch shows what was kept. Some tests open the screen during play
 * instead, where quitting leads back to the title.
 */
#include "controls/input_hub.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "screens/options_manager.h"

namespace ondrevo {
namespace {

using testing::Contains;
using testing::Not;

class OptionsTest : public GameTest {
 protected:
  static QVOptionsManager& Options() { return The<QVOptionsManager>(); }

  void Open() {
    // A mobile game is opened by its on-screen button; elsewhere the key depends on the device the
    // test has chosen. The wait lets the screen finish opening before its state is checked.
    if (Game().isMobile) {
      Press("optionsButton");
    } else {
      driver().Push(options.device == Device::Pad ? Control::PadMenu : Control::Escape);
    }
    Wait(0.6F);
    ASSERT_EQ(observe::State(), State::OptionsMenu);
  }

  void OpenFromTitle() {
    Launch();
    Until(State::Splash);
    Open();
  }

  void PressTimes(std::string_view button, int times) {
    for (int i = 0; i < times; ++i) Press(button);
  }
};

TEST_F(OptionsTest, EveryRowKeepsItsValueOverARestart) {
  struct Row {
    const char* button;
    int presses;
    // A pointer to member names a label without holding one, so the same row can be read from
    // whichever manager is there after the second launch.
    Link<Label> QVOptionsManager::*label;
    const char* shows;
  };
  // Three presses on a switch leave it where one would, so inversion ends on. The sensitivity rows
  // are pressed past their ends: the pad test below gets 105 from one press, and if that is a step
  // of 5 from 100, 17 presses down would reach 15 but stop at 25, and 27 up would reach 235 but
  // stop at 225.
  const std::vector<Row> rows{
      {"musicLeftButton", 10, &QVOptionsManager::musicLabel, "0%"},
      {"sfxLeftButton", 3, &QVOptionsManager::sfxLabel, "70%"},
      {"deviceRightButton", 1, &QVOptionsManager::deviceLabel, "Pad"},
      {"invertXRightButton", 1, &QVOptionsManager::invertXLabel, "On"},
      {"invertYLeftButton", 3, &QVOptionsManager::invertYLabel, "On"},
      {"padSensitivityLeftButton", 17, &QVOptionsManager::sensitivityLabel, "25%"},
      {"pointerSensitivityRightButton", 27, &QVOptionsManager::sensitivityPointerLabel, "225%"},
  };
  OpenFromTitle();
  for (const Row& row : rows) {
    PressTimes(row.button, row.presses);
    EXPECT_EQ((Options().*row.label)->text, row.shows) << row.button;
  }

  // No row is pressed after this launch, so the values below must have come through it.
  OpenFromTitle();
  for (const Row& row : rows) EXPECT_EQ((Options().*row.label)->text, row.shows) << row.button;
  EXPECT_FALSE(Audio::Get().IsMusicOn());
  // The fallback of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(Preferences::Get().GetInt("musicOn", -1), 0);
  EXPECT_FLOAT_EQ(Audio::Get().EffectsVolume(), 0.7F);
  EXPECT_TRUE(Game().invertXCamera && Game().invertYCamera && Game().isPadControlSelected);
  EXPECT_EQ(Game().padSensitivity, 25);
}

TEST_F(OptionsTest, APhoneSetsTheDragThresholdAndCannotQuitFromTheTitle) {
  PlayOn("android");
  OpenFromTitle();
  EXPECT_THAT(observe::Widgets(), Not(Contains("quitButton")));
  EXPECT_THAT(observe::Widgets(), Not(Contains("resolutionLeftButton")));
  PressTimes("dragDetectionRightButton", 7);
  EXPECT_EQ(The<QVInputHUB>().dragDetectionSensitivity, 10);

  OpenFromTitle();
  EXPECT_EQ(Options().dragDetectionSensitivityLabel->text, "10");
}

TEST_F(OptionsTest, DebugRowsAreForDevelopersAndTheirSwitchesLast) {
  OpenFromTitle();
  driver().Push(Control::Digit8);
  EXPECT_THAT(observe::Widgets(), Not(Contains("ppOnOffButton")));

  // The flag is set before a new launch, and the same key that showed nothing above must now bring
  // up the debug rows.
  options.launch.flavour.developer = true;
  OpenFromTitle();
  driver().Push(Control::Digit8);
  Press("ppOnOffButton");
  Press("showHintsOnOffButton");
  Press("createMaySaveButton");
  Restart();
  EXPECT_FALSE(Game().ppOn);
  EXPECT_FALSE(Game().showHintIcons);
  EXPECT_TRUE(StoryOf(StoryId::May).storyIsActive);
}

TEST_F(OptionsTest, ThePadWalksTheRowsAndQuitsFromTheLast) {
  options.device = Device::Pad;
  OpenFromTitle();
  EXPECT_TRUE(Options().musicHeading->style.underline);
  for (int row = 0; row < 6; ++row) driver().Push(Control::DPadDown);
  driver().Push(Control::DPadRight);
  EXPECT_EQ(Game().padSensitivity, 105);
  EXPECT_TRUE(Options().sensitivityHeading->style.underline);
  EXPECT_FALSE(Options().musicHeading->style.underline);

  // The walk stands six rows below the first. Six steps up return to it and the seventh wraps
  // round to the last row, where the pad's bottom button quits.
  for (int row = 0; row < 7; ++row) driver().Push(Control::DPadUp);
  driver().Push(Control::PadBottom);
  Wait(1.1F);
  EXPECT_TRUE(Application::Get().quitRequested);
}

TEST_F(OptionsTest, AResolutionTakesEffectOnlyWhenAppliedAndThenLasts) {
  options.size = {1920, 1080, 60};
  OpenFromTitle();
  Press("resolutionLeftButton");
  // Left and then right comes back to the size in use, so there is nothing to apply.
  Press("resolutionRightButton");
  EXPECT_THAT(observe::Widgets(), Not(Contains("applyOptionsButton")));
  Press("resolutionLeftButton");
  EXPECT_EQ(Screen::Get().Height(), 1080);
  Press("applyOptionsButton");
  const int chosen = Screen::Get().Height();
  EXPECT_LT(chosen, 1080);

  // The display size in the options still says 1080, so the chosen height can come only from what
  // was stored.
  Launch();
  EXPECT_EQ(Screen::Get().Height(), chosen);
}

TEST_F(OptionsTest, AStoredResolutionOutsideTheListIsClamped) {
  options.size = {1920, 1080, 60};
  Launch();
  const std::vector<Resolution> sizes = QVOptionsManager::GetResolutions();
  // An index below the list must give its first size and one beyond it the last, rather than
  // reading outside the list.
  for (const auto& [stored, expected] : {std::pair(-3, sizes.front()), std::pair(99, sizes.back())}) {
    Preferences::Get().SetInt("currentResolutionIndex", stored);
    Launch();
    EXPECT_EQ(Screen::Get().Height(), expected.height) << stored;
  }
}

TEST_F(OptionsTest, QuitSavesAndContinueComesBackToTheSamePlace) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  // One quarter on from wherever the save left this floor, with 3 wrapping to 0, so the
  // arrangement surely differs from the saved one.
  Turn(3, (observe::Floors()[3] + 1) % 4);
  Look(7, 200);
  const std::vector<int> floors = observe::Floors();
  Open();
  Press("quitButton");
  Press("startButton");
  Press("continueGameButton");
  Until(State::InGame);
  EXPECT_EQ(observe::Floors(), floors);
  EXPECT_NEAR(Game().mainCameraObject->Position().y, 7, 0.1);
  EXPECT_NEAR(Game().mainCameraObject->Euler().y, 200, 0.1);
}

TEST_F(OptionsTest, TheButtonIsRefusedWhileControlIsPaused) {
  PlayOn("android");
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  The<QVPhotoWallManager>().ShouldPausePlayersControl = true;
  Press("optionsButton");
  EXPECT_EQ(observe::State(), State::InGame);
  The<QVPhotoWallManager>().ShouldPausePlayersControl = false;
  Open();
}

TEST_F(OptionsTest, ASecondCloseDoesNotEndWhatBeganAfterTheFirst) {
  OpenFromTitle();
  Press("closeOptionsButton");
  Wait(0.2F);
  // This second close comes 0.2 seconds after the first. If it also finished by restoring the
  // title's state, that would land on top of the start pressed next; the loop below looks for it
  // on each of 20 frames.
  Options().CloseForThePlayer();
  Press("startButton");
  for (int frame = 0; frame < 20; ++frame, driver().Step()) ASSERT_NE(observe::State(), State::Splash);
}

TEST_F(OptionsTest, EveryButtonIsOnTheScreenAndClearOfTheOthers) {
  struct Case {
    const char* platform;
    Resolution size;
  };
  options.launch.flavour.developer = true;
  for (const Case& each : {Case{"windows", {1024, 768}},
                           {"windows", {2560, 1080}},
                           {"switch", {1280, 720}},
                           {"iphone", {1792, 828}},
                           {"ipad", {2048, 1536}}}) {
    PlayOn(each.platform);
    options.size = each.size;
    OpenFromTitle();
    if (Application::Get().IsDesktop()) Press("deviceRightButton");
    driver().Push(Control::Digit8);
    for (const Button* button : Scene::Get().AllActive<Button>()) {
      SCOPED_TRACE(button->GetObject().name + " on " + each.platform);
      const ScreenRect rect = button->Rect();
      const ScreenRect screen{{}, Screen::Get().Size()};
      EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max));
      // Two opposite corners are tried, one unit inside the edge, so that buttons which merely
      // touch do not count as overlapping. If another button lies on top there, it is the one
      // returned and the check fails.
      for (const Vec2 corner : {rect.min + 1.F, rect.max - 1.F}) EXPECT_EQ(The<Canvas>().ButtonAt(corner), button);
    }
  }
}

}  // namespace
}  // namespace ondrevo
