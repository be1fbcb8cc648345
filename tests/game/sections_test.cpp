/*
 * Lets a solver play a whole section from a save until its stories are complete, then checks the
 * finished flags and that the next section has begun.
 */
#include "game/game_test.h"

namespace ondrevo {
namespace {

/// A section's puzzles, played move by move in an order that the seed chooses.
class Sections : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(Sections, TheMorningIsPlayedInAnyOrderUpToTheAfternoonsReveal) {
  // The seed must be set before the game starts. Each section runs with seeds 1, 2 and 3, so a
  // failure can be repeated by its seed.
  options.seed = GetParam();
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  Solve("", [] { return Stories().IsMorningComplete(); });
  Until(State::InGame);
  EXPECT_TRUE(Stories().leroyDennisFinished && Stories().johnFatherFinished && Stories().carrieFinished);
  EXPECT_TRUE(Game().gameSectionAfternoon);
}

TEST_P(Sections, TheAfternoonIsPlayedInAnyOrderUpToTheNightsReveal) {
  options.seed = GetParam();
  StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
  Solve("", [] { return Stories().IsAfternoonComplete(); });
  Until(State::InGame);
  EXPECT_TRUE(Stories().julieKimFinished && Stories().jackFinished && Stories().mayFinished &&
              Stories().tomJessFinished);
  EXPECT_TRUE(Game().gameSectionNight);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Sections, testing::Values(1, 2, 3));

}  // namespace
}  // namespace ondrevo
