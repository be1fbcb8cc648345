#pragma once

#include <array>

#include "controls/floor_cell_control.h"
#include "engine/render/texture.h"

namespace ondrevo {

class QVLookInsideController;
class QVMessagingManager;

inline constexpr int kFloorCount = 6;
/// Every floor's state, from the roof down.
using FloorStates = std::array<int, kFloorCount>;

/// The building: turns, drags and snaps its floors, tells the stories when one has moved, and orbits the camera.
class QVBlockManager final : public Component {
 public:
  static inline Ref<QVBlockManager> instance;
  static constexpr float kStoreyHeight = 3;
  /// The directions of a quarter turn. Any number but `kClockwise` turns the other way.
  static constexpr int kClockwise = 1;
  static constexpr int kAnticlockwise = 0;
  /// The name of no look-in view.
  static constexpr std::string_view kNoLookIn = "none";

  /// From the roof down; each carries a `QVFloorCellControl`.
  std::vector<Object*> floors;
  /// Counts from the ground: 1 is the ground floor and 6 the roof.
  int selectedFloor = 1;
  /// Degrees of yaw, and units of height, for each pixel of a drag.
  float OrbitXSpeed = 0.1F;
  float OrbitYSpeed = 0.0125F;
  float minHeight = 0;
  float maxHeight = 16;
  float rotationDuration = 0;
  std::vector<TextureRef> texturesPast;
  std::vector<TextureRef> texturesPresent;
  /// One for each floor, from the ground up.
  std::vector<Object*> highlights;
  /// The camera rig.
  Link<Object> mainCameraObject;
  Link<QVMessagingManager> messagingManager;
  std::vector<QVLookInsideController*> lookInsideControllers;

  // Floors by their index in `floors`.
  QVFloorCellControl& CellsOf(int floorIndex) const;
  int FloorState(int floorIndex) const { return CellsOf(floorIndex).floorState; }
  FloorStates ReturnFloorStates() const;
  /// Stops a floor and stands it in a state, dressed. The stories are not told.
  void PlaceFloor(int floorIndex, int state);
  /// 0 for an angle that is no quarter.
  static int FloorStateFromRotation(float angle);
  /// Counts from the ground and from 0.
  static int ReturnFloorIndexFromObject(const Object& floor);

  // Turning.
  /// The player's quarter turn.
  void RotateFloor(Object& floor, int direction, float duration, bool playSFX);
  /// A script's quarter turn, whatever the game's state.
  void RotateFloorTrailer(Object& floor, int direction, float duration);
  void DragFloor(float deltaX);
  /// Ends a drag of the selected floor on the nearest quarter.
  void SnapFloors(float duration);
  /// Reads every floor's state from its angle, and dresses it.
  void SetAllFloorStates(float delay);

  // The camera.
  /// Orbits and climbs, or steers the security camera that the player looks through.
  void DragCamera(float deltaX, float deltaY);
  /// Selects the next floor up or down and brings the camera to it.
  void ChangeFloor(bool moveUp);
  void MoveFloor(bool animated);

  /// Shows the selected floor's highlight for a second, or for as long as the floor modifier is held.
  void FlashFloor();
  void FlashCurrentFloor(bool flashIt);

  /// With no names, closes them all.
  void TurnOffAllLookInControllersExceptNamed(std::string_view name1 = kNoLookIn, std::string_view name2 = kNoLookIn);

 private:
  void Created() override;
  void Started() override;

  Object& SelectedFloor() const { return *floors.at(floors.size() - size_t(selectedFloor)); }
  static bool PlayerMayTurnFloors();
  void NoteFirstFloorMove(bool withHint);
  void NoteFirstCameraMove();

  void StartQuarterTurn(Object& floor, int direction, float duration);
  void FloorRotateComplete(Object& floor);
  /// Ends the floor's turn or snap where it is.
  void Halt(Object& floor);
  void FloorStatesChanged();

  /// While a quarter turn runs, the player cannot start another.
  Object* _turningFloor = nullptr;
  bool _shownJimPresentHintMessage = false;
};

inline QVBlockManager& Blocks() { return *QVBlockManager::instance; }

}  // namespace ondrevo
