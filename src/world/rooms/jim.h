#pragma once

#include "world/rooms/room.h"

namespace ondrevo {

namespace spots::jim {

inline constexpr Spot kArmchair = OnFloor(2.85F, 1.75F, -12);
inline constexpr Spot kWifesChair = OnFloor(1.25F, 1.9F, 28);
/// Between the two chairs, on the tea table. The story stands the urn here.
inline constexpr Spot kUrn = OnFloor(2.07F, 2.1F).Up(0.62F);
inline constexpr Spot kByWindow = OnFloor(2, 3.1F);

// The workshop. One key lies on the bench and the other on the chest of drawers.
inline constexpr Spot kYellowKey = OnFloor(2.45F, 0.55F).Up(0.9F);
inline constexpr Spot kGreenKey = OnFloor(0.42F, 2.2F, 90).Up(0.9F);
inline constexpr Spot kAtWorkbench = OnFloor(2.2F, 1.2F, 180);

}  // namespace spots::jim

/// Two chairs by the fire. Now the fire is out, her flowers are dead, and an urn stands where the teapot stood.
void FurnishJimsFlat(Room& room, Era era);
/// Where he made birdhouses. The last was never finished, and half of the tools are gone.
void FurnishJimsWorkshop(Room& room, Era era);

}  // namespace ondrevo
