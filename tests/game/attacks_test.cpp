/*
 * Puts the game under conditions that it must outlast: a high frame rate, damaged files, a process
 * killed in the middle of a save and a data folder that cannot be written. The settings or bad
 * files are put in place before the launch that has to cope with them. The outcome is then read
 * from the log, the game's state and the files left on disk.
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

/// Short runs of what scripts/soak does at length.
using Attacks = GameTest;

TEST_F(Attacks, AFastMachinePlaysAPuzzleThrough) {
  options.fps = 144;
  StartNewGame();
  Solve("jim");
  EXPECT_TRUE(Game().gameSectionMorning);
}

TEST_F(Attacks, FuzzedSavesAreRefusedOrPlayed) { EXPECT_EQ(attack::FuzzSaves(options, 100).why, ""); }

TEST_F(Attacks, BadFilesAreLoggedAndTheGameGoesOnOrReturnsToTheTitle) {
  // In order: nothing at all, JSON cut off inside a key, valid JSON of the wrong shape, nesting
  // 200000 deep, and one byte more than kLargestFile.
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
    // The bad console save may be reported in either of two ways, but exactly once between them.
    EXPECT_EQ(logged.Count("MySwitchSaveData.json") + logged.Count("console settings"), 1) << bad.size();

    DataFolder::Get().Write(kSaveFile, bad);
    Launch();
    EXPECT_FALSE(driver().Continue());
    EXPECT_EQ(Game().gameState, State::Splash);
    EXPECT_EQ(logged.Count("Game data failed to load!"), 1);
    // A refused save must stay as it was, not be replaced by a new game's.
    EXPECT_EQ(fs::file_size(options.launch.dataDir + kSaveFile), bad.size());
  }
}

TEST_F(Attacks, AProcessKilledAtAnyStepOfASaveLeavesTheOldOne) {
  using Step = DataFolder::WriteStep;
  StartFrom(&Presets::CreateCarrieSave);
  const std::optional<std::string> before = DataFolder::Get().Read(kSaveFile);
  for (const Step fatal : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
    const auto saveAndDie = [fatal] {
      // Steps before the fatal one pass on the left of the ||; at the fatal one raise() ends the
      // process, so its result is never compared.
      DataFolder::Get().mayProceed = [fatal](Step step) { return step != fatal || std::raise(SIGKILL) != 0; };
      Game().numberOfInvitesFound = 3;
      Game().SaveGameJSON();
    };
    // The death test runs the lambda in a child process, so the hook and the changed invite count
    // die with it. Parent and child share just the file, which must still hold the old save.
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(DataFolder::Get().Read(kSaveFile), before);
  }
  // Whatever the four killed saves left behind must not stop an ordinary one.
  Restart();
  EXPECT_TRUE(Game().SaveGameJSON());
}

TEST_F(Attacks, TheGamePlaysOnWhereNothingCanBeWritten) {
  // /dev/null is not a folder, so nothing can be created beneath it, whatever rights the test runs
  // with.
  options.launch.dataDir = "/dev/null/data";
  const log::Recorder logged;
  StartNewGame();
  Solve("jim");
  EXPECT_TRUE(Game().gameSectionMorning);
  EXPECT_GT(logged.Count("Could not write /dev/null/data/MySaveData.json"), 0);
}

}  // namespace
}  // namespace ondrevo
