#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::tom_and_jess {

inline constexpr Spot kSofa = OnFloor(2.3F, 0.52F);
inline constexpr Spot kMiddle = OnFloor(2.2F, 2.6F);

// The bedroom.
inline constexpr Spot kBed = OnFloor(2.2F, 1.13F);
inline constexpr Spot kSittingOnBed = OnFloor(2.2F, 1.95F);
/// Kept clear in the past, for what the story brings.
inline constexpr Spot kNurseryCorner = OnFloor(0.55F, 2.9F);
/// Within reach of the plant on the sill.
inline constexpr Spot kByPlant = OnFloor(2.8F, 3.45F);

}  // namespace spots::tom_and_jess

/// Just moved in, with a crate for a table. The one plant has since become a jungle.
void FurnishTomAndJessLivingRoom(Room& room, Era era);
/// The same iron bed, in a bare room and in a well-loved one.
void FurnishTomAndJessBedroom(Room& room, Era era);

}  // namespace ondrevo
