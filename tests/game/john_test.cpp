/*
 * Plays the story of John and his father in the running game, from its preset save to the finish.
 * The two advance as separate stories that meet in the last step, so progress is read through
 * StepOf for each. Some of the fixture's helpers leave the moves to the solver, while others tap
 * their way through and so leave the rest of the building as it was. The parameterized suites vary
 * floor turns, seeds, devices and refusals; the other tests restart at chosen moments to see what
 * a save brings back.
 */
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "stories/morning/john_motions.h"
#include "stories/morning/john_story.h"

namespace ondrevo {
namespace {

class John : public GameTest {
 protected:
  void SetUp() override { StartFrom(&QVGameLoadSaveDebug::CreateJohnAndFatherSave); }

  // Only the named story is looked at, and a step already passed counts as reached. The other
  // story may be anywhere when this returns, so callers that care read its step themselves.
  void PlayUntil(int story, int step) {
    Solve("john", [=] { return StepOf(story) >= step; });
  }

  /// By hand, so that his father waits at whatever step he has reached.
  void PlayJohnToHisWindow() {
    PlayUntil(StoryId::John, JohnStep::Alone);
    Turn(kJohnsFloor, 2);
    Select("Look In John Past");
    Select("Collider - 6 - John Inside Past - 1");
    Select("Path Arrow - 6 - John Inside Present - 1");
    UntilStep(StoryId::John, JohnStep::Photograph);
    // The photograph needs the bedroom in the present, which states 0 and 1 give; the 2 set above
    // serves the flat in the past. The same floor therefore has to turn between the two halves.
    Turn(kJohnsFloor, 1);
    Select("Look In John Room Present");
    Select("Collider - 6 - John Father Photo Present - 2");
    TakePhotos();
    UntilStep(StoryId::John, JohnStep::HoldsPhoto);
    Select("Look In John Room Present");
    Select("Collider - 6 - John Present - 3");
    Select("Path Arrow - 6 - John - 3");
    UntilStep(StoryId::John, JohnStep::AtWindow);
  }

  // Expects the father not yet photographed. HeadDown stops halfway, and any other step plays on
  // to Outside. The second half taps his arrow, so it needs a game that has not been loaded at
  // HeadDown.
  void PlayFatherTo(int step) {
    Turn(kBarFloor, 1);
    Select("Collider - 5 - John Father - 1");
    TakePhotos();
    UntilStep(StoryId::JohnsFather, FatherStep::HeadDown);
    if (step == FatherStep::HeadDown) return;
    Select("Collider - 5 - John Father - 2");
    Select("Path Arrow - 5 - John Father - 2");
    UntilStep(StoryId::JohnsFather, FatherStep::Outside);
  }

