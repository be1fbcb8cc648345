/*
 * Carries out what a press means once it has been routed. A confirm parks the game in IgnoreMe and
 * hands over to the photo wall, a key, an invite or a finished puzzle. Left and right, Y, B and Z
 * have different uses in different states, so they look at the state themselves and do nothing
 * where they have no use.
 */
#include "controls/block_manager.h"
#include "controls/camera_switcher.h"
#include "controls/camera_zoom.h"
#include "controls/cursor_control.h"
#include "controls/input_hub.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/platform/log.h"
#include "photos/photo_wall_manager.h"
#include "screens/game_finished.h"
#include "screens/options_manager.h"

namespace ondrevo {
namespace {

constexpr float kKeyTurnSeconds = 1;

QVPhotoWallManager& Wall() { return *QVPhotoWallManager::instance; }

/// Holds the game for a transition; whoever ends it sets the next state.
void Park() { Game().gameState = State::IgnoreMe; }

bool BookIsOpen() {
  return Game().gameState == State::InPolaroidMenu || Game().gameState == State::InPolaroidMenuAfterReveal;
}

template <class T>
void CallOnHead(int storyId, void (T::*operation)()) {
  // A missing component is logged and the call skipped.
  T* component = OnHead<T>(storyId);
  if (!component) return log::Error("Story {} has no {}", storyId, TypeName(typeid(T)));
  (component->*operation)();
}

std::optional<int> InvitedStory(State state) {
  switch (state) {
    case State::DismissJimInvite:
      return StoryId::Jim;
    case State::DismissLeroyInvite:
      return StoryId::Leroy;
    case State::DismissJohnInvite:
      return StoryId::John;
    case State::DismissMayInvite:
      return StoryId::May;
    default:
      return std::nullopt;
  }
}

void BackTo(State state) {
  SetState(state);
  PlaySound(kClickSound);
}

}  // namespace

void QVInputHUB::TakeAPhotoPressed() {
  // Parks first: a state set during the call would be overwritten if this came after it. The same
  // order holds for the other confirms.
  Park();
  Wall().SnapThePhoto();
}

void QVInputHUB::TakeAPhotoRevealPressed() {
  Park();
  Wall().FinalSnapThePhoto();
}

void QVInputHUB::DismissAPhotoPressed() {
  Park();
  Wall().UnrevealPhoto();
}

void QVInputHUB::DismissAPhotoRevealPressed() {
  Park();
  Wall().FinalUnrevealPhoto();
}

void QVInputHUB::IgnoreMePuzzleCompletePressed() {
  PlaySound(kClickSound);
  Park();
  if (Game().puzzleJustCompleteId == kEndingPuzzleId) return gameFinished->FinishStoryComplete();
  CallOnHead(Game().puzzleJustCompleteId, &PuzzleFinish::FinishStoryComplete);
}

void QVInputHUB::DismissYellowKeyPressed() {
  Park();
  yellowKeyTapped->DismissKey();
}

void QVInputHUB::DismissGreenKeyPressed() {
  Park();
  greenKeyTapped->DismissKey();
}

void QVInputHUB::DismissInvitePressed() {
  PlaySound(kAcceptSound);
  // Read before Park, which overwrites the state that names the story.
  const std::optional<int> story = InvitedStory(Game().gameState);
  if (!story) return;
  Park();
  CallOnHead(*story, &HeldInvite::DismissInvite);
}

void QVInputHUB::SidePressed(bool left) {
  // Outside play the same keys turn pages, and TurnPage ignores them if the book is closed.
  if (Game().gameState != State::InGame) return TurnPage(left);
  // Selecting first keeps the dereference below valid: FloorAt clamps to 1 to kFloorCount, and
  // during a drag the floor chosen at its start stays.
  UpdateSelectedFloor();
  Blocks().RotateFloor(*SelectedFloorObject(), left ? QVBlockManager::kClockwise : QVBlockManager::kAnticlockwise,
                       kKeyTurnSeconds, true);
}

void QVInputHUB::TurnPage(bool left) {
  if (!BookIsOpen()) return;
  PlaySound(kClickSound);
  if (left) {
    Wall().MoveLeft(true);
  } else {
    Wall().MoveRight(true);
  }
}

void QVInputHUB::APressed() {
  if (!_draggedAFloor) Interactions().SingleTappedHere(cursorControl->TapPoint());
}

void QVInputHUB::YPressed() {
  if (Wall().ShouldPausePlayersControl) return;
  switch (Game().gameState) {
    case State::InGame:
      return Wall().OpenTheBookForThePlayer();
    case State::InPolaroidMenuAfterReveal:
      return Wall().CloseTheBookAfterReveal();
    case State::InPolaroidMenu:
      BackTo(State::IgnoreMe);
      return Wall().HideThePhotoBookAfterButtonPress();
    default:
      return;
  }
}

// Steps back one level at a time: the phone camera returns to the roof camera, and that to the
// game. Possession follows, given to the roof camera on the first step and taken away on the
// second.
void QVInputHUB::BPressed() {
  switch (Game().gameState) {
    case State::InSecurityCameraFloor2:
    case State::InSecurityCameraRoof:
      cameraSwitcher->EnableMainCamera();
      BackTo(State::InGame);
      return Interactions().UpdateSecurityCameraPossession(false);
    case State::InSmartPhoneCamera:
      cameraSwitcher->EnableSecurityCameraRoof();
      BackTo(State::InSecurityCameraRoof);
      return Interactions().UpdateSecurityCameraPossession(true);
    case State::InPolaroidMenu:
    case State::InPolaroidMenuAfterReveal:
      Wall().TappedOnCloseShouldIClose();
      return;
    case State::InNewsPaper:
      cameraSwitcher->EnableMainCamera();
      BackTo(State::InGame);
      return newsPapers->HideMenu(true);
    case State::InJuliePc:
      return closeJuliesPcButtonPressed->Tapped();
    case State::InKimPc:
      return closeKimsPcButtonPressed->Tapped();
    default:
      return;
  }
}

void QVInputHUB::ZPressed() {
  if (Game().gameState == State::InGame || Game().lookInActiveRightNow) cameraZoom->ToggleForPlayer(*messagingManager);
}

void QVInputHUB::ZoomInPressed() {
  // ZPressed is a toggle, so the wheel checks which way it would go: without this, a turn inwards
  // when already zoomed would zoom out. A turn during a zoom is dropped.
  if (!cameraZoom->cameraZoomed && !cameraZoom->busyZooming) ZPressed();
}

void QVInputHUB::ZoomOutPressed() {
  if (cameraZoom->cameraZoomed && !cameraZoom->busyZooming) ZPressed();
}

void QVInputHUB::Key8Pressed() {
  if (Game().gameState != State::OptionsMenu) return;
  if (!Game().isOneLevelDemo && !Game().isPublicBuild) optionsManager->ToggleDebugOptions();
  debugConsole->SetActive(!debugConsole->ActiveSelf());
}

void QVInputHUB::DoSomethingPressed() {
  // The rule is asked here because AdvanceStoryWithIndex checks just that a next step exists. The
  // story is updated last, once the index has moved.
  if (!Interactions().CanIAdvanceStoryWithIndex(StoryId::Jim)) return;
  Interactions().AdvanceStoryWithIndex(StoryId::Jim);
  Stories().UpdateStoryWithStoryId(StoryId::Jim);
}

}  // namespace ondrevo
