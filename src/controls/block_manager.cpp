/*
 * Turns floors by quarter turns, drags and snaps, and moves the camera rig between them. A floor's
 * state is its number of quarter turns, kept in its cell control and written as soon as the final
 * angle is known, so the stories hear of a move before the animation ends. Quarter turns and snaps
 * both finish in FloorRotateComplete, which dresses the cells and stops the crumbling. Halt has to
 * come before any new motion of a floor, since it cancels the old tween and releases the marker
 * that blocks further turns by the player.
 */
#include "controls/block_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/interaction_manager.h"
#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "engine/time/tween.h"
#include "screens/hud_control.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

constexpr float kQuarterTurn = 90;
// In the order of the floors, roof first: the roof starts at 2 quarters, or 180 degrees, and the
// ground floor at 0.
constexpr FloorStates kStartingStates{2, 0, 1, 2, 2, 0};
constexpr float kFlashSeconds = 1;
constexpr float kHintDelay = 2;
/// A drag slower than this, in pixels a frame, makes no rumble.
constexpr float kSilentDrag = 1;

/// Exactly between two quarters, the even one.
float NearestQuarter(float yaw) { return kQuarterTurn * std::nearbyint(yaw / kQuarterTurn); }

QVFloorCellControl& Cells(const Object& floor) { return *floor.Get<QVFloorCellControl>(); }

}  // namespace

void QVBlockManager::Created() { Register(*this); }

// Sets only the angles; the delayed SetAllFloorStates then derives the states from them.
void QVBlockManager::Started() {
  selectedFloor = 1;
  for (size_t i = 0; i < floors.size(); ++i) floors[i]->SetLocalEuler({0, kQuarterTurn * float(kStartingStates[i]), 0});
  SetAllFloorStates(0.5F);
}

QVFloorCellControl& QVBlockManager::CellsOf(int floorIndex) const { return Cells(*floors.at(size_t(floorIndex))); }

FloorStates QVBlockManager::ReturnFloorStates() const {
  FloorStates states{};
  for (int i = 0; i < kFloorCount; ++i) states[i] = FloorState(i);
  return states;
}

void QVBlockManager::PlaceFloor(int floorIndex, int state) {
  Object& floor = *floors.at(size_t(floorIndex));
  Halt(floor);
  floor.SetLocalEuler({0, kQuarterTurn * float(state), 0});
  Cells(floor).floorState = state;
  Cells(floor).SetCells();
}

// Expects an angle already rounded to a quarter. -90 is the same quarter as 270, hence 3; a full
// 360 matches nothing and falls to 0, as it should stand.
int QVBlockManager::FloorStateFromRotation(float angle) {
  for (int state = 1; state < QVFloorCellControl::kQuarters; ++state) {
    if (Approximately(angle, kQuarterTurn * float(state))) return state;
  }
  return Approximately(angle, -kQuarterTurn) ? 3 : 0;
}

// The names run from the ground up, against the order of the floors: "Floor 3" gives 2 here but
// sits at index 3 there. An unknown name gives 0, the same as "Floor 1".
int QVBlockManager::ReturnFloorIndexFromObject(const Object& floor) {
  constexpr std::array<std::string_view, kFloorCount> kNames{"Floor 1", "Floor 2", "Floor 3",
                                                             "Floor 4", "Floor 5", "Roof"};
  const auto* found = std::ranges::find(kNames, floor.name);
  return found == kNames.end() ? 0 : int(found - kNames.begin());
}

bool QVBlockManager::PlayerMayTurnFloors() { return Game().gameState == State::InGame && Game().canRotateFloor; }

void QVBlockManager::RotateFloor(Object& floor, int direction, float duration, bool playSFX) {
  if (!PlayerMayTurnFloors()) return;
  NoteFirstFloorMove(true);
  // Blocks the turn while any floor is in a quarter turn, not just this one.
  if (_turningFloor) return;
  StartQuarterTurn(floor, direction, duration);
  if (playSFX) Game().StartCrumbleFX(duration);
}

void QVBlockManager::RotateFloorTrailer(Object& floor, int direction, float duration) {
  StartQuarterTurn(floor, direction, duration);
  Game().TrailerStartCrumbleFX(duration);
}

