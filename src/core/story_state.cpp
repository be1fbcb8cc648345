/*
 * Shows the current step of a story and hides the others. UpdateStory walks the steps: the one
 * whose index equals storyIndex starts, the others end, and the head's scripts are called
 * alongside. A starting step puts the game in IgnoreMe, and OnStartDone hands control back once
 * the camera move and effects have had their time. Loading a save takes the parallel FromSave
 * path, which moves no camera.
 */
#include "core/story_state.h"

#include "core/game.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "scenery/dissolve.h"

namespace ondrevo {
namespace {

constexpr float kRestoreDuration = 0.5F;

/// Calls `use` with the `Effect` of each object that is itself active and has one.
template <class Effect, class Use>
void ForEachEffect(const std::vector<Object*>& objects, Use use) {
  for (Object* object : objects) {
    if (auto* effect = object->ActiveSelf() ? object->Get<Effect>() : nullptr) use(*effect);
  }
}

}  // namespace

bool QVStoryState::IsCurrent() const { return storyStatesController->storyIndex == thisStateIndex; }

// Only the step directly before the current one counts: at storyIndex 4 that is step 3. After a
// jump from 2 to 4, step 2 is hidden at once, without its effect.
bool QVStoryState::WasJustLeft() const { return storyStatesController->storyIndex == thisStateIndex + 1; }

void QVStoryState::ShowContent(bool show) {
  for (Object* parent : pastParentObjects) parent->SetActive(show);
  for (Object* parent : presentParentObjects) parent->SetActive(show);
}

// The state set here lasts until OnStartDone or something else replaces it. The window manager is
// used without a null test, so the story's head must carry one.
bool QVStoryState::Enter() {
  ShowContent(true);
  if (!IsCurrent()) return false;
  SetState(State::IgnoreMe);
  storyStatesController->storyHead->Get<QVStoryWindowManager>()->SetWindowStates(windowsOpenPast, windowsOpenPresent);
  return true;
}

void QVStoryState::OnStart() {
  if (!Enter()) return;
  float duration = 0;
  if (hasCameraPosition) {
    duration = UnlessFastForward(cameraPositionDuration);
    tween::MoveLocal(*Stories().mainCameraObject, cameraPosition, duration).With(Ease::InOutSine);
  }
  if (!objectsToAnimateIn.empty() && !Stories().debugFastForwardStories) {
    ForEachEffect<QVShowObjectWithEffect>(objectsToAnimateIn,
                                          [this](auto& show) { show.ShowObject(animationInDuration); });
    // Control returns after the longer of the two: a camera move of 0.5 seconds and an effect of 2
    // run side by side and take 2 seconds, not 2.5.
    duration = std::max(duration, animationInDuration);
  }
  OnStartDone(duration);
}

void QVStoryState::OnStartFromSave() {
  if (!Enter()) return;
  ForEachEffect<QVShowObjectWithEffect>(objectsToAnimateIn, [](auto& show) { show.ShowObjectFromSave(); });
  OnStartDone(kRestoreDuration);
}

void QVStoryState::OnStartDone(float delay) {
  if (!IsActiveAndEnabled()) return;
  // The flags are read when the delay ends, not when it starts, so an animation begun in the
  // meantime still holds control back. gameStateToReturnTo works once: after use it falls back to
  // InGame.
  After(delay, [this] {
    QVStoriesManager& stories = Stories();
    if (photoToReveal || stories.updatingMoreThanOneStory || stories.anAnimationIsPlaying) return;
    SetState(stories.gameStateToReturnTo);
    stories.gameStateToReturnTo = State::InGame;
  });
}

void QVStoryState::OnEnd() {
  if (!WasJustLeft()) {
    ShowContent(false);
  } else if (objectsToAnimateOut.empty() || Stories().debugFastForwardStories) {
    OnEndNow(0);
  } else {
    ForEachEffect<QVHideObjectWithEffect>(objectsToAnimateOut,
                                          [this](auto& hide) { hide.HideObject(animationOutDuration); });
    OnEndNow(animationOutDuration);
  }
}

void QVStoryState::OnEndFromSave() {
  if (WasJustLeft()) {
    OnEndNow(objectsToAnimateOut.empty() ? 0 : animationOutDuration);
  } else {
    ShowContent(false);
  }
}

void QVStoryState::OnEndNow(float delay) {
  if (!IsActiveAndEnabled()) return;
  // Without an effect to wait for, the step goes in the same frame as the next one comes, so that nobody who is in
  // both is ever seen twice.
  if (delay <= 0) {
    ShowContent(false);
    return;
  }
  After(delay, [this] { ShowContent(false); });
}

void QVStoryState::TurnEverythingOn() {
  if (!IsCurrent()) return;
  ShowContent(true);
  storyStatesController->UpdateStory();
}

void QVStoryStatesController::Created() {
  _onStart = storyHead->Get<StartScript>();
  _onEnd = storyHead->Get<EndScript>();
  _depends = storyHead->Get<RuleScript>();
}

void QVStoryStatesController::UpdateStory() {
  if (!storyIsActive) return;
  // A script may move the story on in the middle of the pass, so `storyIndex` is read afresh each time.
  for (QVStoryState* step : storyStates) {
    if (step->thisStateIndex == storyIndex) {
      step->OnStart();
      if (_onStart) _onStart->OnStart(storyIndex);
    } else {
      // For a step that goes, the script runs before the step hides its content; for the one that
      // comes, the content is shown before the script runs.
      if (_onEnd) _onEnd->OnEnd(storyIndex);
      step->OnEnd();
    }
  }
}

void QVStoryStatesController::UpdateStoryFromSave() {
  if (!storyIsActive) return;
  for (QVStoryState* step : storyStates) {
    if (step->thisStateIndex == storyIndex) {
      step->OnStartFromSave();
      if (_onStart) _onStart->OnStartFromSave(storyIndex);
    } else {
      if (_onEnd) _onEnd->OnEndFromSave(storyIndex);
      step->OnEndFromSave();
    }
  }
}

// A story without a rule script accepts any index while it is active, even one that no step has.
bool QVStoryStatesController::CanIChangeToIndex(int thisIndex) {
  return storyIsActive && (!_depends || _depends->CanIChangeToIndex(thisIndex));
}

void QVStoryWindowManager::SetWindowStates(bool pastOpen, bool presentOpen) {
  for (Renderer* pane : windowRendererPast) pane->enabled = !pastOpen;
  for (Renderer* pane : windowRendererPresent) pane->enabled = !presentOpen;
}

}  // namespace ondrevo
