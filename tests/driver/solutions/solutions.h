#pragma once

#include "driver/solver.h"
#include "stories/story_actions.h"
#include "world/building/plan.h"

/// The next move of each strand. docs/walkthrough.md tells the same in words.
namespace ondrevo::solutions {

/// Turns the quarter's floor, if need be, so that it is in that time.
inline void BringInto(Solver& player, Quarter quarter, Era era) {
  player.TurnToOneOf(FloorOf(quarter), StatesIn(quarter, era));
}

// The devices. Each does whatever is still needed, key and all.
void OpenYellowBox(Solver& player);
void OpenGreenBox(Solver& player);
/// Ends in the camera's view, above the kennel.
void EnterStreetCamera(Solver& player);

void Jim(Solver& player);
/// Both boys, one move of either.
bool IsLeroyAndDennisOpen();
void LeroyAndDennis(Solver& player);
void Carrie(Solver& player);
void May(Solver& player);
void John(Solver& player);
void JulieAndKim(Solver& player);
bool JackIsOpen();
void Jack(Solver& player);
void TomJess(Solver& player);
/// A household at Vera's dinner, by its head story.
bool IsAtDinner(int head);
void Dinner(Solver& player, int head);

}  // namespace ondrevo::solutions
