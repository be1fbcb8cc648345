#include <fmt/core.h>

#include "core/save_data.h"
#include "driver/solutions/solutions.h"
#include "engine/render/renderer.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "stories/dinner/dinner_steps.h"

namespace ondrevo {
namespace {

int HouseholdsAt(int role) {
  return int(std::ranges::count_if(kHouseholds, [role](const DinnerHousehold& household) {
    return StepOf(household.head) == household.firstStep + role;
  }));
}

std::string StrandOf(int head) {
  switch (head) {
    case StoryId::Jim:
      return "jim dinner";
    case StoryId::Leroy:
      return "leroy dinner";
    case StoryId::John:
      return "john dinner";
    default:
      return "may dinner";
  }
}

class Dinner : public GameTest {
 protected:
  /// Plays the households in the seed's order until all but one wait at the table, and the last has its invitation.
  void PlayToTheLastInvitation() {
    Solve("", [] { return HouseholdsAt(DinnerRole::Wait) == 3 && HouseholdsAt(DinnerRole::Cell) == 1; });
  }

  /// Picks up the last invitation, takes its photograph and waits for the finish to ask for a confirm.
  void PlayToTheFinish() {
    PlayToTheLastInvitation();
    const auto last = std::ranges::find_if(kHouseholds, [](const DinnerHousehold& household) {
      return StepOf(household.head) == household.firstStep + DinnerRole::Cell;
    });
    ASSERT_NE(last, kHouseholds.end());
    Solver solver(driver(), options.seed);
    ASSERT_TRUE(solver.BeginMove(StrandOf(last->head)));
    TakePhotos();
    Until(State::IgnoreMePuzzleComplete);
    EXPECT_EQ(Game().puzzleJustCompleteId, StoryId::Vera);
  }

  static bool AllAtTheirLastSteps() {
    const std::array<int, kStoryCount> last{15, 11, 11, 6, 5, 11, 12, 11, 8, 14, 17, 2};
    for (const int id : {0, 1, 2, 5, 6, 7, 9, 10, 11}) {
      if (StepOf(id) != last[size_t(id)]) return false;
    }
    return true;
  }

  static bool TableIsLaid() {
    const auto& script = *StoryOf(StoryId::Vera).storyHead->Get<QVStory11OnStart>();
    return script.veraTableFullPresent->ActiveSelf() && !script.veraTableEmptyPresent->ActiveSelf();
  }

