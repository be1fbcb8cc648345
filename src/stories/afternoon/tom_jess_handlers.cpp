/*
 * Turns taps on the figures and the ways into the flat into steps of the Tom and Jess story. Each
 * figure of Jess checks the current step first, and in the past and present flats she merely
 * reacts when it is not hers. Her two photograph scenes run in a fixed order: latch, ignore input,
 * move the camera, then reveal one half of the photograph.
 */
#include "stories/afternoon/tom_jess_handlers.h"

#include <utility>

#include "engine/animation/animator.h"
#include "stories/afternoon/tom_jess_story.h"

namespace ondrevo {

void QVTomJessWindowPresentTapped::Tapped() {
  if (Step() == TomJessStep::Window) AdvancingHandler::Tapped();
}

void QVTomJessWindowPresentTapped::Accepted() {
  // Entering the Window step froze her after a quarter of a second, and this sets her moving
  // again.
  After(3, [this] { idleAnimator0->enabled = true; });
}

void QVTomJessWindowPresentTapped::PlayScene() { RevealSecondHalf("10-0-1", StoryId::TomJess, QuestionMark::No); }

void OneWayIn::Tapped() {
  // Marks and tests in one go, so a second tap leaves before it could advance the story twice.
  if (std::exchange(_hasBeenTapped, true)) return;
  PlaySound(kAcceptSound);
  Advance(StoryId::TomJess);
}

void QVJessPastTapped::Tapped() {
  if (Step() == TomJessStep::Planting) return MoveCameraToWindow3();
  React();
}

void QVJessPastTapped::MoveCameraToWindow3() {
  if (HasBeenTapped()) return;
  Latch();
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  WatchFrom(cameraTarget, [this] {
    PauseBeforePhoto(3);
    DressBehindTheBook(StoryId::TomJess, TomJessStep::Drip);
    RevealFirstHalf("10-1-0", StoryId::TomJess);
    // The standing can goes in the same callback that starts her pouring, so the two are not seen
    // side by side.
    After(1, [this] {
      wateringCan->SetActive(false);
      idleAnimator3->SetBool("Water", true);
    });
  });
}

void QVJessPresentTapped::Tapped() {
  if (Step() == TomJessStep::Mended) return MoveCameraToWindow9();
  React();
}

void QVJessPresentTapped::MoveCameraToWindow9() {
  if (HasBeenTapped()) return;
  Latch();
  SetState(State::IgnoreMe);
  PlaySound(kAcceptSound);
  WatchFrom(cameraTarget, [this] {
    PauseBeforePhoto(2);
    Game().dontSaveRightNow = true;
    RevealSecondHalf("10-1-1", StoryId::TomJess, QuestionMark::Yes);
    After(4, [this] { idleAnimator9->enabled = true; });
  });
}

}  // namespace ondrevo
