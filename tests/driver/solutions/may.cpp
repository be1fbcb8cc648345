#include "driver/solutions/solutions.h"
#include "stories/afternoon/may_story.h"

namespace ondrevo {

void solutions::May(Solver& player) {
  switch (StepOf(StoryId::May)) {
    case MayStep::Goodbye:
      BringInto(player, Quarter::May, Era::Past);
      player.Select("Collider - 9 - May - 0");
      break;
    case MayStep::Couple:
      // A tap on her is a tap on him.
      player.Select(player.Choose(2) == 0 ? "Collider - 9 - Bastard Past - 1" : "Collider - 9 - Hussy Past - 1");
      break;
    case MayStep::Dog:
      EnterStreetCamera(player);
      player.Select("Dog House");
      break;
    case MayStep::Startled:
      BringInto(player, Quarter::May, Era::Past);
      player.LookIn("Look In May Past");
      // Her first tap shows the arrow, and while it shows it is the arrow that has to be tapped.
      player.Select("Collider - 9 - May Past - 3");
      player.Select("Path Arrow - 9 - May - 3");
      break;
    case MayStep::AtWindow:
      player.Turn(kMaysFloor, kMaySeesTheCouple);
      player.Select("Collider - 9 - May Past - 4");
      break;
    case MayStep::ThrownOut:
      player.Select("Collider - 9 - Bastard Past - 5");
      break;
    default:
      player.Turn(kPavementFloor, kBastardSeesMay);
      player.Select("Collider - 9 - Bastard Present - 6");
  }
}

}  // namespace ondrevo
