/*
 * Checks the building's geometry against the tables that describe it, and what the cameras see of
 * it. Most tests put the floors into chosen states at once, carry points from a quarter's own
 * space into the world, and measure how far apart they end up or what lies between them. The
 * fixture has already launched the game when a test body begins, so the scene can be used straight
 * away. Positions have to be read after the floors are placed, since the quarters move with them.
 */
#include "world/building/building.h"

#include <map>

#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/game_test.h"
#include "world/building/ironwork.h"
#include "world/camera_rig.h"

namespace ondrevo {
namespace {

class BuildingTest : public GameTest {
 protected:
  BuildingTest() {
    Launch();
    Wait(1);
  }

  static Vec3 InWorld(Quarter quarter, Vec3 point) { return The<Building>().FrameOf(quarter).ToWorld(point); }

  // The index in `states` is the floor's number, so {0, 3, 1, 0, 0, 0} puts floor 1 in state 3 and
  // floor 2 in state 1.
  static void PlaceFloors(const FloorStates& states) {
    for (int floor = 0; floor < kFloorCount; ++floor) Blocks().PlaceFloor(floor, states[floor]);
  }

  /// The height of the first thing that a drop falling from `from` would land on.
  static float LandingHeight(Vec3 from) {
    // Starts at the full height, so a drop that meets nothing lands at 0. From a height of 9 with
    // the nearest hit 2 below, the result is 7.
    float nearest = from.y;
    for (const Renderer* renderer : The<Building>().GetObject().GetAllBelow<Renderer>()) {
      // Renderers that are off or that only cast shadows show no surface, so a drop must not land
      // on them.
      if (!renderer->IsActiveAndEnabled() || renderer->shadows == Shadows::Only) continue;
      const Object& object = renderer->GetObject();
      const Vec3 origin = object.ToLocal(from);
      // The direction is one step down in the world, carried into the object's space. Left at that
      // length, it lets distances be compared between objects of different scales.
      const Ray ray{origin, object.ToLocal(from - kUp) - origin};
      nearest = std::min(nearest, MeshCollider(renderer->mesh).Intersect(ray).value_or(kInfinity));
    }
    return from.y - nearest;
  }
};

TEST_F(BuildingTest, EveryQuarterWearsTheDressOfTheHalfThatItStandsIn) {
  for (int state = 0; state < 4; ++state) {
    PlaceFloors({state, state, state, state, state, state});
    for (const Quarter quarter : kQuarters) {
      SCOPED_TRACE(testing::Message() << NameOf(quarter) << " in state " << state);
      // The expected era comes from where a point of the quarter really lands, not from the tables
      // under test: z above zero is the half of the past.
      const Era era = InWorld(quarter, {2, 0, 2}).z > 0 ? Era::Past : Era::Present;
      EXPECT_EQ(EraOf(quarter, state), era);
      // StatesIn is the inverse of EraOf, so the two must agree on each state.
      EXPECT_THAT(StatesIn(quarter, era), testing::Contains(state));
      for (const Era dress : kEras)
        EXPECT_EQ(The<Building>().CellOf(quarter, dress).object->ActiveSelf(), dress == era);
    }
  }
}

TEST_F(BuildingTest, TheFlightsAndThePipesMeetEndToEnd) {
  PlaceFloors({1, 1, 1, 1, 1, 0});
  const std::array stair{Quarter::Jim, Quarter::Julie, Quarter::JohnBedroom, Quarter::Kim, Quarter::RoofAccess};
  for (size_t i = 1; i < stair.size(); ++i) {
    // The head of one flight and the foot of the next are given in different quarters' spaces, so
    // both go to world space before they are compared.
    const Vec3 head = InWorld(stair[i - 1], FlightOf(stair[i - 1]).head);
    EXPECT_LT(glm::distance(head, InWorld(stair[i], FlightOf(stair[i]).foot)), 0.01F) << NameOf(stair[i]);
  }

  // Two different ways of bringing the same three quarters into line; the foot of each pipe must
  // meet the pivot of the next in both.
  for (const FloorStates& states : {FloorStates{0, 1, 2, 0, 0, 0}, FloorStates{0, 2, 3, 1, 0, 0}}) {
    PlaceFloors(states);
    const std::array pipe{Quarter::Neighbour, Quarter::JohnBedroom, Quarter::TomJessBedroom};
    for (size_t i = 1; i < pipe.size(); ++i) {
      EXPECT_LT(glm::distance(InWorld(pipe[i - 1], kDrainPipeFoot), InWorld(pipe[i], kDrainPipePivot)), 0.11F);
    }
  }
}

TEST_F(BuildingTest, OnlyTheSillsOfDennisAndJackKeepTheDripFromThePlant) {
  struct Case {
    int f1, f2, f3;
    Quarter landsOn;
  };
  // The numbers are the states of floors 1 to 3, with the others at 0. In the first four cases
  // nothing stops the drip above the Tom and Jess sill; in the last two another sill catches it
  // first.
  for (const auto& [f1, f2, f3, landsOn] : std::vector<Case>{{3, 1, 0, Quarter::TomJessBedroom},
                                                             {3, 2, 0, Quarter::TomJessBedroom},
                                                             {0, 2, 1, Quarter::TomJessBedroom},
                                                             {0, 3, 1, Quarter::TomJessBedroom},
                                                             {3, 3, 0, Quarter::Dennis},
                                                             {3, 0, 0, Quarter::Jack}}) {
    PlaceFloors({0, f1, f2, f3, 0, 0});
    // The drop starts one step below the drip spot, so that whatever hangs at the spot itself is
    // not taken for the landing place.
    EXPECT_NEAR(LandingHeight(InWorld(Quarter::VeraDiningRoom, kDripSpot) - kUp), BaseHeight(landsOn) + kSillHeight,
                0.6F)
        << f1 << f2 << f3;
  }
}

TEST_F(BuildingTest, TheTutorialsFixedViewsShowWhatIsToBeTapped) {
  const auto expectInView = [](Vec3 point, float yaw) {
    The<CameraRig>().rig->SetPosition({0, 3, 0}).SetEuler({0, yaw, 0});
    const Camera& camera = *The<CameraRig>().camera;
    const Vec3 onScreen = camera.WorldToScreen(point);
    // Clamping leaves a point unchanged just when it already lies inside the limits. On a 1280 by
    // 720 screen they keep it 100 pixels from each edge.
    EXPECT_EQ(Vec2(onScreen), glm::clamp(Vec2(onScreen), Vec2(100), Vec2(1180, 620))) << yaw;
    const Ray ray = camera.RayThrough(onScreen);
    // The ray ends at the point, so a wall behind it does not count as hiding it.
    for (const RayHit& hit : RaycastAll(ray, glm::distance(ray.origin, point)))
      EXPECT_NE(hit.GetObject().name, kWallName) << yaw;
  };
  for (const auto& [state, yaw] : {std::pair{1, 55.0F}, {0, 325.0F}}) {
    // The floor is placed before the button's position is read, because the button turns with it.
    Blocks().PlaceFloor(FloorOf(Quarter::Jim), state);
    expectInView(The<Building>().CellOf(Quarter::Jim, Era::Present).lookInButton->Position(), yaw);
  }
  for (const auto& [state, yaw] : {std::pair{1, 130.0F}, {2, -130.0F}}) {
    Blocks().PlaceFloor(FloorOf(Quarter::Leroy), state);
    expectInView(The<Building>().CellOf(Quarter::Leroy, Era::Past).doorGlass->Position(), yaw);
  }
}

TEST_F(BuildingTest, NegativeAnglesSwingADoorOutAndTipThePipeTowardsThePlant) {
  const Cell& leroys = The<Building>().CellOf(Quarter::Leroy, Era::Past);
  // First shows that the glass fills its opening while the door is shut; otherwise the test of the
  // swing below would prove little.
  EXPECT_LT(
      glm::distance(leroys.object->ToLocal(leroys.doorGlass->Position()), OpeningsOf(Quarter::Leroy).back().Center()),
      0.25F);
  leroys.door->SetLocalEuler({0, 0, -65});
  // Beyond kQuarterSize along x is outside the cell, so a door that swung inwards would fail here.
  EXPECT_GT(leroys.object->ToLocal(leroys.doorGlass->Position()).x, kQuarterSize + 0.4F);

  const Cell& bedroom = The<Building>().CellOf(Quarter::TomJessBedroom, Era::Past);
  // The mouth is fixed in the pipe's own space before the pipe is tipped. Taken afterwards, it
  // would not move with the pipe, and the tilt would go unmeasured.
  const Vec3 mouth = bedroom.drainPipe->ToLocal(bedroom.object->ToWorld(kDrainPipeMouth));
  bedroom.drainPipe->SetLocalEuler({-10, 0, 0});
  const Vec3 tipped = bedroom.object->ToLocal(bedroom.drainPipe->ToWorld(mouth));
  EXPECT_LT(glm::distance(Vec2(tipped.x, tipped.z), Vec2(kDripSpot.x, kDripSpot.z)), 0.08F);
}

TEST_F(BuildingTest, ALookInButtonIsDrawnOnlyWithinTheBuildingsOutline) {
  std::vector<Object*> buttons;
  for (QVLookInsideController* view : The<Building>().lookIns) {
    if (!view) continue;
    // Opens both views whatever the story has unlocked, so that no button is missing from the
    // round for that reason.
    view->canLookInPast = view->canLookInPresent = true;
    view->UpdateLookInButtons();
    for (Object* button : {view->pastLookInButton, view->presentLookInButton})
      if (button) buttons.push_back(button);
  }
  std::map<std::string, int> viewsShown;
  for (float yaw = 0; yaw < 360; yaw += 5) {
    The<CameraRig>().rig->SetPosition({0, 3, 0}).SetEuler({0, yaw, 0});
    // Lets the game run a frame with the new view before it is asked which buttons are drawn.
    driver().Step();
    const Camera& camera = *The<CameraRig>().camera;
    const Vec3 across = camera.GetObject().Rotation() * Vec3(1, 0, 0);
    for (const Object* button : buttons) {
      if (!button->Get<Renderer>()->IsActiveAndEnabled()) continue;
      ++viewsShown[button->name];
      const Vec3 at = button->Position();
      // Reaches three quarters of the scale to each side of the centre: a button scaled to 2 is
      // tested as 3 wide.
      const float halfWidth = button->LocalScale().x * 0.75F;
      float outlineLeft = kInfinity;
      float outlineRight = -kInfinity;
      // The outline is taken at the button's own height, between the leftmost and rightmost of the
      // building's four corners as they fall on the screen.
      for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const float x = camera.WorldToScreen(Vec3(corner.x * kQuarterSize, at.y, corner.y * kQuarterSize)).x;
        outlineLeft = std::min(outlineLeft, x);
        outlineRight = std::max(outlineRight, x);
      }
      const float left = camera.WorldToScreen(at - halfWidth * across).x;
      const float right = camera.WorldToScreen(at + halfWidth * across).x;
      EXPECT_GE(std::min(left, right), outlineLeft) << button->name << " from " << yaw;
      EXPECT_LE(std::max(left, right), outlineRight) << button->name << " from " << yaw;
    }
  }
  // Only the cells of the time that a quarter stands in are on; each of their buttons shows through most of the round.
  EXPECT_GE(viewsShown.size(), buttons.size() / 2);
  // The round has 360 / 5 = 72 views, and each name must show in at least 36. A button that never
  // shows has no entry here, which is why the size is checked first.
  for (const auto& [name, views] : viewsShown) EXPECT_GE(views, 360 / 5 / 2) << name;
}

}  // namespace
}  // namespace ondrevo
