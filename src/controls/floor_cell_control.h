#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

/// One floor's quarter-turn position, and its four quarters in their two dresses: two quarters show the past and two
/// the present, and each turn moves the past pair on by one.
class QVFloorCellControl final : public Component {
 public:
  static constexpr int kQuarters = 4;

  /// Chooses which quarters are past in state 0.
  int floorNumber = 0;
  std::vector<Object*> pastCells;
  std::vector<Object*> presentCells;
  /// 0 to 3, for a yaw of 0 to 270.
  int floorState = 0;
  std::vector<int> wallTextureIndexes;
  /// Objects with particle systems.
  std::vector<Object*> dust;

  /// Shows each quarter in the one dress that the state gives it.
  void SetCells();
  /// Shows both dresses, for a floor in motion.
  void ShowAllCells();
  void TurnClockwise() { PlayDust(); }
  void TurnAnticlockwise() { PlayDust(); }

 private:
  void PlayDust();
};

/// Tells whether the quarter that its object belongs to is in that object's time.
class QVCellControl final : public Component {
 public:
  Link<QVFloorCellControl> floorCellControl;
  /// The floor states in which it is.
  std::vector<int> visibleIndex;

  bool IsThisCellVisible() const;
};

}  // namespace ondrevo
