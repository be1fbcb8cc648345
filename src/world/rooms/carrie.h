#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::carrie {

inline constexpr Spot kEasel = OnFloor(3.05F, 1.45F, 15);
inline constexpr Spot kAtEasel = OnFloor(2.1F, 2.1F, 120);
inline constexpr Spot kCouch = OnFloor(0.55F, 2.5F, 90);
inline constexpr Spot kByWindow = OnFloor(2, 3.2F);

}  // namespace spots::carrie

/// A studio crowded with work. Now the easel is bare, the walls are too, and bottles stand where the brushes did.
void FurnishCarriesFlat(Room& room, Era era);

}  // namespace ondrevo
