/*
 * Checks that files in the data folder are replaced whole or not at all, that names cannot lead
 * out of it, that preferences survive a restart or damage, and which addresses the application
 * opens. The fixture gives each test a data folder on disk and a recorder, so failures are judged
 * by return value and by log line. Preferences are handed no folder, yet they read and write in
 * the fixture's.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

namespace ondrevo {
namespace {

class Files : public testing::Test {
 protected:
  ~Files() override { std::filesystem::remove_all(root); }

  // The process id keeps test runs at the same time apart. It must be declared before the folder,
  // whose path is built from it.
  std::string root = testing::TempDir() + "ondrevo-files-" + std::to_string(getpid());
  DataFolder folder{root + "/data"};
  log::Recorder logged;
};

TEST_F(Files, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
  using Step = DataFolder::WriteStep;
  ASSERT_TRUE(folder.Write("/deep/file", "old"));
  for (const Step broken : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
    // The hook refuses one step in each round, so the write breaks off there.
    folder.mayProceed = [broken](Step step) { return step != broken; };
    EXPECT_FALSE(folder.Write("/deep/file", "new"));
    EXPECT_EQ(folder.Read("deep/file"), "old");
    EXPECT_FALSE(folder.Contains("deep/file.tmp"));
  }
  EXPECT_EQ(logged.Count("error: Could not write"), 4);
}

TEST_F(Files, NoNameLeadsOutOfTheFolder) {
  // From root/data, a/.. leads back to data and the second .. to root, so unchecked this would
  // write root/escaped.
  EXPECT_FALSE(folder.Write("/a/../../escaped", "text"));
  EXPECT_FALSE(std::filesystem::exists(root + "/escaped"));
}

TEST_F(Files, AMissingResourceIsNamedInTheLog) {
  EXPECT_FALSE(resources::Read("Textures/Nothing.png"));
  EXPECT_EQ(logged.Count("error: Missing resource: Textures/Nothing.png"), 1);
}

TEST_F(Files, PreferencesKeepTheirTypesOverARestart) {
  {
    Preferences preferences;
    preferences.SetInt("count", 3);
    preferences.SetFloat("level", 1);
    preferences.SetString("word", "过去");
  }
  // Made only after the first has been destroyed, so it knows just what reached the disk.
  const Preferences preferences;
  EXPECT_EQ(preferences.GetInt("count"), 3);
  EXPECT_EQ(preferences.GetFloat("level"), 1);
  EXPECT_EQ(preferences.GetString("word"), "过去");
  // The float 1 is a whole number, yet it must not come back as an int.
  EXPECT_EQ(preferences.GetInt("level", -1), -1);
}

TEST_F(Files, DamagedPreferencesGiveAWarningAndTheDefaults) {
  // Among these are text cut short, a list in place of an object, and numbers too large for a
  // float and for a 32-bit int.
  for (const char* text : {"", "{\"count\": 3", "[3]", "{\"count\": 1e99}", "{\"count\": 99999999999}"}) {
    // Otherwise warnings from earlier rounds would be counted again.
    logged.lines.clear();
    folder.Write(Preferences::kFileName, text);
    EXPECT_FALSE(Preferences().HasKey("count")) << text;
    EXPECT_EQ(logged.Count("warning"), 1) << text;
  }
}

TEST(Application, OpensOnlyWebAddresses) {
  Application application;
  application.launchesBrowser = false;
  EXPECT_TRUE(application.OpenAddress("https://example.org"));
  EXPECT_FALSE(application.OpenAddress("file:///etc/passwd"));
}

}  // namespace
}  // namespace ondrevo
