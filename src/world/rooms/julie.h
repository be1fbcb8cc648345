#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::julie {

/// In the present the object "Mother's Chair" stands here.
inline constexpr Spot kMothersChair = OnFloor(1.3F, 2.2F, 40);
inline constexpr Spot kDesk = OnFloor(2.6F, 0.42F);
/// On the desk, kept clear for the computer.
inline constexpr Spot kComputer = OnFloor(2.6F, 0.4F).Up(0.75F);
inline constexpr Spot kDeskChair = OnFloor(3.1F, 1.15F, -150);
inline constexpr Spot kMiddle = OnFloor(2.4F, 2.6F);

}  // namespace spots::julie

/// Her mother's sewing room, with a doll's house in it. Now it is Julie who does the looking after.
void FurnishJuliesFlat(Room& room, Era era);

}  // namespace ondrevo
