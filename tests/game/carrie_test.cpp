#include "engine/scene/scene.h"
#include "game/game_test.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_wall_manager.h"
#include "stories/morning/carrie_painting.h"
#include "stories/morning/carrie_story.h"

namespace ondrevo {
namespace {

class Carrie : public GameTest {
 protected:
  static QVCarrieArtWindowTapped& Painting() { return The<QVCarrieArtWindowTapped>(); }

  void PlayUntil(int step) {
    Solve("carrie", [step] { return StepOf(StoryId::Carrie) >= step; });
  }

  void PlayToTheEnd() {
    Solve("carrie");
    EXPECT_TRUE(Stories().carrieFinished);
    EXPECT_EQ(Game().gameState, State::InGame);
    for (const std::string& name : PhotosOfPuzzle(StoryId::Carrie)) {
      EXPECT_TRUE(The<QVPhotoWallManager>().Photo(name).photoIsUnlocked) << name;
      EXPECT_EQ(DataFolder::Get().Contains(name + ".png"), !FindPhotoEntry(name)->isGiven) << name;
    }
  }

  /// Drops the painting with the floors so, and says whether the wind took it across the plane.
  bool DropThePainting(int carrie, int fan, int bar) {
    Turn(kCarriesFloor, carrie);
    Turn(kFanFloor, fan);
    Turn(kBarFloor, bar);
    Select("Collider - 7 - Carrie Art Window - 3");
    Wait(Painting().fallDuration - 0.1F);
    return Painting().windowArtPresentObject->ActiveSelf();
  }
};

/// Where her floor and the bar's stand when she is first looked for (the camera finds her in either state of each), and
/// what she is played with.
struct Start {
  const char* name;
  int carrie;
  int bar;
  const char* platform;
  Device device;
};

class CarrieFromEveryStart : public Carrie, public testing::WithParamInterface<Start> {};

TEST_P(CarrieFromEveryStart, IsPlayedToTheEndOfHerPuzzle) {
  PlayOn(GetParam().platform);
  options.device = GetParam().device;
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  Turn(kCarriesFloor, GetParam().carrie);
  Turn(kBarFloor, GetParam().bar);
  PlayToTheEnd();
  EXPECT_FALSE(Painting().windowArtObject->ActiveSelf());
  EXPECT_FALSE(Painting().windowFanTapped->fanIsOn);
}

INSTANTIATE_TEST_SUITE_P(, CarrieFromEveryStart,
                         testing::Values(Start{"WindowAt1BarAt1", 1, 1, "windows", Device::Mouse},
                                         Start{"WindowAt2BarAt2", 2, 2, "switch", Device::Pad},
                                         Start{"WindowAt2BarAt1", 2, 1, "iphone", Device::Touch}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Carrie, CanBeLeftAndContinuedAtEveryStepThatSaves) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  for (int step = CarrieStep::InBar; step <= CarrieStep::Outside; ++step) {
    PlayUntil(step);
    Restart();
    ASSERT_EQ(StepOf(StoryId::Carrie), step);
  }
  EXPECT_TRUE(Painting().windowArtObject->ActiveSelf());
  EXPECT_TRUE(Painting().windowFanTapped->fanIsOn);
  PlayToTheEnd();
}

/// Unless her past window, the fan and the present bar share one face, the painting goes back to its window.
TEST_F(Carrie, GetsHerPaintingOnlyWhenTheWindowTheFanAndTheBarLineUp) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  PlayUntil(CarrieStep::Outside);
  // Neither the painting nor she outside asks for the step, so their colliders of other steps must be gone.
  Turn(kCarriesFloor, kCarrieAligned);
  Turn(kBarFloor, kBarAligned);
  EXPECT_THAT(observe::Colliders(), testing::IsSupersetOf({"Collider - 7 - Carrie Art Window - 3",
                                                           "Collider - 7 - Carrie Outside Present - 3"}));
  for (const char* gone : {"Collider - 7 - Carrie Art Window - 1", "Collider - 7 - Carrie Art Window - 2"})
    EXPECT_THAT(observe::Colliders(), testing::Not(testing::Contains(gone)));
  struct Case {
    int carrie, fan, bar;
    bool carried;
  };
  for (const Case& drop : {Case{1, 3, 1, true}, Case{2, 0, 2, true}, Case{1, 0, 2, false}}) {
    const Vec3 home = Painting().windowArtObject->LocalPosition();
    EXPECT_EQ(DropThePainting(drop.carrie, drop.fan, drop.bar), drop.carried) << drop.carrie << drop.fan << drop.bar;
    Wait(Painting().stayDuration + 2.5F);
    EXPECT_FALSE(Painting().artIsReadyForCarrie);
    EXPECT_EQ(Painting().windowArtObject->LocalPosition(), home);
  }
  EXPECT_TRUE(DropThePainting(kCarrieAligned, kFanAligned, kBarAligned));
  Wait(Painting().stayDuration + 0.5F);
  EXPECT_TRUE(Painting().artIsReadyForCarrie);
  EXPECT_TRUE(Painting().ArtAtCarriesFeetObject->ActiveSelf());
  PlayToTheEnd();
}

/// The finish begins two seconds after her last step does; no other scene may begin in between.
TEST_F(Carrie, HoldsThePlayerOffUntilHerPuzzleFinishes) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  PlayUntil(CarrieStep::Outside);
  DropThePainting(kCarrieAligned, kFanAligned, kBarAligned);
  Wait(Painting().stayDuration + 0.5F);
  Select("Collider - 7 - Carrie Outside Present - 3");
  TakePhotos();
  ASSERT_TRUE(driver().Until([] { return StepOf(StoryId::Carrie) == CarrieStep::Done; }, "her last step"));
  for (float waited = 0; waited < 1.9F; waited += 0.1F) {
    EXPECT_NE(Game().gameState, State::InGame) << waited;
    EXPECT_TRUE(The<QVPhotoWallManager>().ShouldPausePlayersControl) << waited;
    Wait(0.1F);
  }
  Until(State::IgnoreMePuzzleComplete);
  EXPECT_TRUE(Stories().carrieFinished);
}

}  // namespace
}  // namespace ondrevo
