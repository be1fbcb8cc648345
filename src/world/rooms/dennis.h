#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::dennis {

/// His father's in the past.
inline constexpr Spot kArmchair = OnFloor(1.15F, 2.3F, 50);
inline constexpr Spot kMiddle = OnFloor(2.4F, 2.4F);
inline constexpr Spot kByBalconyDoor = OnFloor(3.3F, 2.7F, 90);

}  // namespace spots::dennis

/// His father's drab den of cups, bottles and a punchbag. Dennis has since painted it and filled it with plants.
void FurnishDennisFlat(Room& room, Era era);

}  // namespace ondrevo
