// The photo wall's book: how it comes down and goes up, and what a close hands on to the stories.

#include <algorithm>
#include <utility>

#include "controls/block_manager.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/scene/collider.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "photos/photo_book_manager.h"
#include "photos/photo_wall_manager.h"
#include "screens/hud_control.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr float kOpenSeconds = 0.5F;
constexpr float kCloseSeconds = 0.25F;
// Counted from the start of the close, so the hand-over comes 0.25 seconds after the 0.25-second
// movement, when HideThePhotoBookDone has already parked the book.
constexpr float kHandOverSeconds = 0.5F;
constexpr float kLandingSeconds = 0.75F;

// The book's place before the camera.
constexpr float kParkedX = -500;
constexpr float kRaisedY = 5;
constexpr float kLoweredY = -2;

/// The camera steps back and up, to make room for the book between itself and the building.
constexpr float kCameraZ = -21;
constexpr float kLowestRigY = 4.75F;
constexpr Vec3 kCameraReachWithBook{12, 10, 35};
constexpr Vec3 kCameraReach{12, 10, 17};

// The views are of literals, so the callback in HideThePhotoBookDone can hold the text through its
// one-second wait.
std::string_view ZoomHint() {
  if (Game().isMobile) return "点击左下角以缩放";
  return IsPadSelected() ? "You can ZOOM with the Y button" : "You can ZOOM using the MOUSE WHEEL (or tap Z)";
}

/// The finish of the puzzle whose last photograph has just gone into the book, if there is one.
PuzzleFinish* TakeFinishedPuzzle() {
  // std::exchange takes the flag down as it is read. The first flag found set wins, and those
  // after it stay up for a later close.
  if (std::exchange(Stories().justFinishedJim, false)) return OnHead<PuzzleFinish>(StoryId::Jim);
  if (std::exchange(Stories().justFinishedLeroyDennis, false)) return OnHead<PuzzleFinish>(StoryId::Leroy);
  if (std::exchange(Stories().justFinishedJohnFather, false)) return OnHead<PuzzleFinish>(StoryId::JohnsFather);
  return nullptr;
}

}  // namespace

void QVPhotoWallManager::ClearTheView() {
  Interactions().ResetHighlightModelsExcept(kNone);
  Blocks().TurnOffAllLookInControllersExceptNamed();
}

// Moves the book sideways alone. LowerTheBook reads the depth back from the same object, so the
// distance that Started sets for a tablet must survive here.
void QVPhotoWallManager::ParkTheBook() {
  const Vec3 place = bookHolderObject->LocalPosition();
  bookHolderObject->SetLocalPosition({kParkedX, place.y, place.z});
}

void QVPhotoWallManager::OpenTheBookForThePlayer() {
  if (Game().gameState != State::InGame || IsPhotoWallBeingDisplayed || ShouldPausePlayersControl) return;
  shouldShowContinueButton = bookWasOpenedAfterReveal = false;
  SetState(State::IgnoreMe);
  PlaySound(kClickSound);
  ToggleBouncePhotoIcon(false);
  // Holds ReturnToTheBookState off until the timer in ShowThePhotoBook clears it, which is started
  // only when `fromButton` is true.
  bookIsInTheProcessOfOpening = true;
  ResetAllPhotos(false);
  ShowThePhotoBook(true);
}

void QVPhotoWallManager::ShowThePhotoBook(bool fromButton) {
  LowerTheBook();
  if (!fromButton) return;
  // One second is twice the book's descent, so the menu state comes after the book is down.
  After(1, [this] {
    bookIsInTheProcessOfOpening = false;
    SetState(State::InPolaroidMenu);
  });
}

