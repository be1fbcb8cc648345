/*
 * Turns the screen position of a tap into a call on whatever should answer it. The game state
 * chooses the camera for the ray, and then how the object found is read: in play its name is
 * looked up in the collider table, in a tutorial one name is accepted, and on a computer the names
 * of buttons are compared. Walls are checked before gates, and gates before handlers. Handlers
 * named by class are searched for on the object or on a story's head, and a failed search is
 * logged.
 */
#include <fmt/core.h>

#include "controls/block_manager.h"
#include "controls/collider_depends.h"
#include "controls/collider_table.h"
#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "photos/photo_wall_manager.h"
#include "scenery/window_dressing.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr float kReachInPlay = 1000;

/// Makes a tap on the collider's gate, and returns whether it gets through.
template <class Gate = QVColliderDepends>
bool PassesGate(const Object& hit) {
  auto* gate = hit.Get<Gate>();
  // A collider without the gate component counts as closed: the error is logged and the tap goes
  // no further.
  if (!gate) log::Error("\"{}\" has no {}", hit.name, TypeName(typeid(Gate)));
  return gate && gate->IsThisColliderVisible(true);
}

// `None` passes without looking at the object, so such a collider needs no gate component.
bool PassesGate(ColliderRow::Gate gate, const Object& hit) {
  if (gate == ColliderRow::Gate::None) return true;
  return gate == ColliderRow::Gate::TwoTap ? PassesGate(hit) : PassesGate<QVColliderDependsNoCell>(hit);
}

void Tap(const Object& carrier, std::string_view className, std::optional<bool> flag = {}) {
  Component* handler = FindHandler(carrier, className);
  // This tests whether a flag was given, not its value, so a flag of false still calls
  // Tapped(false). A flagged handler without a flag, or a plain one with a flag, ends at the error
  // below, as does a missing handler.
  if (auto* flagged = dynamic_cast<FlaggedTapHandler*>(handler); flagged && flag) return flagged->Tapped(*flag);
  if (auto* plain = dynamic_cast<TapHandler*>(handler); plain && !flag) return plain->Tapped();
  log::Error("\"{}\" has no tap handler {}", carrier.name, className);
}

const Object& HeadOf(int storyId) { return *StoryOf(storyId).storyHead; }

void TapLookIn(int storyId, int view, bool isPast) {
  const auto* views = OnHead<QVLookInsideControllers>(storyId);
  // Views count from 0, so a head with two views accepts 0 and 1 and logs an error for 2.
  if (!views || view >= int(views->lookInsideControllers.size())) {
    return log::Error("Story {} has no look-in view {}", storyId, view);
  }
  views->lookInsideControllers[view]->Tapped(isPast);
}

void TapThroughSecurityCamera(const Object& hit) {
  if (hit.name == "Mobile Phone On Roof" && PassesGate(hit)) Tap(hit, "QVMobilePhoneOnRoofTapped");
  // The gate sits on the object that was hit, but the handler sits on the head of May's story.
  if (hit.name == "Dog House" && PassesGate<QVColliderDependsNoCell>(hit))
    Tap(HeadOf(StoryId::May), "QVStory9DogTapped");
}

void TapInBook(Object& hit) {
  QVPhotoWallManager& wall = *QVPhotoWallManager::instance;
  if (hit.name.find("Photo") != std::string::npos && !wall.ShouldPausePlayersControl) wall.TappedOnAPhoto(hit);
}

/// Whether it is the close icon of one of a computer's pages from `first` to `last`.
bool IsCloseIcon(std::string_view name, int first, int last) {
  // Both ends are included: 2 and 5 try the names of pages 2, 3, 4 and 5.
  for (int page = first; page <= last; ++page) {
    if (name == fmt::format("State {} Facebook Close Icon", page)) return true;
  }
  return false;
}

void TapKimsScreen(KimsComputer& computer, std::string_view name) {
  for (int digit = 1; digit <= 9; ++digit) {
    // Names must match in full, so "State 0 Keypad 7 Button" enters 7 and no other digit.
    if (name == fmt::format("State 0 Keypad {} Button", digit)) computer.KeypadTapped(digit);
  }
  if (name == "State 0 Keypad Clear Button") computer.KeypadClearTapped();
  if (name == "State 0 Keypad Submit Button") computer.KeypadEnterTapped();
  if (name == "State 1 Facebook Icon") computer.FacebookIconTapped();
  if (name == "State 2 Facebook Post Icon") computer.FacebookPostPhotoTapped();
  if (IsCloseIcon(name, 2, 5)) computer.CloseFacebookIconTapped();
}

void TapJuliesScreen(JuliesComputer& computer, std::string_view name) {
  if (name == "State 0 Facebook Icon") computer.FacebookIconTapped();
  if (IsCloseIcon(name, 1, 4)) computer.CloseFacebookIconTapped();
}

}  // namespace

Component* FindHandler(const Object& carrier, std::string_view className) {
  for (const auto& owned : carrier.Components()) {
    Component& component = *owned;
    // Compares the component's own dynamic type, so a derived class is not found under its base's
    // name. The first match wins.
    if (TypeName(typeid(component)) == className) return &component;
  }
  return nullptr;
}

