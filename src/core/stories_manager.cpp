/*
 * Runs story updates and saves the game once the outermost one has ended. Each update raises
 * UpdateStoriesCounter, lets the steps and scripts run, lowers it again and saves only at zero, so
 * updates that scripts start inside others share a single save. Turning a floor takes another
 * path: it calls no story update here, and only notifies the stories whose current step depends on
 * the floors.
 */
#include "core/stories_manager.h"

#include <utility>

#include "core/game.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "photos/take_cached_photo.h"
#include "scenery/rain_controller.h"
#include "screens/helper_icon_controller.h"

namespace ondrevo {
namespace {

// The steps at which the way the floors stand shows in the scene.
constexpr int kDennisListensStep = 3;
constexpr int kJacksWindowStep = 3;
constexpr int kDrainPipeStep = 6;

void TellFloorsTurned(int storyId) {
  if (auto* watcher = OnHead<FloorTurnWatcher>(storyId)) watcher->FloorsTurned();
}

}  // namespace

void QVStoriesManager::Created() {
  if (Register(*this)) _helperIconControllers = Scene::Get().All<QVHelperIconController>();
}

// A nested update brings the counter back to 1, not 0, and leaves the save to the outer one. The
// exchange stands first in the condition so that the skip flag is used up even by a nested update.
// An id that no story has updates nothing, yet the save can still follow.
void QVStoriesManager::UpdateStoryWithStoryId(int thisStoryId) {
  updatingMoreThanOneStory = false;
  ++UpdateStoriesCounter;
  const auto story = std::ranges::find(stories, thisStoryId, &QVStoryStatesController::storyId);
  if (story != stories.end()) (*story)->UpdateStory();
  --UpdateStoriesCounter;
  if (!std::exchange(ForceSaveToBeIgnored, false) && UpdateStoriesCounter <= 0) Game().SaveGameJSON();
}

void QVStoriesManager::UpdateAllStories() {
  // Stays true after the return, because steps read it in delayed callbacks that run later. The
  // next single update or floor turn clears it.
  updatingMoreThanOneStory = true;
  ++UpdateStoriesCounter;
  for (QVStoryStatesController* story : stories) story->UpdateStory();
  --UpdateStoriesCounter;
  if (UpdateStoriesCounter <= 0) Game().SaveGameJSON();
}

void QVStoriesManager::UpdateStorysAfterFloorRotation() {
  updatingMoreThanOneStory = false;
  if (StepOf(StoryId::Dennis) == kDennisListensStep) TellFloorsTurned(StoryId::Dennis);
  if (StepOf(StoryId::Jack) == kJacksWindowStep) TellFloorsTurned(StoryId::Jack);
  if (StepOf(StoryId::TomJess) == kDrainPipeStep) {
    // Used without a null test, so this story's head must carry a rain controller; the watcher may
    // be absent.
    OnHead<QVRainController>(StoryId::TomJess)->CheckIfItShouldStartRaining();
    TellFloorsTurned(StoryId::TomJess);
  }
}

void QVStoriesManager::UpdateStorysAfterFloorRotationFromSave() {
  UpdateStorysAfterFloorRotation();
  for (QVHelperIconController* icon : _helperIconControllers) {
    if (icon->IsActiveAndEnabled()) icon->SetIconVisibility(true);
  }
}

void QVStoriesManager::TurnOffAllStoriesForSplash() {
  for (const QVStoryStatesController* story : stories) {
    for (QVStoryState* step : story->storyStates) step->TurnEverythingOff();
  }
}

void QVStoriesManager::ToggleHiddenObjectsForNightOne(bool hide) {
  for (Object* object : objectsToHideForPuzzle1) object->SetActive(!hide);
}

void QVStoriesManager::SetAirConLeaking(bool leaking) {
  leakyAirCon->SetActive(leaking);
  NotleakyAirCon->SetActive(!leaking);
}

void QVStoriesManager::ShowPuzzleCompleteWaitIconFor(float duration) {
  busyIconCircle->fillAmount = 0;
  busyIconHolder->SetActive(true);
  tween::Value(GetObject(), 0, 1, duration, [this](float fill) { busyIconCircle->fillAmount = fill; });
}

void QVStoriesManager::TakeCachedPhotos() {
  // An index outside the list makes at throw; -1 becomes a huge size_t and ends the same way.
  const CachedPhoto& photo = cachedPhotos.at(size_t(cachedPhotoIndexToUpdate));
  takeCachedPhoto->TakeCachedPhoto(0, *photo.sceneHolderObject, photo.floorIndex, photo.floorOrientation,
                                   photo.isDayTime, *photo.cameraHolderObject, photo.name);
}

}  // namespace ondrevo
