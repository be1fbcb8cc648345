/*
 * Turns strands into calls on the driver. PlayUntil alternates Settle and Move; a move waits for
 * the game to rest, draws one of the open strands and runs its function, which calls back into
 * Turn, LookIn, Select and the like. The waits step the game through Frame, which also feeds the
 * watcher. Do wraps the steps, and once the shared _outcome holds a failure it runs no more of
 * them.
 */
#include "driver/solver.h"

#include <fmt/ranges.h>

#include "controls/collider_table.h"
#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "core/save_data.h"
#include "driver/observations.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

/// Some steps hand control back for a moment before their script goes on.
constexpr double kRestSeconds = 1.5;
/// The credits roll for a long time, and a section's reveal may follow a puzzle's last scene.
constexpr double kLongestSettling = 600;
constexpr int kMostMoves = 400;

// The photo wall can hold the player's control back while the game state alone would not show it.
bool IsBusy() {
  const State state = Game().gameState;
  if (state == State::IgnoreMe || state == State::CreditsIgnoreMe) return true;
  return QVPhotoWallManager::instance->ShouldPausePlayersControl;
}

// The tutorials, the credits and the demo's end count as rest, so that Settle stops there. It
// hands states not listed here to Answer, once the game is not busy.
bool IsAtRest() {
  switch (Game().gameState) {
    case State::InGame:
    case State::LookInTutorial:
    case State::KeyTutorial:
    case State::DoorTutorial:
    case State::Credits:
    case State::DemoEnd:
      return !IsBusy();
    default:
      return false;
  }
}

}  // namespace

void Solver::Do(const std::function<Outcome()>& step) {
  if (!_outcome) return;
  const Outcome outcome = step();
  // Steps nest, as when PlayUntil runs a whole move. An inner failure has already stored its
  // reason with time and place, and must not be overwritten by the outer one.
  if (!_outcome || outcome) return;
  _outcome.why = fmt::format("{} (at {:.1f} s in {}, steps {}, floors {})", outcome.why, driver.Time(),
                             NameOf(observe::State()), observe::Steps(), observe::Floors());
}

void Solver::Mark(const std::string& label) const {
  if (watcher && _outcome) watcher(label);
}

void Solver::Frame() {
  driver.Step();
  if (driver.Time() < _nextGlance) return;
  _nextGlance = driver.Time() + 1;
  Mark("");
}

void Solver::Await(const std::function<bool()>& done, std::string_view what) {
  Do([&]() -> Outcome {
    // The condition is asked before the first frame, so one that already holds costs no game time.
    for (const double end = driver.Time() + Driver::kPatience; !done(); Frame()) {
      if (driver.Time() > end) return {fmt::format("waited in vain for {}", what)};
    }
    return {};
  });
}

void Solver::AwaitTurn() {
  Await([] { return !IsBusy(); }, "the player's turn");
}

void Solver::Until(GameState state) {
  Await([state] { return observe::State() == state; }, NameOf(state));
}

void Solver::Wait(float seconds) {
  for (const double end = driver.Time() + seconds; _outcome && driver.Time() < end;) Frame();
}

void Solver::Turn(int floor, int state) {
  AwaitTurn();
  if (observe::Floors().at(size_t(floor)) != state) Do([&] { return driver.Turn(floor, state); });
}

void Solver::TurnToOneOf(int floor, std::span<const int> states) {
  // A floor that already fits uses up no random number. The list must not be empty, as Choose
  // divides by its size.
  if (std::ranges::count(states, observe::Floors().at(size_t(floor))) > 0) return;
  Turn(floor, states[size_t(Choose(int(states.size())))]);
}

void Solver::Look(float height, float yaw) {
  AwaitTurn();
  Do([&] { return driver.Look(height, yaw); });
}

void Solver::LookIn(std::string_view button) {
  // The button's row leads to the story, the view within it and the flag for the side. Tapping is
  // skipped if that side is open already.
  const ColliderRow& row = ColliderTable().at(std::string(button));
  const auto& views = OnHead<QVLookInsideControllers>(row.story)->lookInsideControllers;
  if (views.at(size_t(row.lookIn))->IsOpen(*row.flag)) return;
  Select(button);
  AwaitTurn();
}

