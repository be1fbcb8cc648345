#pragma once

#include <optional>

#include "world/building/plan.h"

namespace ondrevo {

class Object;

/// Where and when something of a story stands: a quarter in one time, in the quarter's own frame (its balcony and,
/// on the ground floor, the pavement before it included), or the street that does not turn, in the world's frame.
struct Site {
  std::optional<Quarter> quarter;
  Era era = Era::Present;

  bool operator==(const Site&) const = default;
  /// The cell, or the top of the scene.
  Object& Root() const;
};

constexpr Site InPast(Quarter quarter) { return {quarter, Era::Past}; }
constexpr Site InPresent(Quarter quarter) { return {quarter, Era::Present}; }
constexpr Site OnStreet(Era era) { return {std::nullopt, era}; }

/// A place to stand, and the way to face there. In a quarter, yaw 0 looks out of the right face, 90 out of the left
/// face, and 45 towards the outer corner.
struct Spot {
  Vec3 position{0};
  float yaw = 0;

  /// The spot this far ahead, and this far to the right, facing the same way or turned.
  Spot Beside(float ahead, float right, float turn = 0) const {
    return {position + FromEuler({0, yaw, 0}) * Vec3(right, 0, ahead), yaw + turn};
  }
};

}  // namespace ondrevo
