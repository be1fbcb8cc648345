#pragma once

#include <optional>

#include "world/building/plan.h"
#include "world/kit/spot.h"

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

}  // namespace ondrevo
