/*
 * Makes one move for John or his father, chosen by their two story steps, which are read once at
 * the start. John's Window step takes precedence over everything else. After that the bar and the
 * flat are alternatives while both wait, and when neither does, the closing tap on John follows
 * two turns.
 */
#include "driver/observations.h"
#include "driver/solutions/solutions.h"
#include "stories/morning/john_story.h"

namespace ondrevo {
namespace {

using solutions::BringInto;

void AtTheBar(Solver& player) {
  BringInto(player, Quarter::Bar, Era::Present);
  if (StepOf(StoryId::JohnsFather) == FatherStep::AtBar) {
    player.Select("Collider - 5 - John Father - 1");
    return;
  }
  // Sent outside by his arrow; after a load there is none, and the second tap on him does it.
  const std::string_view father = "Collider - 5 - John Father - 2";
  player.Select(father);
  // The step is read afresh because the tap above may already have moved him on, and then no arrow
  // is tapped.
  if (StepOf(StoryId::JohnsFather) == FatherStep::HeadDown && observe::ShowsArrows(father))
    player.Select("Path Arrow - 5 - John Father - 2");
}

void InTheFlat(Solver& player) {
  switch (StepOf(StoryId::John)) {
    case JohnStep::Alone:
      BringInto(player, Quarter::John, Era::Past);
      player.LookIn("Look In John Past");
      player.Select("Collider - 6 - John Inside Past - 1");
      player.Select("Path Arrow - 6 - John Inside Present - 1");
      break;
    case JohnStep::Photograph:
      BringInto(player, Quarter::JohnBedroom, Era::Present);
      player.LookIn("Look In John Room Present");
      player.Select("Collider - 6 - John Father Photo Present - 2");
      break;
    default:
      BringInto(player, Quarter::JohnBedroom, Era::Present);
      player.LookIn("Look In John Room Present");
      player.Select("Collider - 6 - John Present - 3");
      player.Select("Path Arrow - 6 - John - 3");
  }
}

}  // namespace

void solutions::John(Solver& player) {
  const int johns = StepOf(StoryId::John);
  const int fathers = StepOf(StoryId::JohnsFather);
  if (johns == JohnStep::Window) {
    BringInto(player, Quarter::John, Era::Past);
    player.Select("Collider - 6 - John Past - 0");
    return;
  }
  const bool fatherWaits = fathers == FatherStep::AtBar || fathers == FatherStep::HeadDown;
  const bool johnWaits = johns < JohnStep::AtWindow;
  // The draw is made only when both wait: 0 goes to the bar and 1 to the flat. With one of them
  // waiting, the move is forced and uses up no random number.
  if (fatherWaits && (!johnWaits || player.Choose(2) == 0)) {
    AtTheBar(player);
  } else if (johnWaits) {
    InTheFlat(player);
  } else {
    // Both floors get the same state, and John is tapped only after the second turn.
    player.Turn(kJohnsFloor, kWindowAboveTheBar);
    player.Turn(kBarFloor, kWindowAboveTheBar);
    player.Select("Collider - 6 - John Present - 4");
  }
}

}  // namespace ondrevo