void Solver::Select(std::string_view collider) {
  AwaitTurn();
  // With its arrows showing, the collider has had its tap, and the arrow is what the move taps
  // next.
  if (std::ranges::count(observe::Highlighted(), collider) > 0 && observe::ShowsArrows(collider)) return;
  Do([&] { return driver.Select(collider); });
  Mark(std::string(collider));
}

void Solver::Press(std::string_view widget) {
  AwaitTurn();
  Do([&] { return driver.Press(widget); });
}

void Solver::Answer() {
  const State state = observe::State();
  // Lets a panel slide in, and keeps a press that led nowhere from being repeated every frame.
  Wait(0.6F);
  // If the state changed during the wait, this answer no longer fits; the loop in Settle comes
  // back with the new state.
  if (observe::State() != state || IsBusy()) return;
  if (state == State::Splash) {
    return Do([this] { return DataFolder::Get().Contains(kSaveFile) ? driver.Continue() : driver.NewGame(); });
  }
  if (state != State::DismissAPhoto) Mark(std::string(NameOf(state)));
  for (const char* closer :
       {"closePolaroidsAndContinueButton", "closePolaroidsButton", "closeSecurityCameraButton", "closeNewsPaperButton",
        "closeJuliesPCButton", "closeKimsPCButton", "closeOptionsButton"}) {
    if (observe::ShownButton(closer)) return Press(closer);
  }
  driver.Confirm();
}

Outcome Solver::Settle() {
  Do([this]() -> Outcome {
    const double start = driver.Time();
    // Here stirred is the last time the game was not at rest, and each such moment restarts the
    // count. If it last stirred at 10 s, the loop ends at 11.5 s.
    for (double stirred = start; _outcome && driver.Time() < stirred + kRestSeconds; Frame()) {
      if (IsAtRest()) continue;
      if (driver.Time() > start + kLongestSettling) return {"the game does not come to rest"};
      if (!IsBusy()) Answer();
      stirred = driver.Time();
    }
    return {};
  });
  return _outcome;
}

std::vector<const Strand*> Solver::Open(std::string_view strand) const {
  std::vector<const Strand*> open;
  // Settle comes to rest in these two states as well, but there is nothing to play in them, so
  // PlayOut ends here.
  if (observe::State() == State::Credits || observe::State() == State::DemoEnd) return open;
  for (const Strand& candidate : Strands()) {
    // The door tutorial allows nothing but its own tap.
    if (observe::State() == State::DoorTutorial && candidate.name != "leroy") continue;
    if ((strand.empty() || candidate.name == strand) && candidate.isOpen()) open.push_back(&candidate);
  }
  return open;
}

Outcome Solver::BeginMove(std::string_view strand) {
  if (!Settle()) return _outcome;
  Do([&]() -> Outcome {
    // Looked up only after settling, because the scenes and answers in between can open or close
    // strands.
    const std::vector<const Strand*> open = Open(strand);
    if (open.empty()) return {"there is no move to make"};
    open[size_t(Choose(int(open.size())))]->move(*this);
    return {};
  });
  return _outcome;
}

Outcome Solver::Move(std::string_view strand) { return BeginMove(strand) ? Settle() : _outcome; }

Outcome Solver::PlayUntil(const std::function<bool()>& done, std::string_view strand) {
  for (int moves = 0; Settle() && !done(); ++moves) {
    // Moves 0 to 399 are made. The next attempt fails instead, which makes Settle report failure
    // and ends the loop.
    Do([&] { return moves < kMostMoves ? Move(strand) : Outcome{"the moves lead nowhere"}; });
  }
  return _outcome;
}

Outcome Solver::PlayOut(std::string_view strand) {
  return PlayUntil([&] { return !HasMove(strand); }, strand);
}

}  // namespace ondrevo
