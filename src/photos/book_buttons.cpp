/*
 * Passes taps on the photo book's buttons on to the photo wall, with a click sound for some of
 * them.
 */
#include "photos/book_buttons.h"

#include "core/game.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {

void QVPolaroidButtonPressed::Tapped() { PhotoWall().OpenTheBookForThePlayer(); }

void QVClosePolaroidsButtonPressed::Tapped() {
  QVPhotoWallManager& wall = PhotoWall();
  if (Game().gameState == State::IgnoreMe || wall.ShouldPausePlayersControl) return;
  // The wall can turn the close down, and then the tap only clicks.
  if (!wall.TappedOnCloseShouldIClose()) return PlaySound(kClickSound);
  if (Game().gameState == State::InPolaroidMenuAfterReveal) return wall.CloseTheBookAfterReveal();
  // Set before the delayed change to `InGame`, so that another tap in this state returns at the
  // top.
  SetState(State::IgnoreMe);
  Game().SetGameStateAfterDelayAndUpdateHUD(State::InGame, 0.75F, true);
  PlaySound(kClickSound);
  wall.HideThePhotoBook();
}

void QVLeftPolaroidsButtonPressed::Tapped() {
  PhotoWall().MoveLeft(false);
  PlaySound(kClickSound);
}

void QVRightPolaroidsButtonPressed::Tapped() {
  PhotoWall().MoveRight(false);
  PlaySound(kClickSound);
}

}  // namespace ondrevo
