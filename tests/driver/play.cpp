/*
 * Plays the steps that take more than one input: selecting a collider, getting through the
 * photographs, and leaving the title for a game. Each waits for the game to be ready before it
 * goes on, and hands back the first Outcome that fails.
 */
#include "core/game.h"
#include "driver/driver.h"
#include "driver/observations.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

bool IsHighlighted(std::string_view collider) { return std::ranges::count(observe::Highlighted(), collider) > 0; }

bool GameWaits() { return Game().gameState != State::IgnoreMe; }

bool PhotoWaits() {
  const State state = Game().gameState;
  return state == State::TakeAPhoto || state == State::TakeAPhotoReveal || state == State::DismissAPhoto;
}

// The order of the list is the order of preference, as the first name with a shown button wins.
std::optional<std::string_view> FirstShown(std::initializer_list<std::string_view> widgets) {
  const auto* found = std::ranges::find_if(widgets, observe::ShownButton);
  return found == widgets.end() ? std::nullopt : std::optional(*found);
}

/// The button that closes the book, once the book will let itself be closed.
std::optional<std::string_view> BookCloser() {
  if (!GameWaits() || QVPhotoWallManager::instance->ShouldPausePlayersControl) return std::nullopt;
  return FirstShown({"closePolaroidsAndContinueButton", "closePolaroidsButton"});
}

}  // namespace

// A collider may need one tap or two. If it was lit already, this tap is the second; if it is not
// lit afterwards, one tap was enough. When arrows have come up, the second tap is left out, as the
// choice is now among them.
Outcome Driver::Select(std::string_view collider) {
  const bool wasHighlighted = IsHighlighted(collider);
  if (Outcome first = Tap(collider); !first || wasHighlighted || !IsHighlighted(collider)) return first;
  // Some arrows come with a camera lift.
  if (observe::ShowsArrows(collider)) return Until(GameWaits, "the camera to reach the arrows");
  return Tap(collider);
}

Outcome Driver::TakePhotos() {
  constexpr int kMostConfirms = 12;
  for (int confirms = 0; confirms < kMostConfirms; ++confirms) {
    if (Outcome ready = Until([] { return PhotoWaits() || BookCloser(); }, "a photograph or the open book"); !ready)
      return ready;
    // A photograph that still waits goes before the closer, so the book is closed only when none
    // is left to confirm.
    if (const auto closer = BookCloser(); closer && !PhotoWaits()) return Press(*closer);
    Confirm();
  }
  return {"the reveal does not end"};
}

Outcome Driver::LeaveTitleBy(std::initializer_list<std::string_view> widgets) {
  const auto titleWaits = [] { return GameWaits() && observe::ShownButton("startButton"); };
  if (Outcome title = Until(titleWaits, "the title"); !title) return title;
  // The one-level demo has no choice after the start button, so the job ends here.
  if (Outcome pressed = Press("startButton"); !pressed || Game().isOneLevelDemo) return pressed;
  if (Outcome choice = Until(State::SplashWaitingToPlay); !choice) return choice;
  // If none of them is shown, the first is pressed all the same, and Press then reports it by
  // name.
  return Press(FirstShown(widgets).value_or(*widgets.begin()));
}

Outcome Driver::NewGame() {
  if (Outcome left = LeaveTitleBy({"newGameButton", "resetGameButton"}); !left) return left;
  return Until(GameWaits, "the end of the intro");
}

Outcome Driver::Continue() {
  if (Outcome left = LeaveTitleBy({"continueGameButton"}); !left) return left;
  return Until(State::InGame);
}

}  // namespace ondrevo
