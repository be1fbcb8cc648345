/*
 * Plays the story of Leroy and Dennis from its preset save to their meeting on the balconies, and
 * tries the devices it hangs on: boom box, cable, ladder and doors. The solver does most of the
 * playing, with taps by hand where a test needs an exact arrangement of floors. Handlers found on
 * the story heads show what a step number cannot, such as whether the music is on. Restarts check
 * which moments are saved and how the scene is put back.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "stories/morning/boom_box.h"
#include "stories/morning/leroy_dennis_story.h"
#include "stories/morning/leroy_handlers.h"

namespace ondrevo {
namespace {

class LeroyAndDennis : public GameTest {
 protected:
  void PlayUntil(int story, int step) {
    Solve("leroy", [story, step] { return StepOf(story) >= step; });
  }

  void PlayToTheEnd() {
    Solve("leroy");
    EXPECT_TRUE(Stories().leroyDennisFinished);
    EXPECT_EQ(StepOf(StoryId::Leroy), LeroyStep::Done);
    EXPECT_EQ(StepOf(StoryId::Dennis), DennisStep::Done);
    EXPECT_EQ(Game().gameState, State::InGame);
    // All six photographs are unlocked, but only three may have a picture file. The comparison
    // fails in both directions: 1-0-0 must have its png, and 1-0-1 must not.
    for (const std::string name : {"1-0-0", "1-0-1", "2-0-0", "2-0-1", "1-1-0", "1-1-1"}) {
      EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
      EXPECT_EQ(DataFolder::Get().Contains(name + ".png"), name == "1-0-0" || name == "2-0-0" || name == "1-1-0")
          << name;
    }
  }
};

/// Leroy's floor in one of the two states that bring his flat into the past. Each has one place for the ground floor
/// and one for Dennis's. Each is played on another device, as the door tutorial speaks to each.
struct Alignment {
  const char* name;
  int leroysFloor;
  const char* platform;
  Device device;
};

class LeroyAndDennisAligned : public LeroyAndDennis, public testing::WithParamInterface<Alignment> {};

TEST_P(LeroyAndDennisAligned, ArePlayedFromTheMorningToTheirMeeting) {
  PlayOn(GetParam().platform);
  options.device = GetParam().device;
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  Turn(kLeroysFloor, GetParam().leroysFloor);
  PlayToTheEnd();
  // Proves that the solver met them in the state under test. Had it turned the floor to the other
  // state, both rows could have played the same arrangement.
  EXPECT_EQ(FloorState(kLeroysFloor), GetParam().leroysFloor);
  EXPECT_TRUE(AreLeroyAndDennisAligned());
  EXPECT_TRUE(IsBoomBoxCableJoined());
  Restart();
  EXPECT_TRUE(Stories().leroyDennisFinished);
}

INSTANTIATE_TEST_SUITE_P(, LeroyAndDennisAligned,
                         testing::Values(Alignment{"LeroyAt1WithMouse", 1, "windows", Device::Mouse},
                                         Alignment{"LeroyAt2WithMouse", 2, "macos", Device::Mouse},
                                         Alignment{"LeroyAt1WithPad", 1, "switch", Device::Pad},
                                         Alignment{"LeroyAt2WithTouch", 2, "android", Device::Touch}),
                         [](const auto& info) { return info.param.name; });

TEST_F(LeroyAndDennis, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  const std::pair<int, int> saves[] = {
      {StoryId::Dennis, DennisStep::Inside},
      {StoryId::Dennis, DennisStep::Balcony},
      {StoryId::Leroy, LeroyStep::Inside},
      // The boom box must still answer here.
      {StoryId::Leroy, LeroyStep::Balcony},
  };
  // Each round goes on from the game loaded in the round before, so a loss in one load would also
  // upset the later ones. The asserts stop at the first such loss.
  for (const auto& [story, step] : saves) {
    PlayUntil(story, step);
    const int leroy = StepOf(StoryId::Leroy);
    const int dennis = StepOf(StoryId::Dennis);
    Restart();
    ASSERT_EQ(StepOf(StoryId::Leroy), leroy);
    ASSERT_EQ(StepOf(StoryId::Dennis), dennis);
  }
  PlayToTheEnd();
}

/// Leroy's floor is everybody's, and may be turned out of the past once he stands to the music.
TEST_F(LeroyAndDennis, MeetAfterLeroysFloorHasBeenTurnedAwayFromHisBalcony) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  // The steps are compared for equality, since the pause must fall before the meeting. The order
  // of the conditions matters too: the balcony script is asked only once Leroy is at that step.
  Solve("leroy", [] {
    return StepOf(StoryId::Dennis) == DennisStep::Balcony && StepOf(StoryId::Leroy) == LeroyStep::Balcony &&
           OnHead<QVLeroyPastBalconyStateManager>(StoryId::Leroy)->isStandingUp;
  });
  ASSERT_TRUE(OnHead<QVLeroyBoomBoxManager>(StoryId::Leroy)->leroyBoomBoxIsOn);
  // State 3 is neither of the two that bring his flat into the past, 1 and 2.
  Turn(kLeroysFloor, 3);
  PlayToTheEnd();
}

TEST_F(LeroyAndDennis, MeetOnlyToMusicThatComesDownTheCableAndCarriesStraightUp) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  Turn(kLeroysFloor, 2);
  PlayUntil(StoryId::Dennis, DennisStep::Balcony);
  PlayUntil(StoryId::Leroy, LeroyStep::Balcony);
  // PlayUntil also accepts later steps, so this makes sure that Dennis has not gone on to the
  // meeting while the solver was busy with Leroy.
  ASSERT_EQ(StepOf(StoryId::Dennis), DennisStep::Balcony);
  const auto& music = *OnHead<QVLeroyBoomBoxManager>(StoryId::Leroy);
  const auto& leroy = *OnHead<QVLeroyPastBalconyStateManager>(StoryId::Leroy);
  const Animator& dennis = *OnHead<QVDennisPastBalconyStateManager>(StoryId::Dennis)->dennisIdleAnimator;
  constexpr std::string_view kBoomBox = "Collider - 1 - Leroy - 3 - boomBox";
  // The solver may have left the music on and the power box shut or open. The checks below need a
  // known start: music off, box open. Tapping the boom box while it plays switches it off.
  if (music.leroyBoomBoxIsOn) Select(kBoomBox);
  if (!Game().powerBoxYellowOpened) Select("Floor 1 Power Box");

  Turn(kPowerBoxFloor, 3);
  // The same tap is tried twice with only the power box floor changed between. In state 3 no music
  // comes; in state 1 it does, and Leroy stands up.
  Select(kBoomBox);
  EXPECT_FALSE(music.leroyBoomBoxIsOn);
  Turn(kPowerBoxFloor, 1);
  Select(kBoomBox);
  EXPECT_TRUE(music.leroyBoomBoxIsOn);
  UntilStep(StoryId::Leroy, LeroyStep::Balcony);
  EXPECT_TRUE(leroy.isStandingUp);

  // The music plays on when the floors move; only Dennis's floor decides whether it reaches him.
  for (const auto& [dennisFloor, heard] : {std::pair{3, "Bored"}, {0, "Jammin"}}) {
    Turn(kDennisFloor, dennisFloor);
    EXPECT_TRUE(music.leroyBoomBoxIsOn);
    EXPECT_EQ(dennis.CurrentState(), heard) << dennisFloor;
  }
  // The loop ends with Dennis's floor in state 0, where he hears the music, and that is what lets
  // this tap lead to the meeting. With the two pairs swapped he would be left bored.
  Select("Collider - 2 - Dennis - 3");
  TakePhotos();
  EXPECT_EQ(StepOf(StoryId::Leroy), LeroyStep::Done);
  EXPECT_EQ(StepOf(StoryId::Dennis), DennisStep::Done);
}

TEST_F(LeroyAndDennis, HookLeroysLadderUpAndLetItDownAgain) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  Turn(kLeroysFloor, 3);
  const auto& ladder = *Scene::Get().Single<QVLeroyLadderTapped>().ladderObject;
  // One collider serves both ways: the first tap raises the ladder to 2.7 and the second brings it
  // back to 1.0. The wait lets each movement finish before the height is read.
  for (const float height : {2.7F, 1.0F}) {
    Select("Leroy Ladder");
    Wait(1.2F);
    EXPECT_NEAR(ladder.LocalPosition().y, height, 0.01F);
  }
}

TEST_F(LeroyAndDennis, KeepControlThroughTheDoorTutorialsLeadIn) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  Turn(kLeroysFloor, 1);
  Select("Collider - 1 - Leroy - 0");
  TakePhotos();
  // Looks every 0.02 seconds, so that even a brief return to InGame between the photograph and the
  // tutorial is caught. If the tutorial has not come after ten seconds of the driver's time, the
  // loop just ends and the check after it reports the failure.
  for (double end = driver().Time() + 10; Game().gameState != State::DoorTutorial && driver().Time() < end;) {
    Wait(0.02F);
    ASSERT_NE(Game().gameState, State::InGame) << "at " << driver().Time();
  }
  EXPECT_EQ(Game().gameState, State::DoorTutorial);
  EXPECT_EQ(StepOf(StoryId::Leroy), LeroyStep::Door);
  // Nothing was saved since the window, which is played again.
  Restart();
  EXPECT_EQ(StepOf(StoryId::Leroy), LeroyStep::Window);
  PlayToTheEnd();
}

TEST_F(LeroyAndDennis, FindDennisDoorBrokenOpenWhenContinued) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  for (const int step : {DennisStep::Inside, DennisStep::Balcony}) {
    PlayUntil(StoryId::Dennis, step);
    Restart();
    ASSERT_EQ(StepOf(StoryId::Dennis), step);
    // Looked up anew after each restart, so that the door examined belongs to the loaded game. The
    // half second lets the scene settle first.
    const auto& restored = *OnHead<QVStory2OnStart>(StoryId::Dennis);
    Wait(0.5F);
    EXPECT_LT(std::abs(AngleBetween(restored.dennisDoorObject->LocalEuler().z, QVStory2OnStart::kDoorOpenAngle)), 1)
        << step;
    EXPECT_FALSE(restored.dennisDoorGlassObject->ActiveSelf()) << step;
  }
}

TEST_F(LeroyAndDennis, HisMotherClicksOnlyWhenSheCanShakeHerHeadAgain) {
  StartFrom(&QVGameLoadSaveDebug::CreateDennisLeroySave);
  PlayUntil(StoryId::Leroy, LeroyStep::Inside);
  auto& mother = *OnHead<QVLeroyMotherInsidePastTapped>(StoryId::Leroy);
  // Taking the list empties it, so clicks from the solver's play are not counted below.
  Audio::Get().TakeStartedEffects();
  // The second tap falls inside the first one's head shake, and is not answered at all.
  mother.Tapped();
  mother.Tapped();
  // Clips asked for in a frame begin a little later, so the count has to wait. Exactly one click
  // is right: none would mean the first tap was refused, two that the second was answered.
  Wait(0.1F);
  EXPECT_EQ(std::ranges::count(Audio::Get().TakeStartedEffects(), "Button Press 1"), 1);
}

}  // namespace
}  // namespace ondrevo
