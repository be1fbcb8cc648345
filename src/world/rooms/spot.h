#pragma once

#include "engine/scene/geometry.h"

namespace ondrevo {

/// A room's inner walls. `Back` (z = 0) is what one sees through the picture window, and is on the left from the
/// outer corner; `Side` (x = 0) is on the right. Both are measured from the corner that they share.
enum class Wall { Back, Side };

/// Where a thing or a person stands in a quarter's frame, and which way it faces: yaw 0 is towards the picture
/// window, 90 towards the other outer face and 45 towards the outer corner.
struct Spot {
  Vec3 position{0};
  float yaw = 0;

  constexpr Spot Up(float height) const { return {{position.x, position.y + height, position.z}, yaw}; }
};

constexpr Spot OnFloor(float x, float z, float yaw = 0) { return {{x, 0, z}, yaw}; }

}  // namespace ondrevo
