#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::john {

inline constexpr Spot kSofa = OnFloor(0.55F, 2.5F, 90);
inline constexpr Spot kMothersChair = OnFloor(1.6F, 1.25F, 75);
inline constexpr Spot kJohnsChair = OnFloor(2.4F, 0.62F);
inline constexpr Spot kFathersChair = OnFloor(3.2F, 1.25F, -75);
inline constexpr Spot kMiddle = OnFloor(2.2F, 2.6F);

// The bedroom.
inline constexpr Spot kBed = OnFloor(0.64F, 1.15F);
inline constexpr Spot kSittingOnBed = OnFloor(0.92F, 1.55F, 90);
inline constexpr Spot kDesk = OnFloor(2.45F, 0.42F);
/// On the desk, kept clear for his father's photograph.
inline constexpr Spot kPhotograph = OnFloor(2.45F, 0.5F).Up(0.75F);
inline constexpr Spot kByWindow = OnFloor(2, 3.3F);

}  // namespace spots::john

/// A table laid for three. Now there is one plate, and a pale patch where the family's picture hung.
void FurnishJohnsFlat(Room& room, Era era);
/// A boy's room that its owner has outgrown but never left.
void FurnishJohnsBedroom(Room& room, Era era);

}  // namespace ondrevo