// Rounds to a quarter before adding the turn, so that the floor ends on one: from 100 degrees,
// clockwise goes to 90 + 90 = 180.
void QVBlockManager::StartQuarterTurn(Object& floor, int direction, float duration) {
  // The floor may be between quarters, in a drag or a snap.
  const float target =
      WrapAngle(NearestQuarter(floor.Euler().y) + (direction == kClockwise ? 1.0F : -1.0F) * kQuarterTurn);
  // Must precede the lines below, as it would clear the new marker and cancel the new tween.
  Halt(floor);
  rotationDuration = duration;
  _turningFloor = &floor;
  tween::RotateLocal(floor, {0, target, 0}, duration).With(Ease::OutSine).Then([this, &floor] {
    FloorRotateComplete(floor);
  });

  QVFloorCellControl& cells = Cells(floor);
  if (duration > 0) cells.ShowAllCells();
  // The state in which the turn will end, set now because FloorStatesChanged follows at once.
  cells.floorState = FloorStateFromRotation(target);
  FloorStatesChanged();
  if (direction == kClockwise) {
    cells.TurnClockwise();
  } else {
    cells.TurnAnticlockwise();
  }
}

void QVBlockManager::FloorRotateComplete(Object& floor) {
  Cells(floor).SetCells();
  Game().StopCrumbleFX();
  // A script can start a second floor while the first still turns. The marker then names the
  // second, and the end of the first must not clear it.
  if (_turningFloor == &floor) _turningFloor = nullptr;
}

void QVBlockManager::Halt(Object& floor) {
  tween::Cancel(floor);
  // RotateFloor refuses every turn while the marker is set, so a halted turn has to release it.
  if (_turningFloor == &floor) _turningFloor = nullptr;
}

void QVBlockManager::DragFloor(float deltaX) {
  if (!PlayerMayTurnFloors()) return;
  NoteFirstFloorMove(true);
  Object& floor = SelectedFloor();
  Cells(floor).ShowAllCells();
  // A still pointer leaves a running tween alone; only real movement takes the floor over.
  if (deltaX != 0) {
    Halt(floor);
    floor.SetEuler(floor.Euler() + Vec3(0, OrbitXSpeed * deltaX, 0));
  }
  if (std::abs(deltaX) > kSilentDrag) {
    // A drag has no known length, so the effect gets no end and lasts until it is paused or
    // stopped.
    Game().StartCrumbleFX(kInfinity);
  } else {
    Game().PauseCrumbleFX();
  }
}

void QVBlockManager::SnapFloors(float duration) {
  Object& floor = SelectedFloor();
  // A quarter turn that is still running knows where it ends.
  if (_turningFloor == &floor) return;
  Halt(floor);

  const Vec3 angles = floor.Euler();
  // A floor let go at 130 degrees returns to 90, and one at 140 goes on to 180.
  const float target = NearestQuarter(angles.y);
  const bool alreadyThere = Approximately(angles.y, target);
  const int state = FloorStateFromRotation(target);
  // A floor that was off its quarter is reported even if it goes back to the state it had.
  if (!alreadyThere || state != Cells(floor).floorState) {
    Cells(floor).floorState = state;
    FloorStatesChanged();
  }
  if (alreadyThere) {
    // A drag can end a rounding error away from its quarter; it must rest exactly on it.
    floor.SetLocalEuler({angles.x, kQuarterTurn * float(state), angles.z});
    return FloorRotateComplete(floor);
  }

  Game().StartCrumbleFX(duration);
  tween::RotateLocal(floor, {angles.x, target, angles.z}, duration).With(Ease::InOutSine).Then([this, &floor] {
    FloorRotateComplete(floor);
  });
}

// Works in passes: first all states are read, then the stories are told once, so that they never
// meet a mixture of old and new states, and last the cells are dressed.
void QVBlockManager::SetAllFloorStates(float delay) {
  After(delay, [this] {
    for (Object* floor : floors) {
      // One in motion has been given the state in which it will end.
      if (!tween::IsRunning(*floor))
        Cells(*floor).floorState = FloorStateFromRotation(NearestQuarter(floor->Euler().y));
    }
    FloorStatesChanged();
    for (Object* floor : floors) Cells(*floor).SetCells();
  });
}

