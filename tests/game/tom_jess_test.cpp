#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "stories/afternoon/tom_jess_story.h"

namespace ondrevo {
namespace {

class TomJess : public GameTest {
 protected:
  void PlayUntil(int step) {
    Solve("tom jess", [step] { return StepOf(StoryId::TomJess) >= step; });
  }

  void PlayToTheEnd() {
    Solve("tom jess");
    EXPECT_TRUE(Stories().tomJessFinished);
    EXPECT_EQ(Game().gameState, State::InGame);
    for (const std::string name : {"10-0-0", "10-0-1", "10-1-0", "10-1-1", "10-2-0", "10-2-1", "10-3-0", "10-3-1"})
      EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
  }
};

struct Alignments {
  const char* name;
  /// Floors 1 to 3, for the drip and for the pipe.
  std::array<int, 3> drip, pipe;
};

class TomJessInEveryAlignment : public TomJess, public testing::WithParamInterface<Alignments> {
 protected:
  void Align(const std::array<int, 3>& states) {
    for (int floor = 1; floor <= 3; ++floor) Turn(floor, states[size_t(floor - 1)]);
  }
};

TEST_P(TomJessInEveryAlignment, IsPlayedFromTheAfternoonToItsFinish) {
  StartFrom(&QVGameLoadSaveDebug::CreateTomAndJessSave);
  PlayUntil(TomJessStep::Drip);
  Align(GetParam().drip);
  PlayUntil(TomJessStep::Rain);
  EXPECT_FALSE(Game().rainOn);
  // Out of line, the rain comes; back in line, the pipe is ready.
  // With the roof's neighbour at 0 or 3, the pipe's top length is out of line.
  Turn(1, FloorState(1) == 3 ? 0 : 3);
  EXPECT_TRUE(Game().rainOn);
  Align(GetParam().pipe);
  PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(, TomJessInEveryAlignment,
                         testing::Values(Alignments{"Drip310Pipe120", {3, 1, 0}, {1, 2, 0}},
                                         Alignments{"Drip320Pipe231", {3, 2, 0}, {2, 3, 1}},
                                         Alignments{"Drip021Pipe120", {0, 2, 1}, {1, 2, 0}},
                                         Alignments{"Drip031Pipe231", {0, 3, 1}, {2, 3, 1}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TomJess, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  StartFrom(&QVGameLoadSaveDebug::CreateTomAndJessSave);
  for (const int step : {TomJessStep::GoInPast, TomJessStep::Planting, TomJessStep::Drip, TomJessStep::Rain,
                         TomJessStep::GoInPresent, TomJessStep::Mended}) {
    PlayUntil(step);
    Until(State::InGame);
    Restart();
    ASSERT_EQ(StepOf(StoryId::TomJess), step);
  }
  EXPECT_FALSE(Game().rainOn);
  PlayToTheEnd();
}

}  // namespace
}  // namespace ondrevo
