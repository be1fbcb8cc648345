/*
 * Brings four households to the table by one shared routine, with their differences kept in a
 * table. The head's step, counted from the household's first step, gives the role, and the role
 * decides which quarter to bring in and whom to select. IsAtDinner tells whether a head's step
 * falls within these roles, and Dinner makes the moves for it.
 */
#include <fmt/core.h>

#include "driver/solutions/solutions.h"
#include "stories/dinner/dinner_steps.h"

namespace ondrevo {
namespace {

/// Somebody who can send a household to the table, and the arrow that they show, if any.
struct Mover {
  // A pattern whose {} is filled with the mover's own step.
  const char* collider;
  // Null if no arrow is to be selected after the collider.
  const char* arrow;
  Quarter home;
  const char* lookIn;
  /// Their story's steps against the head's.
  int offset;
};

struct HouseholdMoves {
  DinnerHousehold household;
  std::vector<Mover> movers;
  const char* name;
  Quarter flat;
  // Used with `flat` for the last role, when the household is invited at its cell.
  const char* flatLookIn;
  /// Of the one who takes the photograph at the table.
  const char* seatedCollider;
};

const HouseholdMoves& MovesOf(int head) {
  static const HouseholdMoves kMoves[] = {
      {kJimsHousehold,
       {{"Collider - 0 - Jim Past - {}", "Path Arrow - 0 - Jim Vera Present - 9", Quarter::Jim, "Look In Jim Past", 0}},
       "Jim",
       Quarter::Jim,
       "Look In Jim Present",
       "Collider - 0 - Jim Wife Past - {}"},
      {kLeroysHousehold,
       {{"Collider - 1 - Leroy Past - {}", "Path Arrow - 1 - Leroy Vera Present - 5", Quarter::Leroy,
         "Look In Leroy Past", 0},
        {"Collider - 1 - Leroy Mom Past - {}", nullptr, Quarter::Leroy, "Look In Leroy Past", 0}},
       "Leroy",
       Quarter::Leroy,
       "Look In Leroy Present",
       "Collider - 1 - Leroy Mom Past - {}"},
      {kJohnsHousehold,
       {{"Collider - 6 - John Mother Past - {}", "Path Arrow - 6 - John Mother Vera Present - 6", Quarter::John,
         "Look In John Past", 0},
        // His arrow is his wife's.
        {"Collider - 5 - John Father Past - {}", "Path Arrow - 5 - John Father Vera Present - 5", Quarter::Bar,
         "Look In John Father Past", -1}},
       "John",
       Quarter::John,
       "Look In John Present",
       "Collider - 6 - John Mother Past - {}"},
      {kMaysHousehold,
       {{"Collider - 9 - May Past - {}", "Path Arrow - 9 - May Vera Present - 8", Quarter::May, "Look In May Past", 0},
        // Her arrow is May's.
        {"Collider - 10 - Jess Past - {}", "Path Arrow - 10 - Jess Vera Present - 11", Quarter::TomJessLivingRoom,
         "Look In Tom Jess Past", 3}},
       "May",
       Quarter::May,
       "Look In May Present",
       "Collider - 9 - May Past - {}"},
  };
  // `head` must be the head of one of the four households above, as the entry found is used
  // directly.
  return *std::ranges::find(kMoves, head, [](const HouseholdMoves& moves) { return moves.household.head; });
}

// The patterns come from the table and are known only at run time, hence fmt::runtime. "Collider -
// 9 - May Past - {}" with step 8 ends in "- 8".
std::string AtStep(const char* pattern, int step) { return fmt::format(fmt::runtime(pattern), step); }

// With a first step of 5, a head at step 7 has role 2. A head that has not come so far gets a
// negative role, which falls below the range that IsAtDinner accepts.
int RoleOf(const DinnerHousehold& household) { return StepOf(household.head) - household.firstStep; }

}  // namespace

bool solutions::IsAtDinner(int head) {
  const DinnerHousehold& household = MovesOf(head).household;
  const int role = RoleOf(household);
  return Game().gameSectionNight && StoryOf(StoryId::Vera).storyIsActive && role >= DinnerRole::Move &&
         role <= DinnerRole::Cell;
}

void solutions::Dinner(Solver& player, int head) {
  const HouseholdMoves& moves = MovesOf(head);
  const int step = StepOf(head);
  switch (RoleOf(moves.household)) {
    case DinnerRole::Move: {
      // Any mover of the household will do, so the player chooses, and different runs can take
      // different ways.
      const Mover& mover = moves.movers[size_t(player.Choose(int(moves.movers.size())))];
      BringInto(player, Quarter::VeraDiningRoom, Era::Past);
      BringInto(player, mover.home, Era::Past);
      player.LookIn(mover.lookIn);
      // The step at hand is the head's, and the offset turns it into the mover's. John's mother at
      // step 6 means step 5 for his father, and May at 8 means 11 for Jess, as the numbers in
      // their arrows show.
      player.Select(AtStep(mover.collider, step + mover.offset));
      if (mover.arrow) player.Select(mover.arrow);
      break;
    }
    case DinnerRole::Seated:
      BringInto(player, Quarter::VeraDiningRoom, Era::Past);
      player.LookIn("Look In Vera Dining Room Past");
      // The head's step is used without an offset here, even where the seated one is somebody
      // else, as with Jim's wife.
      player.Select(AtStep(moves.seatedCollider, step));
      break;
    case DinnerRole::Table:
      BringInto(player, Quarter::VeraDiningRoom, Era::Present);
      player.LookIn("Look In Vera Dining Room Present");
      player.Select(fmt::format("Invite {} Table", moves.name));
      break;
    // Takes the cell, and also any role outside the dinner, so IsAtDinner should hold before the
    // call.
    default:
      BringInto(player, moves.flat, Era::Present);
      player.LookIn(moves.flatLookIn);
      player.Select(fmt::format("Invite {} Cell", moves.name));
  }
}

}  // namespace ondrevo
