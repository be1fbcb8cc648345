#include "stories/step_scripts.h"

#include "controls/look_inside_controller.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {

void StepStartScript::OnStart(int thisIndex) {
  if (!_haveStartedIndex.insert(thisIndex).second) return;
  Enter(thisIndex);
  if (auto* dinner = GetObject().Get<DinnerSteps>()) dinner->Enter(thisIndex);
  RefreshAll(thisIndex);
}

void StepStartScript::OnStartFromSave(int thisIndex) {
  _haveStartedIndex.insert(thisIndex);
  Restore(thisIndex);
  if (auto* dinner = GetObject().Get<DinnerSteps>()) dinner->Restore(thisIndex);
  RefreshAll(thisIndex);
}

void StepStartScript::RefreshAll(int step) {
  UpdateDressing(step);
  Refresh(step);
  UpdateLookInButtons();
}

void StepStartScript::UpdateLookInButtons() const {
  // The story may have moved on during its own script, so this goes by the step that it is at now.
  const QVStoryState& step = *StoryOf(_storyId).storyStates.at(size_t(StepOf(_storyId)));
  const auto& views = GetObject().Get<QVLookInsideControllers>()->lookInsideControllers;
  for (size_t i = 0; i < views.size(); ++i) {
    views[i]->canLookInPast = step.canLookInPast.at(i);
    views[i]->canLookInPresent = step.canLookInPresent.at(i);
    views[i]->UpdateLookInButtons();
  }
}

void StepStartScript::FinishStory(float delay) {
  QVPhotoWallManager::instance->ShouldPausePlayersControl = true;
  // Or the step would hand control back, and another scene could begin under the finish.
  Stories().anAnimationIsPlaying = true;
  After(delay, [this] {
    SetState(State::IgnoreMe);
    GetObject().Get<PuzzleFinish>()->FinishStory();
    QVPhotoWallManager::instance->ShouldPausePlayersControl = false;
  });
}

}  // namespace ondrevo
