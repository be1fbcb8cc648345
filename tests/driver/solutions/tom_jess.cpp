/*
 * Makes one move for Tom and Jess, chosen by their story step. Most steps bring a room into the
 * right time and tap someone there, while Drip and Rain depend on how three floors stand to each
 * other and draw one of the listed alignments if they do not fit yet.
 */
#include "driver/solutions/solutions.h"
#include "stories/afternoon/tom_jess_story.h"

namespace ondrevo {
namespace {

using Alignment = std::array<int, 3>;
// Entries are the states of floors 1, 2 and 3 in that order, so {3, 1, 0} turns floor 1 to 3,
// floor 2 to 1 and floor 3 to 0.
constexpr std::array<Alignment, 4> kDrips{{{3, 1, 0}, {3, 2, 0}, {0, 2, 1}, {0, 3, 1}}};
constexpr std::array<Alignment, 2> kPipes{{{1, 2, 0}, {2, 3, 1}}};

/// The three floors under the roof, the flat's last.
void Align(Solver& player, const Alignment& alignment) {
  for (int floor = 1; floor <= 3; ++floor) player.Turn(floor, alignment[size_t(floor - 1)]);
}

/// The rain comes with the first turn that leaves the pipe out of line.
void BringTheRain(Solver& player) {
  // Each pass moves floor 2 on by one state, 3 wrapping to 0, and four passes would bring it full
  // circle. If it rains already, nothing turns.
  for (int turn = 0; turn < 4 && !Game().rainOn; ++turn) player.Turn(2, (FloorState(2) + 1) % 4);
}

}  // namespace

void solutions::TomJess(Solver& player) {
  switch (StepOf(StoryId::TomJess)) {
    case TomJessStep::Window:
      BringInto(player, Quarter::TomJessLivingRoom, Era::Present);
      player.Select("Collider - 10 - Tom Jess Window Present - 0");
      break;
    case TomJessStep::GoInPast:
      BringInto(player, Quarter::TomJessBedroom, Era::Past);
      player.Select("Collider - 10 - Tom Jess Inside Past - 2");
      break;
    case TomJessStep::Planting:
      BringInto(player, Quarter::TomJessBedroom, Era::Past);
      player.LookIn("Look In Tom Jess Bedroom Past");
      player.Select("Collider - 10 - Jess Inside Past - 3");
      break;
    case TomJessStep::Drip:
      if (!IsBedroomAlignedForDrip()) Align(player, kDrips[size_t(player.Choose(int(kDrips.size())))]);
      player.Select("Leaky Aircon");
      break;
    case TomJessStep::Rain:
      // This has to come before the alignment, since it turns floor 2 and could undo it.
      BringTheRain(player);
      if (!IsBedroomAlignedForPipe()) Align(player, kPipes[size_t(player.Choose(int(kPipes.size())))]);
      player.Select("Collider - 10 - Tom Jess Drainpipe Past - 6");
      break;
    case TomJessStep::GoInPresent:
      BringInto(player, Quarter::TomJessBedroom, Era::Present);
      player.Select("Collider - 10 - Tom Jess Inside Present - 8");
      break;
    case TomJessStep::Mended:
      BringInto(player, Quarter::TomJessBedroom, Era::Present);
      player.LookIn("Look In Tom Jess Bedroom Present");
      player.Select("Collider - 10 - Jess Inside Present - 9");
      break;
    default:
      // A scene plays by itself.
      player.Wait(1);
  }
}

}  // namespace ondrevo
