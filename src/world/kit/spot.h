#pragma once

#include "engine/scene/geometry.h"

namespace ondrevo {

/// A place to stand, and the way to face there. In a quarter, yaw 0 looks out of the right face, 90 out of the left
/// face, and 45 towards the outer corner.
struct Spot {
  Vec3 position{0};
  float yaw = 0;

  constexpr Spot Up(float height) const { return {{position.x, position.y + height, position.z}, yaw}; }
  /// The spot this far ahead, and this far to the right, facing the same way or turned.
  Spot Beside(float ahead, float right, float turn = 0) const {
    return {position + FromEuler({0, yaw, 0}) * Vec3(right, 0, ahead), yaw + turn};
  }
};

constexpr Spot OnFloor(float x, float z, float yaw = 0) { return {{x, 0, z}, yaw}; }

}  // namespace ondrevo
