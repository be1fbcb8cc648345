#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::may {

inline constexpr Spot kByWindow = OnFloor(2, 3.25F);
inline constexpr Spot kSofa = OnFloor(2.3F, 0.52F);
inline constexpr Spot kTeaChair = OnFloor(1.15F, 3, 120);
inline constexpr Spot kDogBasket = OnFloor(3.15F, 2.2F);

}  // namespace spots::may

/// She kept supper warm for a man with a guitar. Now there is a dog's basket, and flowers that she bought herself.
void FurnishMaysFlat(Room& room, Era era);

}  // namespace ondrevo
