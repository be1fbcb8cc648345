#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::kim {

inline constexpr Spot kDesk = OnFloor(2.6F, 0.42F);
/// On the desk, kept clear for the computer.
inline constexpr Spot kComputer = OnFloor(2.6F, 0.4F).Up(0.75F);
inline constexpr Spot kDeskChair = OnFloor(3.15F, 1.1F, -150);
inline constexpr Spot kSofa = OnFloor(0.55F, 2.5F, 90);
inline constexpr Spot kPlayMat = OnFloor(2, 2.5F);
/// Inside the window onto the fire escape.
inline constexpr Spot kBySash = OnFloor(3.3F, 2, 90);

}  // namespace spots::kim

/// A strict home where a girl practised the piano and packed a case. Now it is her own, and full of toys.
void FurnishKimsFlat(Room& room, Era era);

}  // namespace ondrevo
