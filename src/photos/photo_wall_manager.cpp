/*
 * Keeps the state of the open photo book and of the badge on its button. A tap on a revealed
 * photograph stores its index in `photoWithFocusIndex`, which admits one focused photograph at a
 * time, and fades the arrows. Through MayTurnPages that index also blocks page turns until
 * TappedOnCloseShouldIClose or ResetAllPhotos clears it. ReturnToTheBookState picks the menu state
 * from flags that the opening and closing of the book set, so those must be up to date before it
 * is called.
 */
#include "photos/photo_wall_manager.h"

#include <algorithm>

#include "core/game.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "photos/photo_book_manager.h"
#include "scenery/shake_object.h"

namespace ondrevo {

void QVPhotoWallManager::Created() {
  if (!Register(*this)) return;
  ParkTheBook();
  polaroidIconNewPhotoIcon->SetActive(false);
}

// By now the game manager knows its device.
void QVPhotoWallManager::Started() {
  constexpr float kDistanceOnATablet = 12;
  if (Game().isiPad) bookHolderObject->SetLocalPosition({Vec2(bookHolderObject->LocalPosition()), kDistanceOnATablet});
}

int QVPhotoWallManager::ReturnPhotoIndex(std::string_view thisName) const {
  // `photos` must not be empty where Photo uses the result, as an unknown name still gives index
  // 0.
  const auto found = std::ranges::find(photos, thisName, &QVPhotoManager::photoName);
  return found == photos.end() ? 0 : int(found - photos.begin());
}

void QVPhotoWallManager::UnlockPhotoWithName(std::string_view thisName) {
  QVPhotoManager& photo = Photo(thisName);
  // Read before the next line unlocks the photograph; after it, this would be false in all cases.
  const bool wasAPlaceholder = photo.photoHasBeenRevealed && !photo.photoIsUnlocked;
  photo.photoIsUnlocked = true;
  photo.PhotoUpdateLockedStatus(wasAPlaceholder, true);
}

void QVPhotoWallManager::TappedOnAPhoto(Object& thisPhoto) {
  // Some things in the building have "Photo" in their names too.
  auto* photo = thisPhoto.Get<QVPhotoManager>();
  if (!photo || !photo->photoHasBeenRevealed) return;
  if (photo->photoHasFocus) {
    TappedOnCloseShouldIClose();
  } else if (photoWithFocusIndex == kNone) {
    photo->photoHasFocus = true;
    photo->PhotoGetFocus(true);
    photoWithFocusIndex = ReturnPhotoIndex(photo->photoName);
    ToggleBookButtons(false);
  }
  PlaySound(kClickSound);
}

bool QVPhotoWallManager::TappedOnCloseShouldIClose() {
  if (photoWithFocusIndex == kNone) return true;
  QVPhotoManager& photo = *photos[photoWithFocusIndex];
  photo.photoHasFocus = false;
  photo.PhotoResignFocus(true);
  photoWithFocusIndex = kNone;
  ToggleBookButtons(true);
  return false;
}

void QVPhotoWallManager::ResetAllPhotos(bool animate) {
  for (QVPhotoManager* photo : photos) {
    photo->PhotoResignFocus(animate);
    photo->photoHasFocus = false;
  }
  photoWithFocusIndex = kNone;
  UpdateBookButtonsAlphaValue(1);
  photoBookManager->RefreshLeftRightArrows();
  // Set after RefreshLeftRightArrows, so this has the last word: until Jim's step reaches
  // kJimDoneStep both arrows are off.
  const bool hasSeveralSpreads = StepOf(StoryId::Jim) >= kJimDoneStep;
  bookLeftButtonObject->SetActive(hasSeveralSpreads);
  bookRightButtonObject->SetActive(hasSeveralSpreads);
}

void QVPhotoWallManager::UpdateHomePositions() { std::ranges::for_each(photos, &QVPhotoManager::UpdateHomePosition); }

void QVPhotoWallManager::ReturnToTheBookState() const {
  if (Stories().anAnimationIsPlaying || bookIsInTheProcessOfOpening || _bookWasPutAway) return;
  Game().gameState = bookWasOpenedAfterReveal ? State::InPolaroidMenuAfterReveal : State::InPolaroidMenu;
}

void QVPhotoWallManager::HideLeftAndRightButtons() {
  bookLeftButtonObject->SetActive(false);
  bookRightButtonObject->SetActive(false);
}

void QVPhotoWallManager::ToggleBookButtons(bool showButtons) {
  constexpr float kFadedAlpha = 0.1F;
  // The fade starts from the alpha the left arrow has now, which serves both, as they are painted
  // alike.
  tween::Value(GetObject(), bookLeftButton->color.a, showButtons ? 1 : kFadedAlpha, 0.25F,
               [this](float alpha) { UpdateBookButtonsAlphaValue(alpha); });
}

void QVPhotoWallManager::UpdateBookButtonsAlphaValue(float val) {
  bookLeftButton->color = bookRightButton->color = Color(1, 1, 1, val);
}

void QVPhotoWallManager::MoveLeft(bool withDelay) {
  if (MayTurnPages()) photoBookManager->PreviousPage(withDelay);
}

void QVPhotoWallManager::MoveRight(bool withDelay) {
  if (MayTurnPages()) photoBookManager->NextPage(withDelay);
}

void QVPhotoWallManager::ToggleBouncePhotoIcon(bool bounceIt) {
  if (bounceIt && !_photoIconIsBouncing) BouncePhotoIcon(++_photoIconChain);
  _photoIconIsBouncing = bounceIt;
  polaroidIconNewPhotoIcon->SetActive(bounceIt);
}

void QVPhotoWallManager::BouncePhotoIcon(int chain) {
  After(1, [this, chain] {
    // Off and on again within the second leaves two timers. The older holds chain 1 while the
    // count is 2, so it stops here and the badge keeps a single series of shakes.
    if (!_photoIconIsBouncing || chain != _photoIconChain) return;
    polaroidShakeScript->ShakeGameObject(0.2F, 0.1F, false);
    BouncePhotoIcon(chain);
  });
}

}  // namespace ondrevo
