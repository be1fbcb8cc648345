/*
 * Handles the taps on Carrie from her past window to the bar and the street, each handler checking
 * the story's step or the state of the painting before it acts. An accepted find moves the camera
 * first, then plays its scene and reveals a half photograph. The last handler depends on
 * QVCarrieArtWindowTapped, whose artIsReadyForCarrie decides whether she turns away or picks the
 * painting up.
 */
#include "stories/morning/carrie_handlers.h"

#include "engine/animation/animator.h"
#include "scenery/dissolve.h"
#include "stories/morning/carrie_painting.h"
#include "stories/morning/carrie_story.h"

namespace ondrevo {
namespace {

constexpr float kPickUpSeconds = 3;
/// She puts the last touch to the painting, steps back and looks at it.
constexpr float kAdmireSeconds = 4;

}  // namespace

QVCarrieWindowTapped::QVCarrieWindowTapped() : AdvancingHandler(StoryId::Carrie, Refusal::Silent) {
  cameraTarget = {kCarriesFloor, 6, 2, 170, 1, 80};
}

void QVCarrieWindowTapped::Tapped() {
  if (Step() == CarrieStep::Window) AdvancingHandler::Tapped();
}

void QVCarrieWindowTapped::PlayScene() {
  carrieAnimator->Play("Admire");
  PauseBeforePhoto(kAdmireSeconds);
  RevealSecondHalf("7-0-0", StoryId::Carrie, QuestionMark::No);
}

QVCarrieInsideBarTapped::QVCarrieInsideBarTapped() : StoryHandler(StoryId::Carrie) {
  cameraTarget = {kBarFloor, 1.5F, 2, 85, 1, -5};
}

void QVCarrieInsideBarTapped::Tapped() {
  if (Step() == CarrieStep::InBar) Photograph();
  if (Step() == CarrieStep::LeavesBar) GoOutside();
}

void QVCarrieInsideBarTapped::Photograph() {
  if (HasBeenTapped()) return;
  if (!Accept()) {
    PlaySound(kClickSound);
    return;
  }
  PlaySound(kAcceptSound);
  WatchFrom(cameraTarget, [] { RevealSecondHalf("7-1-1", StoryId::Carrie, QuestionMark::No); });
}

void QVCarrieInsideBarTapped::GoOutside() {
  PlaySound(kClickSound);
  // The click has sounded by now, so a tap that cannot advance the story is still heard.
  if (HasBeenTapped() || !CanAdvance(StoryId::Carrie)) return;
  Latch();
  Advance(StoryId::Carrie);
}

QVCarrieOutsideBarTapped::QVCarrieOutsideBarTapped() : StoryHandler(StoryId::Carrie) {
  cameraTarget = {kBarFloor, 0, 2, 85, 1, -5};
}

void QVCarrieOutsideBarTapped::Tapped() {
  // Until the painting has landed at her feet, a tap just makes her react, and the click is left
  // out while an earlier reaction runs.
  if (!carrieArtWindow->artIsReadyForCarrie) {
    if (!IsReacting()) PlaySound(kClickSound);
    React();
    return;
  }
  if (_hasBeenTapped) {
    PlaySound(kClickSound);
    return;
  }
  // Set before the camera moves, so that a second tap cannot start PickUp again.
  _hasBeenTapped = true;
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  // Nothing is saved from here until the puzzle is complete, so a saved game never holds her last step alone.
  Game().dontSaveRightNow = true;
  WatchFrom(cameraTarget, [this] { PickUp(); });
}

void QVCarrieOutsideBarTapped::PickUp() {
  carrieArtOnGround->SetActive(true);
  noLongerNeededCarrieArtOnGround->SetActive(false);
  carrieToHideEffect->HideObject(kPickUpSeconds);
  carrieToShowEffect->ShowObject(kPickUpSeconds);
  // The phone effects are plain pointers that may be null, unlike the links above.
  if (carriePhoneToHideEffect) carriePhoneToHideEffect->HideObject(kPickUpSeconds);
  if (carriePhoneToShowEffect) carriePhoneToShowEffect->ShowObject(kPickUpSeconds);
  // The dressing changes once the 3 second fades are over, so the swap is not cut short.
  After(kPickUpSeconds, [] {
    DressBehindTheBook(StoryId::Carrie, CarrieStep::Done);
    RevealSecondHalf("7-2-1", StoryId::Carrie, QuestionMark::No);
  });
}

}  // namespace ondrevo