  /// From the finish through the ending and the credits, and back to the title.
  void WatchTheEnding() {
    EXPECT_TRUE(Stories().veraFinished);
    Confirm(State::IgnoreMePuzzleComplete);
    ASSERT_TRUE(driver().Until([] { return Game().puzzleJustCompleteId == kEndingPuzzleId; }, "the ending"));
    EXPECT_TRUE(Game().haveFinishedTheGame);
    Confirm(State::IgnoreMePuzzleComplete);
    Until(State::CreditsIgnoreMe);
    Press("closeCreditsButton");
    Until(State::Splash);
  }
};

/// A seed chooses the order of the households and who leads each to the table; the device, how the card is sent.
struct Playthrough {
  const char* name;
  const char* platform;
  std::uint32_t seed;
  const char* send;
};

class DinnerInSeededOrders : public Dinner, public testing::WithParamInterface<Playthrough> {};

TEST_P(DinnerInSeededOrders, IsPlayedFromItsSaveToTheCreditsAndTheTitle) {
  PlayOn(GetParam().platform);
  options.seed = GetParam().seed;
  StartFrom(&QVGameLoadSaveDebug::CreateVeraSave);
  std::vector<std::string> cards;
  {
    Solver player(driver(), options.seed);
    player.watcher = [&](const std::string& label) {
      if (label.starts_with("Dismiss")) cards.push_back(observe::Banner());
    };
    ASSERT_TRUE(player.PlayUntil([] {
      return HouseholdsAt(DinnerRole::Table) + HouseholdsAt(DinnerRole::Move) + HouseholdsAt(DinnerRole::Seated) == 0;
    }));
  }
  ASSERT_EQ(cards.size(), 4U);
  for (size_t found = 0; found < cards.size(); ++found) {
    EXPECT_EQ(cards[found], fmt::format("Invite {} of 4 found. {} to send.", found + 1, GetParam().send));
  }
  PlayToTheFinish();
  EXPECT_TRUE(AllAtTheirLastSteps());
  EXPECT_TRUE(TableIsLaid());
  EXPECT_EQ(Game().numberOfInvitesFound, 4);
  for (const char* name : {"11-0-0", "11-0-1", "11-1-0", "11-1-1", "11-2-0", "11-2-1", "11-3-0", "11-3-1"}) {
    EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
    EXPECT_TRUE(DataFolder::Get().Contains(std::string(name) + ".png")) << name;
  }
  WatchTheEnding();
}

INSTANTIATE_TEST_SUITE_P(, DinnerInSeededOrders,
                         testing::Values(Playthrough{"WindowsMouse", "windows", 1, "CLICK"},
                                         Playthrough{"PhoneTouch", "android", 2, "TAP"},
                                         Playthrough{"ConsolePad", "switch", 7, "A"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Dinner, CanBeLeftAndContinuedAfterEveryMoveBeforeTheLast) {
  StartFrom(&QVGameLoadSaveDebug::CreateVeraSave);
  for (std::uint32_t move = 0; !(HouseholdsAt(DinnerRole::Wait) == 3 && HouseholdsAt(DinnerRole::Cell) == 1); ++move) {
    ASSERT_LT(move, 20U);
    ASSERT_TRUE(Solver(driver(), move).Move());
    const std::vector<int> steps = observe::Steps();
    Restart();
    ASSERT_EQ(observe::Steps(), steps) << "after move " << move;
  }
  PlayToTheFinish();
  WatchTheEnding();
}

/// The first household to sit down, and Vera with it, fade in only where the player can see her old table.
struct Seating {
  const char* name;
  int verasFloor;
  bool fades;
};

class DinnerSeating : public Dinner, public testing::WithParamInterface<Seating> {};

TEST_P(DinnerSeating, FadesInOnlyWhereTheOldTableIsInView) {
  StartFrom(&QVGameLoadSaveDebug::CreateVeraSave);
  Turn(1, GetParam().verasFloor);
  Solver player(driver(), 1);
  solutions::BringInto(player, Quarter::Leroy, Era::Past);
  player.LookIn("Look In Leroy Past");
  // His mother has no arrow: her tap sends them at once.
  player.Select("Collider - 1 - Leroy Mom Past - 5");
  ASSERT_TRUE(driver().Until([] { return StepOf(StoryId::Leroy) == 6; }, "the household at the table"));
  EXPECT_EQ(StepOf(StoryId::Dennis), 6);
  EXPECT_EQ(StepOf(StoryId::Vera), VeraStep::Seated);
  std::vector<QVShowObjectWithEffect*> seated = OnHead<HouseholdDinnerSteps>(StoryId::Leroy)->seated;
  seated.push_back(OnHead<QVStory11OnStart>(StoryId::Vera)->veraPastShow);
  ASSERT_EQ(seated.size(), 5U) << "both boys, both mothers and Vera";
  for (const QVShowObjectWithEffect* person : seated) {
    EXPECT_TRUE(person->objectRenderer->enabled);
    EXPECT_EQ(person->objectRenderer->material.HasKeyword("_DISSOLVEMASK_XYZ_AXIS"), GetParam().fades);
  }
}

INSTANTIATE_TEST_SUITE_P(, DinnerSeating,
                         testing::Values(Seating{"InView", 0, true}, Seating{"InViewTheOtherWay", 3, true},
                                         Seating{"TurnedAway", 1, false}, Seating{"TurnedAwayTheOtherWay", 2, false}),
                         [](const auto& info) { return info.param.name; });

/// Saving stops as the finale begins, and the finish is saved once just before the ending: a game left during the
/// finish goes back to the last invitation, and one left during the ending continues at the laid table.
TEST_F(Dinner, LeftDuringTheFinishResumesAtTheLastInvitationAndStillEnds) {
  StartFrom(&QVGameLoadSaveDebug::CreateVeraSave);
  PlayToTheFinish();
  Restart();
  EXPECT_EQ(StepOf(StoryId::Vera), VeraStep::Seated);
  EXPECT_FALSE(Stories().veraFinished);
  EXPECT_EQ(HouseholdsAt(DinnerRole::Wait), 3);
  EXPECT_EQ(HouseholdsAt(DinnerRole::Cell), 1);
  PlayToTheFinish();
  WatchTheEnding();
}

TEST_F(Dinner, FinishedAndContinuedShowsTheLaidTableAndNoSecondEnding) {
  StartFrom(&QVGameLoadSaveDebug::CreateVeraSave);
  PlayToTheFinish();
  WatchTheEnding();
  Restart();
  EXPECT_TRUE(AllAtTheirLastSteps());
  EXPECT_TRUE(Stories().veraFinished);
  EXPECT_TRUE(TableIsLaid());
  Solver player(driver(), 1);
  solutions::BringInto(player, Quarter::VeraDiningRoom, Era::Present);
  player.LookIn("Look In Vera Dining Room Present");
  player.Select("Collider - 11 - Vera Present - 2");
  ASSERT_TRUE(player.Settle());
  Wait(20);
  EXPECT_EQ(Game().gameState, State::InGame);
  EXPECT_NE(Game().puzzleJustCompleteId, kEndingPuzzleId);
}

}  // namespace
}  // namespace ondrevo
