#pragma once

#include <random>
#include <span>

#include "driver/driver.h"

namespace ondrevo {

class Solver;

/// One thread of play that can be followed apart from the others: a puzzle, or a household at the dinner.
struct Strand {
  std::string_view name;
  /// Whether it has a move to make now.
  bool (*isOpen)();
  /// Makes the next move, which it chooses by the state that it finds and nothing else: the game may have been
  /// continued from any save, and anybody may have turned floors or opened flats since the last move. Whatever then
  /// waits for a confirm, such as a photograph, is left to `Solver::Settle`.
  void (*move)(Solver&);
};

/// In the order of the day.
std::span<const Strand> Strands();

/// A player who knows the solutions. The seed chooses among the open strands, and among the alignments that solve a
/// step. The first thing that fails is kept, and everything after it does nothing, so moves are plain lists.
class Solver {
 public:
  Solver(Driver& driver, std::uint32_t seed) : driver(driver), _chance(seed) {}

  Driver& driver;
  /// Is told of each moment worth a picture, and called with an empty label every game second in between.
  std::function<void(const std::string& label)> watcher;

  // Stretches of play. Each ends settled.
  /// Answers whatever waits (photographs, the book, cards, menus, close-ups, the title) until the game has rested in
  /// play, or has come to a tutorial, the credits or the demo's end.
  Outcome Settle();
  /// One move in the strand of that name, or in any open one.
  Outcome Move(std::string_view strand = {});
  /// The same, but it returns as soon as the move is made, with whatever that has started still running.
  Outcome BeginMove(std::string_view strand = {});
  bool HasMove(std::string_view strand = {}) const { return !Open(strand).empty(); }
  Outcome PlayUntil(const std::function<bool()>& done, std::string_view strand = {});
  /// Until the strand, or every strand, has no move left.
  Outcome PlayOut(std::string_view strand = {});

  // What moves are made of.
  void Turn(int floor, int state);
  /// Leaves the floor alone if it is in one of these states, and otherwise turns it to any of them.
  void TurnToOneOf(int floor, std::span<const int> states);
  void Look(float height, float yaw);
  /// Opens the side of a flat that this button belongs to, unless it is open.
  void LookIn(std::string_view button);
  /// Waits for the player's turn, then taps until the collider acts or shows its arrows.
  void Select(std::string_view collider);
  void Press(std::string_view widget);
  void Wait(float seconds);
  void Until(GameState state);
  void Mark(const std::string& label) const;
  void Do(const std::function<Outcome()>& step);
  /// From 0 up to but not including `count`.
  int Choose(int count) { return int(_chance() % unsigned(count)); }

 private:
  void Frame();
  void Await(const std::function<bool()>& done, std::string_view what);
  void AwaitTurn();
  void Answer();
  std::vector<const Strand*> Open(std::string_view strand) const;

  std::mt19937 _chance;
  Outcome _outcome;
  double _nextGlance = 0;
};

}  // namespace ondrevo
