/*
 * Plays Tom and Jess's story with the solver and stops it at chosen steps to turn floors, tap
 * things or restart the game. The story's step tells how far play has come, and the states of
 * floors 1 to 3 decide where the drip lands and whether the drain pipe is in line. Rain depends on
 * both: it starts at the rain step, once the floors are out of line. After a restart the step must
 * be the same, while the rain is worked out anew.
 */
#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "scenery/gestures.h"
#include "stories/afternoon/tom_jess_handlers.h"
#include "stories/afternoon/tom_jess_story.h"
#include "stories/afternoon/tom_jess_water.h"
#include "world/people/figure.h"

namespace ondrevo {
namespace {

class TomJess : public GameTest {
 protected:
  // The condition is "at least", so the solver also stops if one action carries the story past the
  // step. Tests that need the exact step check it themselves.
  void PlayUntil(int step) {
    Solve("tom", [step] { return StepOf(StoryId::TomJess) >= step; });
  }

  // Can be called from any step, since the solver goes on from where the story stands.
  void PlayToTheEnd() {
    Solve("tom");
    EXPECT_TRUE(Stories().tomJessFinished);
    EXPECT_FALSE(Game().rainOn);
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

// GoogleTest finds this by the argument's namespace and uses it to print the parameter by name
// rather than as raw bytes.
void PrintTo(const Alignments& alignments, std::ostream* out) { *out << alignments.name; }

class TomJessInEveryAlignment : public TomJess, public testing::WithParamInterface<Alignments> {
 protected:
  // The array starts at floor 1: {3, 1, 0} turns floor 1 to 3, floor 2 to 1 and floor 3 to 0.
  void Align(const std::array<int, 3>& states) {
    for (int floor = 1; floor <= 3; ++floor) Turn(floor, states[size_t(floor - 1)]);
  }
};

// The solver is handed a different line-up each time, first for the drip and then for the pipe,
// and has to finish the story from there.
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

// Play goes on from each restarted game to the next step, so one run covers the whole chain of
// saves. A wrong step ends the test at once, as what follows would mean nothing.
TEST_F(TomJess, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  StartFrom(&QVGameLoadSaveDebug::CreateTomAndJessSave);
  for (const int step : {TomJessStep::GoInPast, TomJessStep::Planting, TomJessStep::Drip, TomJessStep::Rain,
                         TomJessStep::GoInPresent, TomJessStep::Mended}) {
    PlayUntil(step);
    Until(State::InGame);
    Restart();
    ASSERT_EQ(StepOf(StoryId::TomJess), step);
  }
  PlayToTheEnd();
}

// Before the restart it is dry, because no floor has been turned out of line since the step began.
// Loading at that step brings the rain; loading at the later one must not.
TEST_F(TomJess, BringsTheRainBackOnlyToAGameLeftWhileTheFloorsWaitForIt) {
  StartFrom(&QVGameLoadSaveDebug::CreateTomAndJessSave);
  PlayUntil(TomJessStep::Rain);
  Until(State::InGame);
  EXPECT_FALSE(Game().rainOn);
  Restart();
  EXPECT_TRUE(Game().rainOn);
  PlayUntil(TomJessStep::GoInPresent);
  Until(State::InGame);
  Restart();
  EXPECT_FALSE(Game().rainOn);
}

// A line-up of floors 1 to 3 and the splash it should cause. The pointer to member picks one of
// the air conditioner's three splashes, and is null where the water meets no sill.
struct Sill {
  const char* name;
  std::array<int, 3> floors;
  Water QVLeakyAirconTapped::*splash;
};

void PrintTo(const Sill& sill, std::ostream* out) { *out << sill.name; }

class TomJessDrip : public TomJess, public testing::WithParamInterface<Sill> {};

TEST_P(TomJessDrip, SplashesOnTheSillThatIsInTheWay) {
  StartFrom(&QVGameLoadSaveDebug::CreateTomAndJessSave);
  PlayUntil(TomJessStep::Drip);
  Until(State::InGame);
  for (int floor = 1; floor <= 3; ++floor) Turn(floor, GetParam().floors[size_t(floor - 1)]);
  Tap("Leaky Aircon");
  Wait(0.5F);
  auto& aircon = *OnHead<QVLeakyAirconTapped>(StoryId::TomJess);
  // All three are looked at, so a second splash fails the test as well as a missing one. With a
  // null expectation none may be active.
  for (Water QVLeakyAirconTapped::*splash :
       {&QVLeakyAirconTapped::splashDennis, &QVLeakyAirconTapped::splashJack, &QVLeakyAirconTapped::splashJess})
    EXPECT_EQ((aircon.*splash).object->ActiveSelf(), splash == GetParam().splash) << GetParam().name;
  // Water falls long if it reaches Jess's sill or meets nothing at all, and short if Dennis's or
  // Jack's sill stops it. Only on Jess's sill does it move the story on.
  const float lifetime = aircon.waterAircon.systems.front()->startLifetime;
  EXPECT_EQ(lifetime, GetParam().splash == &QVLeakyAirconTapped::splashJess || !GetParam().splash ? aircon.longFall
                                                                                                  : aircon.shortFall);
  EXPECT_EQ(StepOf(StoryId::TomJess),
            GetParam().splash == &QVLeakyAirconTapped::splashJess ? TomJessStep::Growing : TomJessStep::Drip);
}

// With floor 1 at 3 and floor 3 at 2, floor 2 alone decides: at 3 Dennis's sill is hit, at 0
// Jack's, at 1 nobody's.
INSTANTIATE_TEST_SUITE_P(, TomJessDrip,
                         testing::Values(Sill{"Dennis", {3, 3, 2}, &QVLeakyAirconTapped::splashDennis},
                                         Sill{"DennisTurned", {0, 0, 2}, &QVLeakyAirconTapped::splashDennis},
                                         Sill{"Jack", {3, 0, 2}, &QVLeakyAirconTapped::splashJack},
                                         Sill{"JackTurned", {0, 1, 3}, &QVLeakyAirconTapped::splashJack},
                                         Sill{"Nobody", {3, 1, 2}, nullptr},
                                         Sill{"Jess", {0, 2, 1}, &QVLeakyAirconTapped::splashJess}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TomJess, DrainPipeWaitsForTheRainAndTheLengthsInLine) {
  StartFrom(&QVGameLoadSaveDebug::CreateTomAndJessSave);
  PlayUntil(TomJessStep::Rain);
  Until(State::InGame);
  // Returns the step after the tap has had half a second to take effect, so each call shows
  // whether the pipe gave way.
  const auto tapped = [this] {
    Tap("Collider - 10 - Tom Jess Drainpipe Past - 6");
    Wait(0.5F);
    return StepOf(StoryId::TomJess);
  };
  EXPECT_EQ(tapped(), TomJessStep::Rain) << "dry";
  // Floor 1 goes to 0 if it stands at 3 and to 3 otherwise, so it always really turns, and ends in
  // a state that no line-up of the pipe uses.
  Turn(1, FloorState(1) == 3 ? 0 : 3);
  ASSERT_TRUE(Game().rainOn);
  EXPECT_EQ(tapped(), TomJessStep::Rain) << "out of line";
  for (int floor = 1; floor <= 3; ++floor) Turn(floor, std::array{1, 2, 0}[size_t(floor - 1)]);
  const Object& pipe = *OnHead<QVDrainPipesController>(StoryId::TomJess)->drainpipeHolder;
  // A shaking pipe may pass through its rest angle at the moment of one look, so any of five looks
  // may find it moved.
  bool shook = false;
  for (int glance = 0; glance < 5; ++glance) {
    Wait(0.1F);
    shook = shook || pipe.LocalEuler() != Vec3(0);
  }
  EXPECT_TRUE(shook);
  EXPECT_EQ(tapped(), TomJessStep::Falling);
}

TEST_F(TomJess, TomShakesHisHeadAfterTheStormWithoutStoppingWhatHeDoes) {
  StartFrom(&QVGameLoadSaveDebug::CreateTomAndJessSave);
  PlayUntil(TomJessStep::GoInPresent);
  Until(State::InGame);
  Turn(3, 0);
  Select("Look In Tom Jess Bedroom Past");
  Until(State::InGame);
  const Reaction& reaction = OnHead<QVTomPastTapped>(StoryId::TomJess)->reactions.at(TomJessStep::GoInPresent);
  const Figure& tom = *reaction.shakeHeadAnimation->GetObject().Get<Figure>();
  Tap("Collider - 10 - Tom Inside Past - 8");  // The first tap outlines him.
  // Empties the list of started sounds, so that the one found below comes from the second tap.
  Audio::Get().TakeStartedEffects();
  Tap("Collider - 10 - Tom Inside Past - 8");
  // Keeps the widest turn of the neck from its rest over a second, as the shake swings both ways.
  // The animator has to stay on throughout, or he would have stopped what he was doing.
  float turned = 0;
  for (int glance = 0; glance < 10; ++glance) {
    Wait(0.1F);
    turned = std::max(turned, std::abs(AngleBetween(tom.Neck().LocalEuler().x, Figure::kNeckAtRest.x)));
  }
  EXPECT_THAT(Audio::Get().TakeStartedEffects(), testing::Contains("Button Press 1"));
  EXPECT_TRUE(tom.animator.enabled);
  EXPECT_GT(turned, 10);
  EXPECT_EQ(StepOf(StoryId::TomJess), TomJessStep::GoInPresent);
}

}  // namespace
}  // namespace ondrevo
