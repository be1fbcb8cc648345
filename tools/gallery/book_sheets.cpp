/*
 * Calls the photo wall directly, with no player input, and takes pictures between the calls. Two
 * sheets start from the same prepared game, where the given photos alone are unlocked: one pages
 * through the spreads, the other follows photos from reveal and snap to focus, page turn and final
 * reveal. Each of their pictures depends on the calls and waits before it, so the order matters.
 * The third sheet plays nothing and lays out cached pictures straight from their textures.
 */
#include "core/game.h"
#include "engine/time/tween.h"
#include "gallery.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_finish_animation.h"
#include "photos/photo_wall_manager.h"
#include "screens/main_menu_controller.h"

namespace ondrevo {
namespace {

/// The building by day with nothing of the title before it, and the clues in the book.
void StartWithClues(Gallery& gallery) {
  gallery.World();
  while (Game().gameState != State::Splash) gallery.Run(1);
  gallery.Run(1);
  // Ends any tween still running on the main camera, so that nothing from the title goes on
  // animating it during the shots.
  tween::Cancel(*Game().mainCameraObject);
  SetState(State::InGame);
  Game().mainMenuController->splashLogoHolder->SetActive(false);
  Game().mainMenuController->startButton->SetActive(false);
  Game().ToggleRain(false);
  Game().SetTimeOfDayToDayMainMenu(true, false);
  StoryOf(StoryId::Jim).storyIndex = kJimDoneStep;
  for (const PhotoEntry& entry : PhotoCatalogue()) {
    QVPhotoManager& photo = PhotoWall().Photo(entry.name);
    // Both flags follow isGiven: a given photo counts as unlocked and revealed, any other as
    // neither. They are set before UpdatePhoto runs.
    photo.photoIsUnlocked = photo.photoHasBeenRevealed = entry.isGiven;
    photo.UpdatePhoto();
  }
}

const Sheet kSpreads("book-spreads", [](Gallery& gallery) {
  gallery.Layout(3, 640, 480);
  StartWithClues(gallery);
  PhotoWall().OpenTheBookForThePlayer();
  for (int spread = 0; spread < kSpreadCount; ++spread) {
    // Waiting before the shot covers the opening of the book on the first pass and the page turn
    // on later ones. The turn after the last spread is not photographed.
    gallery.Run(1.1F);
    gallery.ShootScreen("Spread " + std::to_string(spread));
    PhotoWall().MoveRight(false);
  }
});

const Sheet kMoments("book-moments", [](Gallery& gallery) {
  gallery.Layout(3, 800, 450);
  StartWithClues(gallery);
  QVPhotoWallManager& wall = PhotoWall();
  // Taking a picture passes no time, so the waits add up: "Flash" is 0.15 s after the snap, and
  // the first UnrevealPhoto comes 1.15 s after it.
  const auto shootAfter = [&gallery](float seconds, const std::string& label) {
    gallery.Run(seconds);
    gallery.ShootScreen(label);
  };
  wall.UnlockPhotoWithName("0-0-0");
  wall.RevealPhotoWithName("0-0-1", "0-0-0", kNone, false);
  shootAfter(1.2F, "Live view");
  wall.SnapThePhoto();
  shootAfter(0.15F, "Flash");
  gallery.Run(1);
  wall.UnrevealPhoto();
  shootAfter(0.6F, "Placeholder");
  wall.UnrevealPhoto();
  shootAfter(1.4F, "Landing");
  gallery.Run(1);
  wall.TappedOnAPhoto(wall.Photo("0-0-0").GetObject());
  shootAfter(0.6F, "Focus");
  wall.TappedOnCloseShouldIClose();
  gallery.Run(0.6F);
  wall.MoveRight(false);
  shootAfter(0.2F, "Turning");
  gallery.Run(1);
  wall.HideThePhotoBookAfterButtonPress();
  gallery.Run(1);
  wall.UnlockPhotoWithName("0-0-1");
  wall.FinalRevealPhotoWithName("0-0-1", "0-0-0", kNone, true);
  shootAfter(3.5F, "Question mark");
  gallery.Run(1.5F);
  wall.FinalSnapThePhoto();
  shootAfter(6, "After a final reveal");
  wall.HideThePhotoBookAfterButtonPress();
  gallery.Run(1);
  wall.GetObject().Add<QVPhotoFinishAnimation>().StartPhotoAnimation(PhotosOfPuzzle(StoryId::Jim), 10, 1);
  shootAfter(6, "Flurry");
});

/// Needs the target `photos`.
const Sheet kClues("book-clues", [](Gallery& gallery) {
  gallery.Layout(5, 384, 384);
  for (const PhotoEntry& entry : PhotoCatalogue()) {
    // An entry that is not cached gives null and gets no tile.
    const TextureRef picture = entry.isCached ? LoadTexture(kPhotoResourceFolder + entry.name) : nullptr;
    if (picture) gallery.Add(entry.name, picture->GetImage());
  }
});

}  // namespace
}  // namespace ondrevo
