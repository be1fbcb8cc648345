/*
 * Handles taps on Jim's window, which serves two steps of his story with different cameras and
 * scenes, and on his balcony, which starts the closing reveal and the outro music.
 */
#include "stories/morning/jim_handlers.h"

#include "engine/animation/animator.h"
#include "stories/morning/jim_story.h"

namespace ondrevo {
namespace {

constexpr float kWindowSceneLength = 5;

}  // namespace

void QVJimsWindowTapped::Tapped() {
  const bool past = Step() == JimStep::WindowPast;
  if ((!past && Step() != JimStep::WindowPresent) || HasBeenTapped()) {
    PlaySound(kClickSound);
    return;
  }
  if (!Accept()) return;
  HideMessage();
  PlaySound(kAcceptSound);
  past ? PlayPast() : PlayPresent();
}

void QVJimsWindowTapped::PlayPast() {
  WatchFrom(cameraTarget, [] {
    PauseBeforePhoto(kWindowSceneLength);
    RevealFirstHalf("0-2-0", StoryId::Jim);
  });
}

void QVJimsWindowTapped::PlayPresent() {
  // Stopped before the camera moves, so that his crying begins 3.5 seconds after it arrives, which
  // leaves 1.5 of the 5 second scene.
  jimSadAnimation->enabled = false;
  WatchFrom(presentCameraTarget, [this] {
    After(3.5F, [this] {
      jimSadAnimation->enabled = true;
      jimSadAnimation->Play("Cry");
    });
    PauseBeforePhoto(kWindowSceneLength);
    Stories().waitingToShowLookInTutorial = true;
    RevealSecondHalf("0-2-1", StoryId::Jim, QuestionMark::Yes);
  });
}

void QVJimBalconyTapped::Tapped(bool tappedFromArrow) {
  // These refusals are silent, while a tap that fails Accept below has already clicked.
  if (HasBeenTapped() || !FloorIsAt(kJimsFloor, {0, 1})) return;
  PlaySound(kClickSound);
  if (!Accept()) return;
  Game().dontSaveRightNow = true;
  if (tappedFromArrow) PlaySound(kAcceptSound);
  After(0, [] { RevealSecondHalf("0-3-1", StoryId::Jim, QuestionMark::No); });
  Game().PlayOutroMusic();
}

}  // namespace ondrevo
