#pragma once

#include "world/building/masonry.h"

/// Plants for the outside of the building, made of single leaves that face the street (+z).
namespace ondrevo {

/// Leaves scattered over an oval about the origin, with `blooms` flowers among them.
Model Foliage(Vec2 radii, int leaves, unsigned seed, int blooms = 0, Color flower = {});
/// A climber in the wall's space, thinning out from its root to its tip.
Model Climber(Vec2 root, Vec2 tip, float width, unsigned seed, int blooms = 0, Color flower = {});
/// A trough of flowers under a window, in the wall's space.
Model WindowBox(const Opening& window, Color paint, Color flower);
/// A round shrub that stands on the origin and can be seen from all sides.
Model Shrub(float radius, Color leaf, unsigned seed, int blooms = 0, Color flower = {});
Model ShrubInTub(float radius, Color tub, unsigned seed, int blooms = 0, Color flower = {});

}  // namespace ondrevo
