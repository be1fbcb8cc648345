/*
 * Feeds the driver text commands and the launcher argument lists, and checks what comes back.
 * RunCommand acts on the running game and yields an Outcome, which Answer turns into one JSON
 * object; the tests parse that and read `ok` and `why`. The launch option tests start no game:
 * they only fill a LaunchOptions and look at the returned status.
 */
#include <nlohmann/json.hpp>

#include "driver/commands.h"
#include "game/game_test.h"

namespace ondrevo {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, ABadCommandFailsAndChangesNothing) {
  Launch();
  Until(State::Splash);
  const double time = driver().Time();
  for (const char* line :
       {"",          "dance",         "wait",           "wait -1",           "wait nan",
        "wait 1 2",  "until Nowhere", "move 1",         "move 1 x",          "down middle",
        "key Hyper", "pad z",         "stick left 2 0", "finger 0.5 up 1 1", "press nothing",
        "look 3 0",  "turn 6 0",      "tap Nobody",     "tap \xff",          "shot /nowhere/x.png"}) {
    // Parsing also proves that the answer is valid JSON, even for the line that holds a byte which
    // is not UTF-8.
    const auto answer = nlohmann::json::parse(Answer(driver(), RunCommand(driver(), line)));
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer.contains("why")) << line;
  }
  // Compared exactly, so a bad line that let even one frame pass before failing would be caught.
  EXPECT_EQ(driver().Time(), time);
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSameAnswers) {
  const auto play = [this] {
    // StartFrom launches again, so the second run begins with a new driver and a newly written
    // save, not where the first one stopped.
    StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
    std::string answers;
    for (const char* line : {"look 9 200", "turn 2 3", "key Left", "wheel 1", "wait 2", "press polaroidsButton",
                             "until InPolaroidMenu 5"}) {
      const Outcome outcome = RunCommand(driver(), line);
      EXPECT_EQ(outcome.why, "") << line;
      auto answer = nlohmann::json::parse(Answer(driver(), outcome));
      answer.erase("errors");
      answers += answer.dump() + "\n";
    }
    return answers;
  };
  const std::string first = play();
  EXPECT_EQ(play(), first);
}

std::optional<int> Parse(std::vector<const char*> arguments, LaunchOptions& options) {
  // The parser takes its arguments as main does, with the program's name first, so the lists in
  // the tests leave that out.
  arguments.insert(arguments.begin(), "ondrevo");
  return ParseLaunchOptions(int(arguments.size()), arguments.data(), options);
}

TEST(LaunchOptionsTest, AMistakeIsOneLineAndStatusTwo) {
  const std::vector<std::vector<const char*>> mistakes{
      {"--loud"},     {"stray"},           {"--platform", "toaster"},          {"--edition", "deluxe"},
      {"--data-dir"}, {"--sequence", "1"}, {"--developer", "--sequence", "9"}, {"--developer", "--sequence", "10"}};
  for (const auto& arguments : mistakes) {
    LaunchOptions options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Parse(arguments, options), kExitBadUsage) << arguments.back();
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << arguments.back();
  }
}

TEST(LaunchOptionsTest, ADemoKeepsItsFilesApart) {
  LaunchOptions options;
  // No value means that the launch may go on; a number is the status to exit with.
  ASSERT_EQ(Parse({"--data-dir", "saves", "--edition", "one-level-demo", "--developer", "--sequence", "end-of-demo"},
                  options),
            std::nullopt);
  EXPECT_EQ(options.EditionDataDir(), "saves/one-level-demo");
  EXPECT_EQ(options.flavour.sequence, "end-of-demo");
}

}  // namespace
}  // namespace ondrevo
