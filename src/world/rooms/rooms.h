#pragma once

#include "engine/scene/component.h"
#include "world/building/plan.h"

namespace ondrevo {

class Renderer;
class Scene;

/// What a furnished cell has. Things that were put apart are children of the cell's object, and are found by name.
struct Furnishing {
  /// Carries the room's light. While it is inactive the lampshades are dark too.
  Object* lamp = nullptr;
  Renderer* furniture = nullptr;
};

/// The directory of the furnished rooms, which `BuildRooms` fills in.
class Rooms final : public Component {
 public:
  /// All null for a roof quarter.
  Furnishing& Of(Quarter quarter, Era era) { return _furnishings[int(quarter)][int(era)]; }

 private:
  std::array<std::array<Furnishing, kEras.size()>, kQuarterCount> _furnishings;
};

/// Furnishes one indoor quarter, in one time, under `cell`.
Furnishing Furnish(Object& cell, Quarter quarter, Era era);

/// Furnishes every indoor cell of the building and hands their lights to the game manager.
void BuildRooms(Scene& scene);

}  // namespace ondrevo
