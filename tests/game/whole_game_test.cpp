/*
 * Plays the game whole and under strain: from title to credits, by a restless player, at very low
 * and high frame rates, from harvested and damaged saves, through a kill in the middle of saving,
 * and with nowhere to write. Attacks return an outcome whose reason is empty on success, so
 * comparing the reason prints what went wrong. Log recorders are made before the play they listen
 * to, and count the lines that prove a problem was noticed.
 */
#include <csignal>
#include <filesystem>

#include "core/save_data.h"
#include "driver/attacks.h"
#include "driver/referee.h"
#include "engine/platform/log.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

namespace fs = std::filesystem;
using Presets = QVGameLoadSaveDebug;

using WholeGame = GameTest;

TEST_F(WholeGame, IsPlayedFromTheTitleToTheCreditsAndBack) {
  const log::Recorder logged;
  StartNewGame();
  Referee referee(driver());
  // The referee watches after every frame, so its verdict covers the entire run and not just the
  // ending.
  driver().afterFrame = [&referee] { referee.Watch(); };
  Solve("");
  EXPECT_EQ(Game().gameState, State::Credits);
  EXPECT_EQ(referee.Verdict().why, "");
  EXPECT_TRUE(Stories().jimFinished && Stories().IsMorningComplete() && Stories().IsAfternoonComplete());
  for (const char* who : {"Jim", "Leroy", "John", "Carrie", "Julie", "Jack", "May", "Jess", "Vera"}) {
    // Exactly one: a story that finishes twice fails as surely as one that never does.
    EXPECT_EQ(logged.Count(fmt::format("analytics: {}_Finished", who)), 1) << who;
  }

  ASSERT_EQ(The<QVPhotoWallManager>().photos.size(), 68);
  for (const QVPhotoManager* photo : The<QVPhotoWallManager>().photos) {
    EXPECT_TRUE(photo->photoIsUnlocked) << photo->photoName;
    const std::string file = photo->photoName + ".png";
    // A cached photograph comes with the game's resources; any other was taken in play and must be
    // in the data folder.
    EXPECT_TRUE(photo->photoIsCached ? resources::Locate(kPhotoResourceFolder + file).has_value()
                                     : DataFolder::Get().Contains(file))
        << photo->photoName << " has no picture";
  }

  driver().TapAt({100, 100});
  Until(State::Splash);
  EXPECT_THAT(observe::Widgets(), testing::Contains("creditsButton"));
  EXPECT_EQ(logged.Count("error"), 0);
}

/// Short runs of what scripts/soak does at length.
using Attacks = GameTest;

TEST_F(Attacks, ARestlessPlayerStillFinishes) {
  options.fps = 30;
  EXPECT_EQ(attack::PlayRestlessly(options).why, "");
}

TEST_F(Attacks, ASlowMachinesSavesCanBeContinuedToTheEnd) {
  const ScratchFolder harvest;
  options.fps = 12;
  options.seed = 2;
  ASSERT_EQ(attack::HarvestSaves(options, harvest.Path()).why, "");
  // The set sorts the saves by path, and the percentages pick from that order: of 11 saves, 60, 90
  // and 100 give indices 6, 9 and 10, the last.
  const std::set<fs::path> saves(fs::directory_iterator(harvest.Path()), {});
  for (const size_t percent : {60, 90, 100}) {
    options.launch.dataDir = *std::next(saves.begin(), long((saves.size() - 1) * percent / 100));
    EXPECT_EQ(attack::PlayInAnyOrder(options).why, "") << options.launch.dataDir;
  }
}

TEST_F(Attacks, AFastMachinePlaysAPuzzleThrough) {
  options.fps = 144;
  StartNewGame();
  Solve("jim");
  EXPECT_TRUE(Game().gameSectionMorning);
}

TEST_F(Attacks, FuzzedSavesAreRefusedOrPlayed) { EXPECT_EQ(attack::FuzzSaves(options, 100).why, ""); }

TEST_F(Attacks, BadFilesAreLoggedAndTheGameGoesOnOrReturnsToTheTitle) {
  // Empty, cut off, valid but of the wrong shape, nested 200000 deep, and one byte over the
  // largest size allowed.
  const std::string kinds[] = {"", "{\"stories\": [{\"storyIn", "[1, 2]",
                               std::string(200000, '[') + std::string(200000, ']'),
                               std::string(DataFolder::kLargestFile + 1, ' ')};
  PlayOn("switch");
  for (const std::string& bad : kinds) {
    StartFrom(&Presets::CreateCarrieSave);
    for (const char* file : {Preferences::kFileName, "MySwitchSaveData.json", "0-0-0.png"})
      DataFolder::Get().Write(file, bad);
    const log::Recorder logged;
    Restart();
    EXPECT_EQ(logged.Count("Preferences.json"), 1) << bad.size();
    EXPECT_EQ(logged.Count("MySwitchSaveData.json") + logged.Count("console settings"), 1) << bad.size();

    DataFolder::Get().Write(kSaveFile, bad);
    Launch();
    EXPECT_FALSE(driver().Continue());
    EXPECT_EQ(Game().gameState, State::Splash);
    EXPECT_EQ(logged.Count("Game data failed to load!"), 1);
    // The refused save must still be on disk at its full size, not cleared or written over by the
    // return to the title.
    EXPECT_EQ(fs::file_size(options.launch.dataDir + kSaveFile), bad.size());
  }
}

// The death test runs the save in a child process, so the hook, the changed count and the kill
// never touch this one. Both look at the same folder, which is how the parent sees what the dead
// child left.
TEST_F(Attacks, AProcessKilledAtAnyStepOfASaveLeavesTheOldOne) {
  using Step = DataFolder::WriteStep;
  StartFrom(&Presets::CreateCarrieSave);
  const std::optional<std::string> before = DataFolder::Get().Read(kSaveFile);
  for (const Step fatal : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
    const auto saveAndDie = [fatal] {
      // Steps before the fatal one pass without raising anything, because the first comparison
      // already decides them.
      DataFolder::Get().mayProceed = [fatal](Step step) { return step != fatal || std::raise(SIGKILL) != 0; };
      Game().numberOfInvitesFound = 3;
      Game().SaveGameJSON();
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DataFolder::Get().Read(kSaveFile), before);
  }
  Restart();
  EXPECT_TRUE(Game().SaveGameJSON());
}

TEST_F(Attacks, TheGamePlaysOnWhereNothingCanBeWritten) {
  // A path below /dev/null can't be created, as that is a device and not a folder.
  options.launch.dataDir = "/dev/null/data";
  const log::Recorder logged;
  StartNewGame();
  Solve("jim");
  EXPECT_TRUE(Game().gameSectionMorning);
  EXPECT_GT(logged.Count("Could not write /dev/null/data/MySaveData.json"), 0);
}

}  // namespace
}  // namespace ondrevo
