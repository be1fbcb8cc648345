#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::neighbour {

inline constexpr Spot kArmchair = OnFloor(1.2F, 2.4F, 50);
inline constexpr Spot kDeskChair = OnFloor(2.75F, 1.05F, 200);

}  // namespace spots::neighbour

/// A writer walled in by books, and after him a student with a bicycle.
void FurnishNeighboursFlat(Room& room, Era era);

}  // namespace ondrevo
