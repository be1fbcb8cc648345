/*
 * Makes one move for Leroy or Dennis, and tells whether their strand is open. Each has a test for
 * whether he can move and a function that makes the move, and a draw decides only when both can.
 * They depend on each other at the balconies, where Dennis waits until Leroy stands there with his
 * boom box on.
 */
#include "driver/solutions/solutions.h"
#include "stories/morning/boom_box.h"
#include "stories/morning/leroy_dennis_story.h"

namespace ondrevo {
namespace {

using solutions::BringInto;

bool IsLeroyReady() {
  return OnHead<QVLeroyBoomBoxManager>(StoryId::Leroy)->leroyBoomBoxIsOn &&
         OnHead<QVLeroyPastBalconyStateManager>(StoryId::Leroy)->isStandingUp;
}

// On the balcony he still has a move while the box is off or he is not yet standing. Once both
// hold, the turn passes to Dennis.
bool LeroyHasAMove() {
  const int step = StepOf(StoryId::Leroy);
  return step < LeroyStep::Balcony || (step == LeroyStep::Balcony && !IsLeroyReady());
}

bool DennisHasAMove() {
  const int step = StepOf(StoryId::Dennis);
  if (step < DennisStep::Balcony) return true;
  return step == DennisStep::Balcony && StepOf(StoryId::Leroy) == LeroyStep::Balcony && IsLeroyReady();
}

void MoveLeroy(Solver& player) {
  const int step = StepOf(StoryId::Leroy);
  if (step != LeroyStep::Door) BringInto(player, Quarter::Leroy, Era::Past);
  switch (step) {
    case LeroyStep::Window:
      player.Select("Collider - 1 - Leroy - 0");
      break;
    case LeroyStep::Door:
      player.Select("Collider - 1 - Leroy - 1");
      break;
    case LeroyStep::Inside:
      player.LookIn("Look In Leroy Past");
      player.Select("Collider - 1 - Leroy - 2");
      player.Select("Path Arrow - 1 - Leroy - 2");
      break;
    default:
      // Music, from the yellow box below him, whose cable has to meet his.
      solutions::OpenYellowBox(player);
      // Adding 3 modulo 4 steps one state back without going negative: with Leroy's floor at 2 the
      // box's floor goes to 1, and at 0 it goes to 3.
      player.Turn(kPowerBoxFloor, (FloorState(kLeroysFloor) + 3) % 4);
      // Switched on before he came out, it has to be switched on again for him to hear it start.
      if (OnHead<QVLeroyBoomBoxManager>(StoryId::Leroy)->leroyBoomBoxIsOn) {
        player.Select("Collider - 1 - Leroy - 3 - boomBox");
      }
      player.Select("Collider - 1 - Leroy - 3 - boomBox");
  }
}

void MoveDennis(Solver& player) {
  const int step = StepOf(StoryId::Dennis);
  switch (step) {
    case DennisStep::Window:
      BringInto(player, Quarter::Dennis, Era::Past);
      player.Select("Collider - 2 - Dennis - 0");
      break;
    case DennisStep::Inside:
      BringInto(player, Quarter::Dennis, Era::Past);
      player.LookIn("Look In Dennis Past");
      player.Select("Collider - 2 - Dennis - Inside Past");
      player.Select("Path Arrow - 2 - Dennis - 2");
      break;
    default: {
      // Straight above Leroy's balcony, which anybody may have turned out of the past since he stood up there.
      constexpr int kLeroyInThePast[] = {1, 2};
      player.TurnToOneOf(kLeroysFloor, kLeroyInThePast);
      // Leroy's floor has to be settled first, because this state follows from it: 1 there asks
      // for 3 here, and 2 asks for 0.
      player.Turn(kDennisFloor, FloorState(kLeroysFloor) == 1 ? 3 : 0);
      player.Select("Collider - 2 - Dennis - 3");
    }
  }
}

}  // namespace

bool solutions::IsLeroyAndDennisOpen() {
  return StoryOf(StoryId::Leroy).storyIsActive && !Stories().leroyDennisFinished;
}

void solutions::LeroyAndDennis(Solver& player) {
  const bool leroy = LeroyHasAMove();
  // Solver::Open still offers this strand during the door tutorial, so Dennis has to be held back
  // here, where only Leroy may act.
  const bool dennis = DennisHasAMove() && Game().gameState != State::DoorTutorial;
  if (leroy && (!dennis || player.Choose(2) == 0)) return MoveLeroy(player);
  if (dennis) MoveDennis(player);
}

}  // namespace ondrevo