// Callers write floorState first. The look-in views are closed as well, since the default names
// spare none of them.
void QVBlockManager::FloorStatesChanged() {
  Stories().UpdateStorysAfterFloorRotation();
  Interactions().ResetHighlightModelsExcept(kNone);
  TurnOffAllLookInControllersExceptNamed();
}

void QVBlockManager::TurnOffAllLookInControllersExceptNamed(std::string_view name1, std::string_view name2) {
  for (QVLookInsideController* view : lookInsideControllers) {
    if (view->appartmentName != name1 && view->appartmentName != name2) view->SetLookInStatusTo(false);
  }
}

void QVBlockManager::DragCamera(float deltaX, float deltaY) {
  const State state = Game().gameState;
  if (state == State::InGame) {
    NoteFirstCameraMove();
    Object& rig = *mainCameraObject;
    rig.SetEuler(rig.Euler() + Vec3(0, OrbitXSpeed * deltaX, 0));
    Vec3 position = rig.Position();
    // Dragging by a positive deltaY lowers the rig: 80 pixels at 0.0125 make one unit, within the
    // height limits.
    position.y = std::clamp(position.y - OrbitYSpeed * deltaY, minHeight, maxHeight);
    rig.SetPosition(position);
  } else if (state == State::InSecurityCameraFloor2 || state == State::InSecurityCameraRoof) {
    const float sign = Game().isNintendoSwitch || IsPadSelected() ? -1 : 1;
    Interactions().UpdateSecurityCameraRotation(sign * deltaX, sign * deltaY);
  }
}

void QVBlockManager::ChangeFloor(bool moveUp) {
  if (!PlayerMayTurnFloors()) return;
  NoteFirstFloorMove(false);
  const int next = selectedFloor + (moveUp ? 1 : -1);
  // At either end of the building the selection stays and its highlight merely flashes.
  if (next < 1 || next > kFloorCount) return FlashFloor();
  selectedFloor = next;
  MoveFloor(true);
}

void QVBlockManager::MoveFloor(bool animated) {
  const float base = kStoreyHeight * float(selectedFloor - 1);
  // Aims at the middle of a storey, but at the base of the roof: floor 3 gives 6 + 1.5 = 7.5, the
  // roof 15.
  const float height = selectedFloor == kFloorCount ? base : base + kStoreyHeight / 2;
  tween::MoveLocalY(*mainCameraObject, std::clamp(height, minHeight, maxHeight), animated ? 0.5F : 0)
      .With(Ease::InOutSine);
  if (animated) FlashFloor();
}

void QVBlockManager::FlashFloor() {
  if (Game().gameState != State::InGame) return;
  FlashCurrentFloor(true);
  // Holds the highlight itself, not its index, because another floor may be selected before the
  // second is over. Highlights run from the ground up, so the index is selectedFloor - 1.
  After(kFlashSeconds, [highlight = highlights.at(size_t(selectedFloor - 1))] {
    if (!Game().isTriggerHeldDown) highlight->SetActive(false);
  });
}

void QVBlockManager::FlashCurrentFloor(bool flashIt) {
  for (size_t i = 0; i < highlights.size(); ++i) highlights[i]->SetActive(flashIt && int(i) + 1 == selectedFloor);
}

void QVBlockManager::NoteFirstFloorMove(bool withHint) {
  // Reads the old flag and sets it in one step, so the rest runs only on the first move. Below,
  // withHint is tested first, so a move without a hint does not use up the hint's own flag.
  if (std::exchange(Game().haveMovedFloor, true)) return;
  Stories().hudControl->TogglePadTutorialBuilding(false);
  messagingManager->HideMessageNow(true);
  if (withHint && !std::exchange(_shownJimPresentHintMessage, true))
    messagingManager->DisplayPromptAfterDelay("在现在找到相同的公寓", kHintDelay);
}

void QVBlockManager::NoteFirstCameraMove() {
  if (std::exchange(Game().haveMovedCamera, true)) return;
  Stories().hudControl->TogglePadTutorialCamera(false);
  messagingManager->HideMessageNow(true);
  messagingManager->DisplayPromptAfterDelay("找到图片中的这对夫妇", kHintDelay);
}

}  // namespace ondrevo