  void PlayToTheEnd() {
    Solve("john");
    EXPECT_TRUE(Stories().johnFatherFinished);
    EXPECT_EQ(Game().gameState, State::InGame);
    EXPECT_FALSE(Game().dontSaveRightNow);
    for (const char* name : {"5-0-0", "5-0-1", "5-1-0", "5-1-1", "5-2-0", "5-2-1", "5-3-0", "5-3-1"})
      EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
    // The last steps are saved once the player has gone on from the finish.
    Restart();
    // Both steps are read from the loaded game, so this fails if the meeting was shown but not
    // saved.
    EXPECT_EQ(StepOf(StoryId::JohnsFather), FatherStep::WithJohn);
    EXPECT_EQ(StepOf(StoryId::John), JohnStep::AtBar);
    EXPECT_TRUE(Stories().johnFatherFinished);
  }
};

/// The states in which each of the puzzle's floors is turned for its taps: his flat in the past for the window, the bar
/// in the present for his father, his bedroom in the present for the photograph.
struct Alignment {
  const char* name;
  // The flat and the bedroom are both states of kJohnsFloor, so they cannot be set together: the
  // test turns to the bedroom only after the father is outside.
  int flat;
  int bar;
  int bedroom;
  std::uint32_t seed;
  const char* platform;
  Device device;
};

class JohnInEveryAlignment : public John, public testing::WithParamInterface<Alignment> {
 protected:
  // Platform and device have to be chosen first, because John::SetUp already starts the game. The
  // seed follows in the test body, still ahead of the first solve.
  void SetUp() override {
    PlayOn(GetParam().platform);
    options.device = GetParam().device;
    John::SetUp();
  }
};

TEST_P(JohnInEveryAlignment, IsPlayedFromItsSaveToTheFinish) {
  const Alignment& alignment = GetParam();
  options.seed = alignment.seed;
  Turn(kJohnsFloor, alignment.flat);
  PlayUntil(StoryId::John, JohnStep::Alone);
  Turn(kBarFloor, alignment.bar);
  PlayUntil(StoryId::JohnsFather, FatherStep::Outside);
  Turn(kJohnsFloor, alignment.bedroom);
  PlayUntil(StoryId::John, JohnStep::AtWindow);
  PlayToTheEnd();
}

// Each of the three places is tried in both of its states, twice over. The flat and the bar also
// meet in all four pairs: 1 with 1, 2 with 2, 1 with 2, and 2 with 1.
INSTANTIATE_TEST_SUITE_P(, JohnInEveryAlignment,
                         testing::Values(Alignment{"Early", 1, 1, 0, 1, "windows", Device::Mouse},
                                         Alignment{"Late", 2, 2, 1, 2, "android", Device::Touch},
                                         Alignment{"Mixed", 1, 2, 1, 3, "switch", Device::Pad},
                                         Alignment{"Crossed", 2, 1, 0, 4, "macos", Device::Mouse}),
                         [](const auto& info) { return info.param.name; });

TEST_F(John, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  const std::pair<int, int> stops[] = {
      {StoryId::John, JohnStep::Alone},
      {StoryId::JohnsFather, FatherStep::HeadDown},
      {StoryId::John, JohnStep::Photograph},
      {StoryId::John, JohnStep::HoldsPhoto},
      {StoryId::JohnsFather, FatherStep::Outside},
      {StoryId::John, JohnStep::AtWindow},
  };
  // The stops follow the order of play, switching between the stories, and each is played on from
  // the load before it.
  for (const auto& [story, step] : stops) {
    PlayUntil(story, step);
    // What was reached is recorded instead of being taken from the table, since the solver may
    // have carried either story further than the stop asks.
    const int fathers = StepOf(StoryId::JohnsFather);
    const int johns = StepOf(StoryId::John);
    Restart();
    ASSERT_EQ(StepOf(StoryId::JohnsFather), fathers);
    ASSERT_EQ(StepOf(StoryId::John), johns);
  }
  PlayToTheEnd();
}

/// How far the boy's head rocks over the photograph in that many seconds.
float SwayOver(float seconds, const std::function<void(float)>& wait) {
  const Object& neck = *Scene::Get().Single<QVJohnSwayWhileLookingAtPhoto>().neckObject;
  float low = neck.LocalEuler().z;
  float high = low;
  // Samples every quarter of a second, so a time that is no multiple is rounded up: 0.6 seconds
  // takes three waits and covers 0.75. The first reading is taken before any wait.
  for (float waited = 0; waited < seconds; waited += 0.25F) {
    wait(0.25F);
    low = std::min(low, neck.LocalEuler().z);
    high = std::max(high, neck.LocalEuler().z);
  }
  return high - low;
}

TEST_F(John, RocksOverThePhotographUntilItIsTakenButNotAfterALoad) {
  PlayUntil(StoryId::John, JohnStep::Photograph);
  const float swing = 2 * The<QVJohnSwayWhileLookingAtPhoto>().duration;
  const float amount = The<QVJohnSwayWhileLookingAtPhoto>().swayAmount;
  const auto wait = [this](float seconds) { Wait(seconds); };
  // SwayOver measures from end to end, so swayAmount is compared with the whole swing and not with
  // half of it.
  EXPECT_NEAR(SwayOver(swing, wait), amount, 1);
  Restart();
  EXPECT_LT(SwayOver(swing, wait), 1);
}

// After a load the father's arrow stays hidden, so his own collider has to send him outside.
TEST_F(John, FatherGoesOutsideAfterALoadWithoutHisArrow) {
  PlayUntil(StoryId::JohnsFather, FatherStep::HeadDown);
  Restart();
  Turn(kBarFloor, 1);
  Select("Collider - 5 - John Father - 2");
  UntilStep(StoryId::JohnsFather, FatherStep::Outside);
}

TEST_F(John, HoldsSavingOffFromHisMoveToTheBar) {
  PlayJohnToHisWindow();
  PlayFatherTo(FatherStep::Outside);
  Turn(kJohnsFloor, kWindowAboveTheBar);
  Turn(kBarFloor, kWindowAboveTheBar);
  // The move keeps a rule of its own, which the story's gate does not share.
  EXPECT_FALSE(OnHead<QVStory5Depends>(StoryId::JohnsFather)->CanIChangeToIndex(FatherStep::WithJohn));
  Select("Collider - 6 - John Present - 4");
  // Saving must be off from the tap itself up to the reveal. A save in between would store a
  // half-made move, and the restart below would not find John back at his window.
  EXPECT_TRUE(Game().dontSaveRightNow);
  Until(State::TakeAPhotoReveal);
  EXPECT_TRUE(Game().dontSaveRightNow);
  Restart();
  EXPECT_EQ(StepOf(StoryId::John), JohnStep::AtWindow);
}

struct Refusal {
  const char* name;
  int johnsFloor;
  int barsFloor;
  // Handed to PlayFatherTo, so only HeadDown and Outside make sense here.
  int fathersStep;
  /// What story 5's own rule would answer, if anything asked it: it keeps pairs of its own.
  bool gateAgrees;
};

class JohnStaysAtHisWindow : public John, public testing::WithParamInterface<Refusal> {};

TEST_P(JohnStaysAtHisWindow, UnlessHisFatherIsOutsideBelowIt) {
  const Refusal& refusal = GetParam();
  PlayJohnToHisWindow();
  PlayFatherTo(refusal.fathersStep);
  // The floors are turned last because both helpers turn them for their own taps.
  Turn(kJohnsFloor, refusal.johnsFloor);
  Turn(kBarFloor, refusal.barsFloor);
  Tap("Collider - 6 - John Present - 4");
  Tap("Collider - 6 - John Present - 4");
  // Gives a move that should not have begun time to show itself in the step, the game state or the
  // finished flag.
  Wait(4);
  EXPECT_EQ(StepOf(StoryId::John), JohnStep::AtWindow);
  EXPECT_EQ(Game().gameState, State::InGame);
  EXPECT_FALSE(Stories().justFinishedJohnFather);
  // In the GatesPair row, floors 0 and 2, this rule says yes and John must stay all the same. That
  // shows his refusal does not come from story 5's rule.
  EXPECT_EQ(OnHead<QVStory5Depends>(StoryId::JohnsFather)->CanIChangeToIndex(FatherStep::WithJohn), refusal.gateAgrees);
}

INSTANTIATE_TEST_SUITE_P(, JohnStaysAtHisWindow,
                         testing::Values(Refusal{"GatesPair", 0, 2, FatherStep::Outside, true},
                                         Refusal{"FacingApart", 0, 1, FatherStep::Outside, false},
                                         Refusal{"BarInThePast", 1, 0, FatherStep::Outside, false},
                                         Refusal{"FatherStillInside", 1, 1, FatherStep::HeadDown, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ondrevo
