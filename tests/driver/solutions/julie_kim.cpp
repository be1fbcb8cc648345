/*
 * Makes one move for Julie or Kim, who share a strand. Both steps and the photoPosted flag are
 * read once, each move they allow is collected as a closure, and the solver's chance picks one to
 * run. A move at a computer is a whole session, from the look into the flat to the button that
 * closes the screen.
 */
#include <fmt/core.h>

#include "driver/solutions/solutions.h"
#include "stories/afternoon/computers.h"
#include "stories/afternoon/julie_kim_story.h"

namespace ondrevo {
namespace {

// The key is spliced into the button's name, so "7" gives "State 0 Keypad 7 Button" and "Submit"
// gives "State 0 Keypad Submit Button".
void Key(Solver& player, std::string_view key) { player.Select(fmt::format("State 0 Keypad {} Button", key)); }

/// Opens Kim's computer, unlocks it with the code from her phone, and posts her photograph.
void PostFromKimsComputer(Solver& player) {
  solutions::BringInto(player, Quarter::Kim, Era::Present);
  player.LookIn("Look In Kim Present");
  // The collider's name ends in Kim's step at this moment, since posting is offered at any step
  // from Fight to Roof.
  player.Select(fmt::format("Collider - 4 - Kim PC - {}", StepOf(StoryId::Kim)));
  for (const char digit : QVKimsPCController::kCode) Key(player, std::string(1, digit));
  Key(player, "Submit");
  player.Select("State 1 Facebook Icon");
  player.Select("State 2 Facebook Post Icon");
  player.Press("closeKimsPCButton");
}

/// Opens Julie's computer and her page, and leaves it.
void ReadOnJuliesComputer(Solver& player) {
  solutions::BringInto(player, Quarter::Julie, Era::Present);
  player.LookIn("Look In Julie Present");
  player.Select("Collider - 3 - Julie PC - 3");
  player.Select("State 0 Facebook Icon");
  player.Press("closeJuliesPCButton");
}

void TakeTheFamilyUp(Solver& player) {
  if (!AreKimAndRoofAligned()) {
    // Drawn once and used for both floors, so that they end in the same state, 0 or 1. Two draws
    // could leave them apart.
    const int state = player.Choose(2);
    player.Turn(kKimsRoof, state);
    player.Turn(kKimsFloor, state);
  }
  player.LookIn("Look In Kim Present");
  player.Select("Collider - 4 - Kim - 1");
  player.Select("Path Arrow - 4 - Kim - 1");
}

}  // namespace

void solutions::JulieAndKim(Solver& player) {
  const int julie = StepOf(StoryId::Julie);
  const int kim = StepOf(StoryId::Kim);
  const bool posted = Game().kimsPCController->photoPosted;
  // The closures capture by reference, which holds because the chosen one runs before this
  // function returns.
  std::vector<std::function<void()>> moves;
  if (julie == JulieStep::Playing) {
    moves.emplace_back([&] {
      BringInto(player, Quarter::Bar, Era::Past);
      player.Select(player.Choose(2) == 0 ? "Collider - 3 - Julie Past - 0" : "Collider - 4 - Kim Past - 0");
    });
  }
  if (julie == JulieStep::AfterFight) {
    moves.emplace_back([&] {
      BringInto(player, Quarter::Bar, Era::Past);
      player.Select("Collider - 3 - Julie Past - 1");
    });
  }
  if (julie == JulieStep::Home) {
    moves.emplace_back([&] {
      BringInto(player, Quarter::Julie, Era::Present);
      player.Select("Collider - 3 - Julie Whole Cell - 2");
    });
  }
  if (kim == KimStep::Fight) moves.emplace_back([&] { TakeTheFamilyUp(player); });
  // Kim may post before her photograph from the roof; Julie sees it only after.
  if (!posted && kim >= KimStep::Fight && kim <= KimStep::Roof)
    moves.emplace_back([&] { PostFromKimsComputer(player); });
  if (posted && julie == JulieStep::Computer && kim == KimStep::Roof) {
    moves.emplace_back([&] { ReadOnJuliesComputer(player); });
  }
  if (julie == JulieStep::Outside && kim == KimStep::Outside) {
    moves.emplace_back([&] {
      player.Turn(kStreetFloor, 3);
      player.Select("Collider - 4 - Kim Outside Present - 4");
      player.Select("Path Arrow - 4 - Kim Outside Present - 4");
    });
  }
  // Choose takes a remainder by the count, so an empty list must not reach it. With three moves, a
  // raw draw of 7 picks index 1.
  if (!moves.empty()) moves[size_t(player.Choose(int(moves.size())))]();
}

}  // namespace ondrevo
