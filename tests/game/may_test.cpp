#include "driver/observations.h"
#include "driver/solutions/solutions.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "game/game_test.h"
#include "photos/photo_wall_manager.h"
#include "scenery/dissolve.h"
#include "stories/afternoon/may_story.h"
#include "stories/devices/security_cameras.h"
#include "world/building/building.h"
#include "world/devices/devices.h"

namespace ondrevo {
namespace {

class May : public GameTest {
 protected:
  void PlayUntil(int step) {
    Solve("may", [step] { return StepOf(StoryId::May) >= step; });
  }

  void PlayToTheEnd() {
    Solve("may");
    EXPECT_TRUE(Stories().mayFinished);
    EXPECT_EQ(StepOf(StoryId::May), MayStep::Done);
    EXPECT_EQ(Game().gameState, State::InGame);
    for (const std::string name : {"9-0-0", "9-0-1", "9-1-0", "9-1-1", "9-2-0", "9-2-1", "9-3-0", "9-3-1"}) {
      EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
    }
  }

  bool ShowsHerSmashedWindow() {
    const auto& script = *StoryOf(StoryId::May).storyHead->Get<QVStory9OnStart>();
    return script.mayWindowMeshFilter->mesh == script.mayWindowMesh;
  }
};

/// How the player has left her floor for the goodbye, and the pavement when the busker comes, and so whom the street
/// shows at once and whom it dissolves in. Between them, the seeds tap both Hussy and Bastard.
struct Alignment {
  const char* name;
  int goodbyeState;
  int pavementWhenBusking;
  std::uint32_t seed;
};

class MayInEveryAlignment : public May, public testing::WithParamInterface<Alignment> {};

TEST_P(MayInEveryAlignment, IsPlayedFromItsSaveToItsEnd) {
  options.seed = GetParam().seed;
  StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
  Turn(kMaysFloor, GetParam().goodbyeState);
  PlayUntil(MayStep::ThrownOut);
  UntilStep(StoryId::May, MayStep::ThrownOut);
  const int pavement = GetParam().pavementWhenBusking;
  Turn(kPavementFloor, pavement);
  Select("Collider - 9 - Bastard Past - 5");
  TakePhotos();
  ASSERT_TRUE(driver().Until([] { return StepOf(StoryId::May) == MayStep::Busking; }, "the busker"));
  const auto& script = *StoryOf(StoryId::May).storyHead->Get<QVStory9OnStart>();
  const auto dissolves = [](const QVShowObjectWithEffect& figure) {
    EXPECT_TRUE(figure.objectRenderer->enabled);
    return figure.objectRenderer->material.HasKeyword("_DISSOLVEMASK_XYZ_AXIS");
  };
  const bool herSideInView = pavement == 0 || pavement == 3;
  const bool hisSideInView = pavement == 0 || pavement == 1;
  EXPECT_EQ(dissolves(*script.mayOutsidePresentShow), herSideInView);
  EXPECT_EQ(dissolves(*script.dogOutsidePresentShow), herSideInView);
  for (const QVShowObjectWithEffect* his :
       {&*script.bastardOutsidePresentShow, &*script.bastardGuitarPt1OutsidePresentShow,
        &*script.bastardRadioOutsidePresentShow}) {
    EXPECT_EQ(dissolves(*his), hisSideInView);
  }
  PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(, MayInEveryAlignment,
                         testing::Values(Alignment{"FacingTheSeamAndBothInView", 0, 0, 1},
                                         Alignment{"FacingTheBusStopAndOnlyHimInView", 1, 1, 2},
                                         Alignment{"FacingTheSeamAndNeitherInView", 0, 2, 3},
                                         Alignment{"FacingTheBusStopAndOnlyHerInView", 1, 3, 5}),
                         [](const auto& info) { return info.param.name; });

/// A tap that would move the story on while the floor is out of line.
struct Misaligned {
  const char* name;
  int step;
  int floor;
  int state;
  const char* collider;
  const char* photo;
};

class MayOutOfLine : public May, public testing::WithParamInterface<Misaligned> {};

TEST_P(MayOutOfLine, ShakesTheirHeadUntilTheFloorIsTurned) {
  const Misaligned& tap = GetParam();
  StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
  PlayUntil(tap.step);
  UntilStep(StoryId::May, tap.step);
  Turn(tap.floor, tap.state);
  Select(tap.collider);
  Wait(3);
  EXPECT_EQ(StepOf(StoryId::May), tap.step);
  EXPECT_EQ(Game().gameState, State::InGame);
  EXPECT_FALSE(The<QVPhotoWallManager>().Photo(tap.photo).photoIsUnlocked);
  PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(, MayOutOfLine,
                         testing::Values(Misaligned{"MayAtTheWrongWindow", MayStep::AtWindow, kMaysFloor, 0,
                                                    "Collider - 9 - May Past - 4", "9-2-0"},
                                         Misaligned{"BastardOutOfHerSight", MayStep::Busking, kPavementFloor, 1,
                                                    "Collider - 9 - Bastard Present - 6", "9-3-1"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(May, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
  for (int step = MayStep::Couple; step <= MayStep::Busking; ++step) {
    PlayUntil(step);
    Restart();
    UntilStep(StoryId::May, step);
    ASSERT_EQ(StepOf(StoryId::May), step);
    EXPECT_EQ(ShowsHerSmashedWindow(), step >= MayStep::ThrownOut) << step;
  }
  PlayToTheEnd();
}

/// The bark that moves the story on keeps the player out until the next step hands the game back, so that nothing
/// opened meanwhile is left under a game that thinks it is in play.
TEST_F(May, HoldsThePlayerUntilTheBarkHasMovedTheStoryOn) {
  StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
  PlayUntil(MayStep::Dog);
  Solver player(driver(), 1);
  solutions::EnterStreetCamera(player);
  Select("Dog House");
  Wait(0.3F);
  for (const char* widget : {"closeSecurityCameraButton", "polaroidsButton", "optionsButton"}) {
    // Whichever of them is shown at all: none may be obeyed.
    static_cast<void>(driver().Press(widget));
    Wait(0.6F);
    EXPECT_EQ(StepOf(StoryId::May), MayStep::Dog);
  }
  UntilStep(StoryId::May, MayStep::Startled);
  Wait(1);
  EXPECT_EQ(Game().gameState, State::InGame);
  EXPECT_FALSE(The<QVPhotoWallManager>().IsPhotoWallBeingDisplayed);
  PlayToTheEnd();
}

/// A player who has chosen the pad in the options, and then drags with the mouse, turns the street camera the other way
/// round. Steered to either limit first, the camera refuses a drag that would turn it further, and the aim must still
/// find the dog.
TEST_F(May, TheDogIsFoundFromEitherLimitOfTheStreetCamera) {
  for (const float side : {1.0F, -1.0F}) {
    SCOPED_TRACE(side);
    StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
    PlayUntil(MayStep::Dog);
    Preferences::Get().SetInt("isPadControlSelected", 1);
    Game().isPadControlSelected = true;
    Solver player(driver(), 1);
    solutions::EnterStreetCamera(player);
    const Vec2 middle = Screen::Get().Size() / 2.0F;
    for (int stroke = 0; stroke < 6; ++stroke) {
      driver().Move(middle);
      driver().Hold(Control::LeftMouse);
      for (int step = 1; step <= 8; ++step) driver().Move(middle + Vec2(side * 50 * float(step), 0));
      driver().Release(Control::LeftMouse);
    }
    const Object& head = The<Devices>().streetCamera->swaySecurityCamera->GetObject();
    ASSERT_GT(std::abs(AngleBetween(0, head.LocalEuler().y)), 85);
    Select("Dog House");
    UntilStep(StoryId::May, MayStep::Startled);
  }
}

/// The street camera sweeps from side to side for as long as its box is open, which may be long before the dog sits
/// there. Wherever the player takes it over, it faces the street and turns to the dog.
TEST_F(May, TheStreetCameraSweepsOnlyOverTheStreetAndIsTakenOverFacingIt) {
  StartFrom(&QVGameLoadSaveDebug::CreateMaySave);
  PlayUntil(MayStep::Dog);
  Solver player(driver(), 1);
  solutions::OpenYellowBox(player);
  const Object& head = The<Devices>().streetCamera->swaySecurityCamera->GetObject();
  const auto yaw = [&head] { return std::abs(AngleBetween(0, head.LocalEuler().y)); };
  float widest = 0;
  driver().afterFrame = [&] { widest = std::max(widest, yaw()); };
  // From one side to the other and back, twice.
  Wait(9);
  driver().afterFrame = nullptr;
  EXPECT_LT(widest, 90.5F);
  EXPECT_GT(widest, 89);

  ASSERT_TRUE(driver().Until([&] { return yaw() > 85; }, "the sweep to reach a side"));
  solutions::EnterStreetCamera(player);
  Select("Dog House");
  UntilStep(StoryId::May, MayStep::Startled);
  PlayToTheEnd();
}

}  // namespace
}  // namespace ondrevo
