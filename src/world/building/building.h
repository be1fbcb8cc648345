#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "world/building/plan.h"

namespace ondrevo {

class Collider;
class QVCellControl;
class QVFloorCellControl;
class QVLookInsideController;
class Renderer;
class Scene;

/// One quarter in the dress of one time. Parts that a quarter does not have are null.
struct Cell {
  /// In the quarter's frame, cut at the plane between the times, and active while the quarter is in this time.
  Object* object = nullptr;
  /// The glass and glazing bars of each window, in the order of `OpeningsOf`. Switching one off opens the window.
  std::vector<Renderer*> panes;
  Renderer* curtains = nullptr;
  /// Everything that a look-in dissolves.
  std::vector<Renderer*> facade;
  /// Stops taps just behind the glass of both faces.
  Collider* facadeCollider = nullptr;
  /// Plain plaster on the two inner walls and the floor, for a room that nobody furnishes.
  Renderer* bareRoom = nullptr;

  /// Rests at scale 0.5 and carries the collider.
  Object* lookInButton = nullptr;

  /// The balcony door, with its renderer. It stands on its hinge with its local z upright, so that a negative local
  /// z angle swings it outwards; the leaf lies along its local x.
  Object* door = nullptr;
  /// A child of `door`, with its own renderer.
  Object* doorGlass = nullptr;
  /// Kim's window onto the fire escape: closed at local position zero, open at `kSashRaised`.
  Object* sash = nullptr;
  /// This quarter's length of the drain pipe. The lowest is pivoted at its top, and a negative local x angle tips
  /// its mouth towards the plant.
  Object* drainPipe = nullptr;
};

inline constexpr Vec3 kSashRaised{0, 0.95F, 0};

/// The directory of the building, through which other builders put things into it. `BuildBuilding` fills it in, and
/// so has to run before them.
class Building final : public Component {
 public:
  Cell& CellOf(Quarter quarter, Era era) { return cells[int(quarter)][int(era)]; }
  Object& FloorObject(Quarter quarter) const { return *floors[FloorOf(quarter)]; }
  /// An object in the quarter's frame that is active in both times and never cut.
  Object& FrameOf(Quarter quarter) const { return *frames[int(quarter)]; }
  /// Null for the roof, the neighbour, the entrance and the power box corner.
  QVLookInsideController* LookIn(Quarter quarter) const { return lookIns[int(quarter)]; }

  /// Gives `object` a cell control by which it counts as visible while the quarter is in that time.
  QVCellControl& AddCellControl(Object& object, Quarter quarter, Era era) const;

  /// The roof first.
  std::array<Object*, kFloorCount> floors{};
  std::array<QVFloorCellControl*, kFloorCount> floorControls{};
  std::array<Object*, kQuarterCount> frames{};
  std::array<std::array<Cell, kEras.size()>, kQuarterCount> cells;
  std::array<QVLookInsideController*, kQuarterCount> lookIns{};
};

/// Makes the six floors with their cells, facades, look-ins and roof, and sets the block manager's values.
void BuildBuilding(Scene& scene);

}  // namespace ondrevo