void QVPhotoWallManager::LowerTheBook() {
  constexpr float kMostRoll = 4;
  IsPhotoWallBeingDisplayed = true;
  _bookWasPutAway = false;
  mainCameraCollider->size = kCameraReachWithBook;
  ClearTheView();

  Object& book = *bookHolderObject;
  book.SetLocalPosition({0, kRaisedY, book.LocalPosition().z});
  tween::RotateLocal(book, {0, 180, random::Float(-kMostRoll, kMostRoll)}, kOpenSeconds).With(Ease::OutSine);
  tween::MoveLocalY(book, kLoweredY, kOpenSeconds).With(Ease::OutSine);

  // Noted before the tweens below move anything, since HideThePhotoBook flies back to these two
  // places. A second run before the close would note the raised camera instead.
  const Vec3 rig = _mainCameraHolderPositionToRemember = mainCameraHolderObject->LocalPosition();
  const Vec3 camera = _mainCameraPositionToRemember = mainCameraObject->LocalPosition();
  // After a nudge the rig returns to its height from before it, but not below 1. From 0.4 it is
  // nudged to 3, lifted to 4.75 for the book and set down at 1; from 2.5 it comes back to 2.5.
  if (std::exchange(_didWeNudgeTheCamera, false))
    _mainCameraHolderPositionToRemember.y = std::max(_cameraYBeforeNudge, 1.F);
  tween::MoveLocal(*mainCameraHolderObject, {rig.x, std::max(rig.y, kLowestRigY), rig.z}, kOpenSeconds)
      .With(Ease::OutSine);
  tween::MoveLocal(*mainCameraObject, {camera.x, camera.y, kCameraZ}, kOpenSeconds).With(Ease::OutSine);
}

void QVPhotoWallManager::ShowThePhotoBookAndAddThesePhotos(QVPhotoManager& photoManager1,
                                                           QVPhotoManager* photoManager2) {
  // Control stays paused until PlayerHasControlAfterDelay, through the descent, the page turns and
  // the landing, so MayTurnPages refuses the player's turns while the timed ones run.
  ShouldPausePlayersControl = bookWasOpenedAfterReveal = shouldShowContinueButton = true;
  ResetAllPhotos(false);
  LowerTheBook();
  const float landing = TurnToSpread(photoManager1.photoBookPageIndex);
  for (QVPhotoManager* photo : {&photoManager1, _reveal.onlyFirstLands ? nullptr : photoManager2}) {
    if (!photo) continue;
    // Hidden while the pages turn; the landing timer switches it on again. Both of a pair get the
    // same delay and so land together.
    photo->photoObject->SetActive(false);
    AnimteThisPhotoBackToPageAfterDelay(*photo->photoObject, landing);
  }
  PlayerHasControlAfterDelay(landing + kLandingSeconds);
}

// Gives each turn its own timer, spaced by the page animation and a rest. With a page animation of
// 1 second, two turns start at 0.5 and 1.75, and the result is 3. If the book is already at the
// spread, the result is the 0.5 seconds of the descent.
float QVPhotoWallManager::TurnToSpread(int spread) {
  constexpr float kRestBetweenTurns = 0.25F;
  const int turns = spread - photoBookManager->currentPage;
  float delay = kOpenSeconds;
  for (int i = 0; i < std::abs(turns); ++i) {
    After(delay,
          [this, turns] { turns > 0 ? photoBookManager->NextPage(false) : photoBookManager->PreviousPage(false); });
    delay += photoBookManager->pageAnimationDuration + kRestBetweenTurns;
  }
  return delay;
}

void QVPhotoWallManager::AnimteThisPhotoBackToPageAfterDelay(Object& thisPhoto, float delay) {
  // The resting pose is read when the timer fires, so it must be in place by then. The photograph
  // jumps off it, three times as wide and high and tilted by 40 to either side, and tweens back.
  // It is held by reference and has to outlive the delay.
  After(delay, [&thisPhoto] {
    const Vec3 position = thisPhoto.LocalPosition();
    const Vec3 euler = thisPhoto.LocalEuler();
    const Vec3 scale = thisPhoto.LocalScale();
    thisPhoto.SetLocalPosition(position + Vec3(0, 1, -20)).SetLocalEuler(euler + Vec3(0, 0, random::Coin() ? 40 : -40));
    thisPhoto.SetLocalScale(scale * Vec3(3, 3, 1)).SetActive(true);
    tween::MoveLocal(thisPhoto, position, kLandingSeconds).With(Ease::OutSine);
    tween::RotateLocal(thisPhoto, euler, kLandingSeconds).With(Ease::OutSine);
    tween::Scale(thisPhoto, scale, kLandingSeconds).With(Ease::OutSine);
    PlaySound(kPhotoLandsSound);
  });
}

