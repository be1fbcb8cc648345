/*
 * Turns floors by mouse, key, script and drag, and checks that each one comes to rest on a
 * quarter. Start loads a preset and puts floor 3 in the middle at state 0, so that Drag and the
 * arrow keys act on a known floor from a known angle. Drag keeps the button down until LetGo,
 * which lets a test do something else in between. ExpectAllSettled then waits for the snap and
 * compares every floor's angle and cells with its state.
 */
#include "controls/block_manager.h"
#include "engine/audio/audio.h"
#include "game/game_test.h"

namespace ondrevo {
namespace {

using testing::Contains;

/// The storey in the middle of the screen while the camera is at height 6.
constexpr int kFloor = 3;
constexpr Vec2 kMiddle{640, 360};
// Negative because a drag to the left raises the angle: 90 degrees is 225 pixels to the left, from
// x 640 to 415.
constexpr float kPixelsPerDegree = -2.5F;

class FloorsTest : public GameTest {
 protected:
  void Start() {
    StartFrom(&QVGameLoadSaveDebug::CreateCarrieSave);
    Turn(kFloor, 0);
    Look(6, 45);
  }
  /// Takes hold of the floor and drags it, without letting go.
  void Drag(float degrees) {
    // The pointer goes to the middle before the button is pressed, so the floor there is the one
    // taken hold of and the angle counts from that point.
    driver().Move(kMiddle);
    driver().Hold(Control::RightMouse);
    driver().Move(kMiddle + Vec2(degrees * kPixelsPerDegree, 0));
  }
  void LetGo() { driver().Release(Control::RightMouse); }

