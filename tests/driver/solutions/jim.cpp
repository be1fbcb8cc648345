/*
 * Makes one move of this strand: the story step picks the colliders to tap, and any step after
 * WindowPast first needs the quarter in the present.
 */
#include "driver/solutions/solutions.h"
#include "stories/morning/jim_story.h"

namespace ondrevo {

void solutions::Jim(Solver& player) {
  const int step = StepOf(StoryId::Jim);
  if (step > JimStep::WindowPast) BringInto(player, Quarter::Jim, Era::Present);
  switch (step) {
    case JimStep::WindowPast:
      player.Look(3, 135);
      player.Select("Collider - 0 - Jim - 2");
      break;
    case JimStep::WindowPresent:
      player.Select("Collider - 0 - Jim - 3");
      break;
    case JimStep::LookIn:
      player.LookIn("Look In Jim Present");
      player.Select("Collider - 0 - Jim - 4");
      player.Select("Path Arrow - 0 - Jim - 4");
      break;
    default:
      // Floors from kRoofFloor up to, but not including, kJimsFloor take the state that floor
      // already has, so it stays put itself.
      for (int floor = kRoofFloor; floor < kJimsFloor; ++floor) player.Turn(floor, FloorState(kJimsFloor));
      player.Select("Collider - 0 - Jim - 5");
      player.Select("Path Arrow - 0 - Jim - 5");
  }
}

}  // namespace ondrevo