void QVPhotoWallManager::PlayerHasControlAfterDelay(float delay) {
  After(delay, [this] {
    ShouldPausePlayersControl = false;
    SetState(State::InPolaroidMenuAfterReveal);
    if (!std::exchange(Game().needToShowLeftStickTutorial, false)) return;
    // HideThePhotoBook looks at this flag to know that it has a hint to take down.
    Game().leftStickTutorialOnScreen = true;
    Stories().hudControl->TogglePadTutorialLeftStick(true);
  });
}

void QVPhotoWallManager::HideThePhotoBook() {
  // Raised at the start of the close, so that ReturnToTheBookState cannot bring the menu state
  // back while the book is leaving.
  _bookWasPutAway = true;
  if (std::exchange(Game().leftStickTutorialOnScreen, false)) {
    messagingManager->HideMessageNow(false);
    Stories().hudControl->TogglePadTutorialLeftStick(false);
  }
  tween::MoveLocalY(*bookHolderObject, kRaisedY, kCloseSeconds).With(Ease::InSine).Then([this] {
    HideThePhotoBookDone();
  });
  tween::MoveLocal(*mainCameraObject, _mainCameraPositionToRemember, kCloseSeconds).With(Ease::OutSine);
  tween::MoveLocal(*mainCameraHolderObject, _mainCameraHolderPositionToRemember, kCloseSeconds).With(Ease::OutSine);
}

void QVPhotoWallManager::HideThePhotoBookDone() {
  mainCameraCollider->size = kCameraReach;
  IsPhotoWallBeingDisplayed = false;
  ParkTheBook();
  if (!std::exchange(Game().needToShowZoomTutorial, false)) return;
  Game().zoomTutorialOnScreen = true;
  if (IsPadSelected()) Stories().hudControl->TogglePadTutorialZoom(true);
  // A player who zooms within the second needs no hint, and nothing would take it down again.
  After(1, [this, hint = ZoomHint()] {
    if (Game().zoomTutorialOnScreen)
      messagingManager->DisplayMessage(hint, 0.5F, kUntilReplaced, Alignment::BottomCentre);
  });
}

void QVPhotoWallManager::HideThePhotoBookAfterButtonPress() {
  HideThePhotoBook();
  After(kHandOverSeconds, [] { SetState(State::InGame); });
}

void QVPhotoWallManager::CloseTheBookAfterReveal() {
  if (sneakyCellDressingUpdateStoryID != kNone) DoSneakyCellDressingUpdate();
  SetState(State::IgnoreMe);
  HidePhotoBook();
  PlaySound(kClickSound);
}

void QVPhotoWallManager::HidePhotoBook() {
  HideThePhotoBook();
  After(kHandOverSeconds, [this] { DoAfterHidingThePhotoBook(); });
}

void QVPhotoWallManager::DoAfterHidingThePhotoBook() {
  // Taken before the puzzle check, so a close that goes to FinishStory drops the pending advance
  // instead of leaving it to the next close.
  const bool advances = std::exchange(_rememberToAdvanceStory, false);
  if (PuzzleFinish* finish = TakeFinishedPuzzle()) return finish->FinishStory();

  // The tutorial is started by the next step, so without one the game simply goes on.
  const bool tutorialFollows = std::exchange(Stories().waitingToShowLookInTutorial, false) && advances;
  if (tutorialFollows) {
    Game().gameState = State::IgnoreMe;
  } else {
    SetState(State::InGame);
  }
  if (advances) {
    Interactions().AdvanceStoryWithIndex(_storyToAdvanceId);
    Stories().UpdateStoryWithStoryId(_storyToAdvanceId);
  } else {
    Game().SaveGameJSON();
  }
  // Raised after the step has run; while it is up, ReturnToTheBookState does nothing.
  if (tutorialFollows) Stories().anAnimationIsPlaying = true;
}

void QVPhotoWallManager::DoSneakyCellDressingUpdate() {
  // The id is cleared before the range check, so one outside John to TomJess is used up without
  // effect.
  const int story = std::exchange(sneakyCellDressingUpdateStoryID, kNone);
  if (story < StoryId::John || story > StoryId::TomJess) return;
  auto& script = *OnHead<StartScript>(story);
  script.sneakyUpdateDressing(sneakyCellDressingUpdateStoryIndex);
  if (story == StoryId::May) script.sneakyUpdateWindowMesh();
}

}  // namespace ondrevo
