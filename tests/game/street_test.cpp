/*
 * Runs the street's scenery on the real game and checks it through the managers' own fields: light
 * and sky, rain, walkers, the bus, a billboard and a neighbour's curtains. Tests in the street
 * fixture share a launched game and switch parts of its world by hand, then wait in game time
 * before they look. The tap test at the end starts from a saved game instead, as it needs things
 * to tap.
 */
#include "controls/block_manager.h"
#include "controls/interaction_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/precipitation.h"
#include "engine/render/renderer.h"
#include "game/game_test.h"
#include "scenery/daylight.h"
#include "scenery/rain_controller.h"
#include "scenery/sky_dome_manager.h"
#include "scenery/traffic.h"
#include "scenery/walkers.h"
#include "scenery/wall_dressing.h"
#include "world/building/building.h"

namespace ondrevo {
namespace {

class StreetTest : public GameTest {
 protected:
  // The options are read at launch, so the frame rate is set first. Ten frames a second keeps the
  // long waits below cheap.
  StreetTest() {
    options.fps = 10;
    Launch();
    Wait(2);
  }
};

TEST_F(StreetTest, TheLightFollowsTheSkyThroughTheDay) {
  auto& sky = The<QVSkyDomeManager>();
  const auto& daylight = The<Daylight>();
  // The wait of 4 outlasts the 3 passed to each change of sky, so the colours are compared once
  // they have settled.
  const auto expectMood = [this](const Daylight::Mood& mood, float cloudAlpha) {
    Wait(4);
    EXPECT_LT(glm::distance(Game().controllableLight1->color, mood.key), 0.01F);
    EXPECT_LT(glm::distance(The<Lighting>().skyAmbient, mood.skyAmbient), 0.01F);
    for (const Object* cloud : The<QVSkyDomeManager>().clouds) {
      EXPECT_EQ(cloud->Get<Renderer>()->material.GetColor().a, cloudAlpha);
    }
  };
  expectMood(daylight.night, 0);
  sky.SetToDay(3);
  expectMood(daylight.morning, 1);
  EXPECT_FALSE(daylight.nightSky.front()->enabled);
  sky.SetToAfternoon(3);
  expectMood(daylight.afternoon, 1);
  sky.SetToNight(3);
  Game().ToggleSnow(true);
  expectMood(daylight.snow, 0);
  EXPECT_TRUE(daylight.snowCover.front()->enabled);
}

// Floors 1 to 3 at 2, 3, 1 put the pipe in line and no drop falls; floor 3 at 0 breaks the line.
TEST_F(StreetTest, RainStartsWhileThePipeIsOutOfLineAndNeverFallsIndoors) {
  Game().ToggleRain(false);
  QVRainController controller;
  Blocks().PlaceFloor(1, 2);
  Blocks().PlaceFloor(2, 3);
  Blocks().PlaceFloor(3, 1);
  controller.CheckIfItShouldStartRaining();
  Wait(2);
  EXPECT_TRUE(Game().rainManager->Particles().empty());

  Blocks().PlaceFloor(3, 0);
  controller.CheckIfItShouldStartRaining();
  Wait(2);
  ASSERT_GT(Game().rainManager->Particles().size(), 100U);
  for (const Particle& drop : Game().rainManager->Particles()) {
    // The larger of the two distances decides: a drop may be close to the middle along x as long
    // as it is outside along z.
    EXPECT_GT(std::max(std::abs(drop.position.x), std::abs(drop.position.z)), kQuarterSize);
  }
}

TEST_F(StreetTest, PeopleWalkOnlyByDayAndNeverTooMany) {
  auto& walkers = The<QVNPCManager>();
  Wait(30);
  EXPECT_EQ(walkers.numberOfNPCsInPlay, 0);
  Game().isDayTime = true;
  walkers.npcFrequency = 1;
  Wait(40);
  EXPECT_EQ(walkers.numberOfNPCsInPlay, walkers.maxNPCsInPlay);
  EXPECT_EQ(std::ranges::count_if(walkers.npcPeopleObjects, &Object::ActiveSelf), walkers.maxNPCsInPlay);
  Game().isDayTime = false;
  Wait(80);
  EXPECT_EQ(walkers.numberOfNPCsInPlay, 0);
}

// The story flag is what lets the bus come. The second half checks that a bus sent away stays away
// for 60 seconds and then stops twice in the next 114.
TEST_F(StreetTest, TheBusComesOnlyForMayAndStillKeepsTimeAfterABreak) {
  auto& bus = The<QVBusManager>();
  const auto stopsWithin = [&](int seconds) {
    int stops = 0;
    bool standing = false;
    for (int second = 0; second < seconds; ++second) {
      Wait(1);
      // Exchange gives back the previous second's value, so only an arrival counts: away,
      // standing, standing, away is one stop. A bus already standing when the count begins is
      // counted too.
      const bool stood =
          std::exchange(standing, glm::distance(bus.busObject->LocalPosition(), bus.busStopPoint) < 0.01F);
      stops += standing && !stood;
    }
    return stops;
  };
  Game().isDayTime = true;
  Game().gameState = State::InGame;
  StoryOf(StoryId::May).storyIsActive = false;
  EXPECT_EQ(stopsWithin(60), 0);
  StoryOf(StoryId::May).storyIsActive = true;
  EXPECT_EQ(stopsWithin(50), 1);
  bus.ExitTheBusNow();
  EXPECT_EQ(stopsWithin(60), 0);
  EXPECT_EQ(stopsWithin(114), 2);
}

using SceneryTapTest = GameTest;

TEST_F(SceneryTapTest, TheBillboardChangesAndTheNeighboursCurtainsTwitch) {
  StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
  const auto* billboard = Scene::Get().AllActive<QVKTWBillboardTapped>().at(0);
  Select("KTW Billboard");
  EXPECT_EQ(billboard->GetObject().Get<Renderer>()->material.GetTexture(), billboard->textures.at(1));

  constexpr Quarter kFlat = Quarter::Neighbour;
  const int state = Blocks().FloorState(FloorOf(kFlat));
  const Cell& cell = The<Building>().CellOf(kFlat, EraOf(kFlat, state));
  const Opening& window = OpeningsOf(kFlat).front();
  Look(BaseHeight(kFlat), float(Bearing(kFlat, window.face, state)));
  Interactions().SingleTappedHere(Camera::Main()->WorldToScreen(cell.object->ToWorld(window.Center())));
  Wait(0.25F);
  // The twitch is caught in the middle, a quarter of a second in; by 0.55 seconds the texture must
  // be back at exactly zero.
  EXPECT_NEAR(glm::length(cell.curtains->material.GetTextureOffset("_MainTex")), 0.15F, 0.01F);
  Wait(0.3F);
  EXPECT_EQ(cell.curtains->material.GetTextureOffset("_MainTex"), Vec2(0));
}

}  // namespace
}  // namespace ondrevo
