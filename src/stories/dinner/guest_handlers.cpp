/*
 * Decides what a tap on a dinner guest does: send the household to Vera's table, take the first
 * half of its photograph, or react. The first two set `State::IgnoreMe` before they begin, so that
 * the move or the reveal runs with the game out of play.
 */
#include "stories/dinner/guest_handlers.h"

#include <random>

namespace ondrevo {
namespace {

/// Long enough for the household to fade in at the table.
constexpr float kMoveSeconds = 3;
constexpr int kDennisNodStep = 11;

}  // namespace

// Equals `Step()` exactly when the head is at its `Seated` step. For John's father, with the head
// at 7 and his own story at 6, it gives 6 + 1 + (6 - 7) = 6.
int DinnerGuestHandler::PhotoStep() const {
  // The story read keeps its own distance from the head's steps.
  return _household.firstStep + DinnerRole::Seated + (Step() - StepOf(_household.head));
}

void DinnerGuestHandler::Tapped() {
  if (IsReacting()) return;
  if (_click != Click::Never) PlaySound(kClickSound);
  const int step = Step();
  if (_move && step == _move->step) {
    MoveToDiningRoom();
  } else if (step == PhotoStep()) {
    TakeThePhoto();
  } else {
    React();
  }
}

void DinnerGuestHandler::MoveToDiningRoom() {
  if (_move->chimes) PlaySound(kAcceptSound);
  SetState(State::IgnoreMe);
  UpdateHUD();
  Stories().anAnimationIsPlaying = true;
  After(kMoveSeconds, [] {
    SetState(State::InGame);
    UpdateHUD();
    Stories().anAnimationIsPlaying = false;
  });
  SetStep(_move->story, _move->newStep);
}

void DinnerGuestHandler::TakeThePhoto() const {
  SetState(State::IgnoreMe);
  UpdateHUD();
  PlaySound(kAcceptSound);
  RevealFirstHalf(DinnerPhoto(_household, 0), _household.head);
}

void QVDennisVeraPastTapped::Tapped() {
  if (!IsReacting() && Step() == kDennisNodStep) MaybeFart();
  ReactionHandler::Tapped();
}

void QVDennisVeraPastTapped::MaybeFart() {
  // Default-seeded, so each run of the game draws the same sequence; one value in three plays the
  // sound.
  static std::minstd_rand chance;
  if (std::uniform_int_distribution(0, 2)(chance) == 0) PlaySound("fart");
}

}  // namespace ondrevo
