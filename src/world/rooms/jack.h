#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::jack {

inline constexpr Spot kArmchair = OnFloor(0.75F, 3, 65);
inline constexpr Spot kDanceFloor = OnFloor(2.3F, 2.3F);
/// On the sideboard. In the past the object "Radio" stands here.
inline constexpr Spot kRadio = OnFloor(2.3F, 0.34F).Up(0.75F);
/// The three places on the shelf above it, which in the present are kept clear for his photographs.
inline constexpr std::array kShelfPhotographs{OnFloor(2.8F, 0.2F).Up(1.5F), OnFloor(2.3F, 0.2F).Up(1.5F),
                                              OnFloor(1.8F, 0.2F).Up(1.5F)};
inline constexpr Spot kAtShelf = OnFloor(2.3F, 0.95F, 180);

}  // namespace spots::jack

/// The room that he danced in with his mother. He has changed as little as he could.
void FurnishJacksFlat(Room& room, Era era);

}  // namespace ondrevo
