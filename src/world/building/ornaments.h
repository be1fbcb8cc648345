#pragma once

#include "world/building/masonry.h"

/// What the tenants have hung on their walls, by which each flat is known from the street.
namespace ondrevo {

/// In the quarter's frame. They go when a look-in opens.
Model Ornaments(Quarter quarter, Era era);

// These are in the wall's space.
/// A lamp on a bracket: a lantern in the past and a plain bulkhead lamp in the present.
Model WallLamp(Vec2 at, Era era);
/// A striped awning with a scalloped edge, hung from the height `top`.
Model Awning(float from, float to, float top, float reach, Color stripe);
Model WashingLine(Vec3 from, Vec3 to, const std::vector<Color>& clothes);
Model StringOfLights(Vec3 from, Vec3 to, int bulbs);
Model SatelliteDish(Vec2 at);

}  // namespace ondrevo
