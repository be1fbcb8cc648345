#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::leroy {

inline constexpr Spot kDanceFloor = OnFloor(2.2F, 2.5F);
inline constexpr Spot kSofa = OnFloor(0.55F, 2.55F, 90);
inline constexpr Spot kAtCooker = OnFloor(2.05F, 1.05F, 180);
inline constexpr Spot kByBalconyDoor = OnFloor(3.3F, 2.7F, 90);

}  // namespace spots::leroy

/// His mother's kitchen, with a boy's records creeping in. The records won: it is a studio now.
void FurnishLeroysFlat(Room& room, Era era);

}  // namespace ondrevo
