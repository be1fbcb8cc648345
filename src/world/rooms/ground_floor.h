#pragma once

#include <vector>

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::ground_floor {

// The bar. Drinkers face the counter, with their side to the front.
inline constexpr std::array kBarStools{OnFloor(1.85F, 1.9F, 180), OnFloor(2.55F, 1.9F, 180), OnFloor(3.25F, 1.9F, 180)};
inline constexpr Spot kBarman = OnFloor(2.5F, 0.65F);
/// A table in the window, with a chair on either side of it.
inline constexpr Spot kBarTable = OnFloor(2.65F, 3.15F);
inline constexpr std::array kBarChairs{OnFloor(2, 3.15F, 80), OnFloor(3.3F, 3.15F, -80)};

inline constexpr Spot kShopkeeper = OnFloor(1.9F, 0.95F);

/// The way from a place in the bar to one on the pavement before its front: out of its street door and round the
/// corner, rather than through the shop window. In the bar's own space, as a path arrow wants it.
std::vector<Vec3> OutOfTheBarDoor(Vec3 inside, Vec3 outside);

}  // namespace spots::ground_floor

/// A saloon with a piano, which has got a jukebox and some neon since.
void FurnishBar(Room& room, Era era);
/// A grocer's with sacks and scales, which May has made into a shop for flowers and everything else.
void FurnishStore(Room& room, Era era);
/// The hall, with the stairs and everybody's letter boxes.
void FurnishEntrance(Room& room, Era era);
/// The boiler room, where the house has always done its washing.
void FurnishLaundry(Room& room, Era era);

}  // namespace ondrevo
