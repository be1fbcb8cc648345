#pragma once

#include "world/kit/spot.h"

/// The plan of the street, in world space. The building stands on a square island between four roads.
namespace ondrevo::street {

/// The heights of the pavements and of the roads.
inline constexpr float kPavementLevel = -0.14F;
inline constexpr float kRoadLevel = -0.26F;
/// Each road runs between these distances from the building's axis.
inline constexpr float kNearKerb = 10;
inline constexpr float kFarKerb = 16;
/// The walkers keep to the strip between this and the near kerb.
inline constexpr float kFootwayFrom = 8.85F;

// The benches of the title screen, seen from bearing 270. Whoever sits on one is put at its place.
inline constexpr Spot kPresentBench{{7.9F, kPavementLevel, -1.7F}, 90};
inline constexpr Spot kPastBench{{7.9F, kPavementLevel, 1.7F}, 90};

// Kept clear for people. All are in the past.
/// These two face each other at bearing 245.
inline constexpr Spot kBastard{{8.15F, kPavementLevel, 3.45F}, 0};
inline constexpr Spot kHussy{{8.15F, kPavementLevel, 4.1F}, 180};
/// The kennel is at bearing 220, and its dog sits before it and looks at the couple.
inline constexpr Spot kDogHouse{{6.3F, kPavementLevel, 7.6F}, 135};
inline constexpr Spot kDog{{7.15F, kPavementLevel, 6.75F}, 145};
/// She looks at the road. The bus comes from -x.
inline constexpr Spot kMayAtBusStop{{-2.3F, kPavementLevel, 8.3F}, 0};

/// At bearings 118 and 62.
inline constexpr Spot kPastNewspaperStand{{-8.1F, kPavementLevel, 4.3F}, 290};
inline constexpr Spot kPresentNewspaperStand{{-8.1F, kPavementLevel, -4.3F}, 250};

}  // namespace ondrevo::street
