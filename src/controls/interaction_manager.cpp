/*
 * Decides which thing a ray hits and whether a wall hides it, puts out the highlights of things
 * not tapped, and moves stories on by one step. Created numbers the models, and
 * ResetHighlightModelsExcept relies on those numbers to spare the one tapped. Story steps are
 * asked for with CanIAdvanceStoryWithIndex and then taken with AdvanceStoryWithIndex.
 */
#include "controls/interaction_manager.h"

#include <fmt/core.h>

#include <array>

#include "controls/collider_depends.h"
#include "controls/highlight_model.h"
#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr std::array<std::string_view, 5> kOccluders{kWallName, "Garden Cell", "Water Tower Cell", "Palettes Cell",
                                                     "Access Cell"};

bool CanBeSelected(const Object& object) {
  // The gate is optional: without one, the tag alone decides.
  auto* gate = object.Get<QVColliderDepends>();
  return object.tag == kSelectableTag && (!gate || gate->IsThisColliderVisible(false));
}

}  // namespace

void QVInteractionManager::Created() {
  Register(*this);
  for (QVHighlightModel* model : Scene::Get().All<QVHighlightModel>()) {
    _highlightModels.emplace_back(model);
    // Counted after the insertion, so ids run from 1.
    model->id = int(_highlightModels.size());
  }
}

void QVInteractionManager::ResetHighlightModelsExcept(int thisId) {
  for (QVHighlightModel* model : _highlightModels) {
    if (model && model->id != thisId) model->TurnOffOutlineNow();
  }
}

// Hits that can't be selected are passed over: with selectable hits at 5 and 4 and a wall at 3, it
// returns the index of the one at 4. On a tie the earlier hit stays. The answer is also 0 for no
// hits or none selectable, so a caller can't take 0 as proof of a find.
int QVInteractionManager::ReturnClosestHitIndex(std::span<const RayHit> hits) {
  int closest = 0;
  float distance = kInfinity;
  for (int i = 0; i < int(hits.size()); ++i) {
    if (hits[i].distance >= distance || !CanBeSelected(hits[i].GetObject())) continue;
    closest = i;
    distance = hits[i].distance;
  }
  return closest;
}

bool QVInteractionManager::ObjectIsVisible(const Object& thisObject, Vec2 thisPoint) const {
  return IsBeforeWalls(thisObject.name, RaycastAll(mainCamera->RayThrough(thisPoint)));
}

bool QVInteractionManager::IsBeforeWalls(std::string_view colliderName, std::span<const RayHit> hits) {
  float toWall = kInfinity;
  float toCollider = kInfinity;
  for (const RayHit& hit : hits) {
    const std::string& name = hit.GetObject().name;
    if (std::ranges::find(kOccluders, name) != kOccluders.end()) toWall = std::min(toWall, hit.distance);
    if (name == colliderName) toCollider = std::min(toCollider, hit.distance);
  }
  // The collider must be strictly nearer than the nearest wall: 4 before 6 is visible, 6 at 6 is
  // not. With no wall on the ray, one hit of any kind is enough.
  return !hits.empty() && (toWall == kInfinity || toCollider < toWall);
}

bool QVInteractionManager::CanIAdvanceStoryWithIndex(int storyIndexToAdvance) {
  QVStoryStatesController& story = StoryOf(storyIndexToAdvance);
  const int next = story.storyIndex + 1;
  // The rule is asked even at the last step, because it may want to show a refusal.
  const bool can = story.CanIChangeToIndex(next) && next < int(story.storyStates.size());
  if (!can) ShowDebugMessage("Unable to advance", storyIndexToAdvance, next);
  return can;
}

void QVInteractionManager::AdvanceStoryWithIndex(int storyIndexToAdvance) {
  QVStoryStatesController& story = StoryOf(storyIndexToAdvance);
  // With 3 steps, index 2 is the last and stays.
  if (story.storyIndex + 1 >= int(story.storyStates.size())) return;
  ++story.storyIndex;
  ShowDebugMessage("Advancing", storyIndexToAdvance, story.storyIndex);
}

void QVInteractionManager::ShowDebugMessage(std::string_view verb, int story, int step) {
  if (!Game().showDebugMessages) return;
  messagingManager->DisplayMessage(fmt::format("{} Puzze {} to {}", verb, story, step), 0, 1, Alignment::TopLeft);
}

SteerableCamera* QVInteractionManager::SecurityCamera() const {
  // Null if no camera was touched or it has no such child, and then the possession and rotation
  // calls do nothing.
  const Object* mount = securityCameraTouched ? securityCameraTouched->Find("Camera Object") : nullptr;
  return mount ? mount->Get<SteerableCamera>() : nullptr;
}

void QVInteractionManager::UpdateSecurityCameraPossession(bool possesed) {
  if (SteerableCamera* camera = SecurityCamera()) camera->SetPossesed(possesed);
}

void QVInteractionManager::UpdateSecurityCameraRotation(float deltaX, float deltaY) {
  if (SteerableCamera* camera = SecurityCamera()) camera->MoveCamera(deltaX, deltaY);
}

}  // namespace ondrevo