  /// Every floor stands on the quarter of its state, and shows as past just the cells that lie in the past.
  void ExpectAllSettled() {
    // Long enough for a snap or a key's turn to finish; sooner, a floor would still be between
    // quarters.
    Wait(1.5F);
    for (int floor = 0; floor < kFloorCount; ++floor) {
      SCOPED_TRACE(floor);
      const QVFloorCellControl& cells = Blocks().CellsOf(floor);
      EXPECT_NEAR(AngleBetween(Blocks().floors[floor]->Euler().y, 90.0F * float(cells.floorState)), 0, 1e-3);
      for (int i = 0; i < QVFloorCellControl::kQuarters; ++i) {
        // The past is the side of the world where z is positive. The probe point lies inside the
        // quarter: unturned about the origin it lands at z 2, in the past, and after half a turn
        // at z -2, in the present.
        const bool inThePast = cells.pastCells[i]->ToWorld({2, 0, 2}).z > 0;
        EXPECT_EQ(cells.pastCells[i]->ActiveSelf(), inThePast);
        EXPECT_EQ(cells.presentCells[i]->ActiveSelf(), !inThePast);
      }
    }
  }
};

class FloorsOnEveryDevice : public FloorsTest, public testing::WithParamInterface<const char*> {};

TEST_P(FloorsOnEveryDevice, TurnAndSnapAndTheCameraFollowsDrags) {
  PlayOn(GetParam());
  Start();
  // The index is the floor and the value its state, so all four quarters occur.
  const std::vector<int> wanted{1, 3, 2, 1, 0, 2};
  for (int floor = 0; floor < kFloorCount; ++floor) Turn(floor, wanted[floor]);
  EXPECT_EQ(observe::Floors(), wanted);
  ExpectAllSettled();
  Look(14, 300);
}

INSTANTIATE_TEST_SUITE_P(, FloorsOnEveryDevice, testing::Values("windows", "android", "switch"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(FloorsTest, ScriptedTurnsDressTheirOwnFloors) {
  Start();
  // Neither floor is the one in the middle of the screen, so dressing the cells of the floor in
  // view instead would show up here.
  Blocks().RotateFloorTrailer(*Blocks().floors[5], QVBlockManager::kClockwise, 0);
  Blocks().RotateFloorTrailer(*Blocks().floors[1], QVBlockManager::kAnticlockwise, 1);
  ExpectAllSettled();
}

TEST_F(FloorsTest, EveryKeyTurnRumblesAndASecondPressWaitsItsTurn) {
  Start();
  for (const int state : {1, 2}) {
    // Empties the list of started effects, so the crumble found below belongs to this round.
    Audio::Get().TakeStartedEffects();
    driver().Push(Control::LeftArrow);
    // Pressed while the first turn is still running, it adds no second quarter: the state goes up
    // by one a round.
    driver().Push(Control::LeftArrow);
    ExpectAllSettled();
    EXPECT_EQ(Blocks().FloorState(kFloor), state);
    EXPECT_THAT(Audio::Get().TakeStartedEffects(), Contains("DemoCrumble"));
  }
}

TEST_F(FloorsTest, ADragEndsOnTheNearestQuarterEvenIfItIsAlreadyThere) {
  // A drag that ends exactly halfway goes to the even quarter: 45 is 0.5 quarters and gives 0, 135
  // is 1.5 and gives 2, -45 gives 0. A backward quarter wraps round, so -90 is state 3.
  const std::pair<float, int> cases[] = {{44, 0}, {45, 0}, {46, 1}, {90, 1}, {135, 2}, {-90, 3}, {-45, 0}};
  Start();
  for (const auto& [degrees, state] : cases) {
    SCOPED_TRACE(degrees);
    Turn(kFloor, 0);
    Drag(degrees);
    LetGo();
    ExpectAllSettled();
    EXPECT_EQ(Blocks().FloorState(kFloor), state);
  }
}

TEST_F(FloorsTest, ADragBackToWhereItBeganRestsExactlyOnTheQuarter) {
  // Out and back in one hold leaves the angle a rounding error off the quarter, which the snap took for on it.
  Start();
  for (const int state : {0, 1, 2, 3}) {
    for (const float degrees : {61.952F, 10.325F, 100.0F, -37.5F}) {
      SCOPED_TRACE(testing::Message() << state << " " << degrees);
      Turn(kFloor, state);
      Drag(degrees);
      driver().Move(kMiddle);
      LetGo();
      Wait(1);
      // Exact on purpose, as a tolerance would hide the rounding error. 0, 90, 180 and 270 are all
      // exact as floats.
      EXPECT_EQ(Blocks().floors[kFloor]->LocalEuler().y, 90.0F * float(state));
      EXPECT_EQ(Blocks().FloorState(kFloor), state);
    }
  }
}

TEST_F(FloorsTest, ATurnKeyDuringADragOrASnapAimsAtAQuarter) {
  Start();
  Drag(20);
  // The key aims at the next quarter, 90, and not at 20 + 90 = 110; letting go afterwards must not
  // undo that.
  driver().Push(Control::LeftArrow);
  LetGo();
  ExpectAllSettled();
  EXPECT_EQ(Blocks().FloorState(kFloor), 1);

  // From state 1 this reaches 90 + 70 = 160, so the release snaps towards 180, state 2. The key
  // pressed during that snap adds one more, giving state 3.
  Drag(70);
  LetGo();
  driver().Push(Control::LeftArrow);
  ExpectAllSettled();
  EXPECT_EQ(Blocks().FloorState(kFloor), 3);
}

TEST_F(FloorsTest, AKeyOrAClickDuringADragKeepsTheFloorInHand) {
  Start();
  const std::vector<int> before = observe::Floors();
  driver().Move({640, 700});
  driver().Hold(Control::RightMouse);
  const int held = Blocks().selectedFloor;
  // selectedFloor is compared with kFloorCount - kFloor, not with the floor's index. The test
  // needs a floor other than the middle one in hand, or the checks below would prove nothing.
  ASSERT_NE(held, kFloorCount - kFloor);
  // Brings the pointer over the middle floor, where a click or key could wrongly change hands.
  driver().Move({560, 360});
  driver().Push(Control::LeftMouse);
  driver().Push(Control::RightArrow);
  EXPECT_EQ(Blocks().selectedFloor, held);
  LetGo();
  ExpectAllSettled();
  EXPECT_EQ(Blocks().FloorState(kFloor), before[kFloor]);
}

TEST_F(FloorsTest, ADragThatIsLetGoBehindTheOptionsStillSnaps) {
  Start();
  // Past 45 degrees, so the snap must go on to state 1 although the button comes up while the menu
  // is open.
  Drag(60);
  driver().Push(Control::Escape);
  Until(State::OptionsMenu);
  LetGo();
  ExpectAllSettled();
  EXPECT_EQ(Blocks().FloorState(kFloor), 1);
  EXPECT_FALSE(Game().isTriggerHeldDown);
}

TEST_F(FloorsTest, ASaveDuringADragLoadsOnAQuarter) {
  Start();
  Drag(30);
  ASSERT_TRUE(Game().SaveGameJSON());
  // Relaunching does not save, so what is loaded is the save made at 30 degrees, which is nearest
  // to state 0.
  Restart();
  ExpectAllSettled();
  EXPECT_EQ(Blocks().FloorState(kFloor), 0);
}

}  // namespace
}  // namespace ondrevo