Camera* QVInteractionManager::TapCamera() const {
  switch (Game().gameState) {
    case State::InGame:
    case State::InPolaroidMenu:
    case State::InPolaroidMenuAfterReveal:
    case State::LookInTutorial:
    case State::KeyTutorial:
    case State::DoorTutorial:
      return mainCamera;
    case State::InSecurityCameraFloor2:
    case State::InSecurityCameraRoof:
      // securityCameraTouched must be set, with its camera child in place, before the game enters
      // either of these states.
      return securityCameraTouched->Find("Camera Object/Camera")->Get<Camera>();
    case State::InKimPc:
      return kimsPCCamera;
    case State::InJuliePc:
      return juliesPCCamera;
    default:
      return nullptr;
  }
}

Object* QVInteractionManager::SelectedAt(Vec2 pos) const {
  const Camera* camera = TapCamera();
  return camera ? SelectedAlong(camera->RayThrough(pos)) : nullptr;
}

Object* QVInteractionManager::SelectedAlong(const Ray& ray) const {
  // The reach of 1000 and the layer mask apply in InGame alone; the other states use the raycast's
  // defaults.
  const std::vector<RayHit> hits =
      Game().gameState == State::InGame ? RaycastAll(ray, kReachInPlay, layersToInteractWith) : RaycastAll(ray);
  // ReturnClosestHitIndex gives an index to use directly, so it is asked only when there is at
  // least one hit.
  return hits.empty() ? nullptr : &hits[ReturnClosestHitIndex(hits)].GetObject();
}

void QVInteractionManager::SingleTappedHere(Vec2 pos) {
  Object* hit = SelectedAt(pos);
  switch (Game().gameState) {
    case State::InGame:
      // A miss is passed on as null too, because a tap on nothing must still clear the highlights.
      return TapInPlay(hit, pos);
    case State::InSecurityCameraFloor2:
    case State::InSecurityCameraRoof:
      if (hit) TapThroughSecurityCamera(*hit);
      return;
    case State::InSmartPhoneCamera:
      return mobilePhoneOnRoofTapped->Tapped();
    case State::InPolaroidMenu:
    case State::InPolaroidMenuAfterReveal:
      if (hit) TapInBook(*hit);
      return;
    case State::InKimPc:
      if (hit) TapKimsScreen(*kimsPCController, hit->name);
      return;
    case State::InJuliePc:
      if (hit) TapJuliesScreen(*juliesPCController, hit->name);
      return;
    case State::LookInTutorial:
      if (!TutorialAccepts("Look In Jim Present", hit, pos)) return;
      // Comes before the tutor is told, because the look-in's hold reads the state: finding
      // LookInTutorial, it remembers InGame as the state to return to.
      TapLookIn(StoryId::Jim, 0, false);
      if (auto* tutor = OnHead<LookInTutor>(StoryId::Jim)) tutor->FinishedLookInTutorial();
      return;
    case State::KeyTutorial:
      // Acceptance implies that `hit` is not null, which makes the dereference valid.
      if (TutorialAccepts("Yellow Key", hit, pos)) Tap(*hit, "QVYellowKeyTapped");
      return;
    case State::DoorTutorial:
      if (TutorialAccepts("Collider - 1 - Leroy - 1", hit, pos)) Tap(HeadOf(StoryId::Leroy), "QVLeroyDoorTapped");
      return;
    case State::Credits:
      return Game().CloseTheCredits();
    default:
      return;
  }
}

bool QVInteractionManager::TutorialAccepts(std::string_view colliderName, Object* hit, Vec2 pos) {
  // The right collider behind a wall or a closed gate is refused with the highlights left as they
  // are; only another object or a miss clears them.
  if (hit && hit->name == colliderName) return ObjectIsVisible(*hit, pos) && PassesGate(*hit);
  ResetHighlightModelsExcept(kNone);
  return false;
}

void QVInteractionManager::TapInPlay(Object* hit, Vec2 pos) {
  // A miss is treated like an unknown name, so below this block `hit` is never null.
  const auto found = hit ? ColliderTable().find(hit->name) : ColliderTable().end();
  if (found == ColliderTable().end()) {
    if (auto* window = hit ? hit->Get<QVUselessWindowTapped>() : nullptr) window->Tapped();
    return ResetHighlightModelsExcept(kNone);
  }

  const ColliderRow& row = found->second;
  // The order decides what a refused tap leaves behind: one stopped by a wall changes nothing
  // here, while one stopped by the gate has already hidden the banner but has not closed the other
  // look-ins.
  if (row.stoppedByWalls && !ObjectIsVisible(*hit, pos)) return;
  if (row.hidesBanner) messagingManager->HideMessageNow(true);
  if (!PassesGate(row.gate, *hit)) return;
  if (row.keptOpen) {
    Blocks().TurnOffAllLookInControllersExceptNamed(row.keptOpen->first, row.keptOpen->second);
    ResetHighlightModelsExcept(kNone);
  }
  CallHandler(row, *hit);
}

void QVInteractionManager::CallHandler(const ColliderRow& row, Object& hit) {
  switch (row.target) {
    case ColliderRow::Target::StoryHead:
      return Tap(HeadOf(row.story), row.handler, row.flag);
    case ColliderRow::Target::HitObject:
      return Tap(hit, row.handler, row.flag);
    case ColliderRow::Target::LookIn:
      // An absent flag compares unequal to true, so a row without one opens or closes the present
      // side.
      return TapLookIn(row.story, row.lookIn, row.flag == true);
    case ColliderRow::Target::JuliesComputer:
      return juliesPCTapped->Tapped();
    case ColliderRow::Target::KimsComputer:
      return kimsPCTapped->Tapped();
  }
}

}  // namespace ondrevo
