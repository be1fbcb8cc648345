#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

/// The game's one source of chance. The same seed gives the same game on every machine.
namespace ondrevo::random {

void Seed(std::uint32_t seed);
/// From `min` up to but not including `end`; `min` if there is nothing between them.
int Int(int min, int end);
/// Both ends included.
float Float(float min, float max);
inline bool Coin() { return Int(0, 2) == 1; }
Vec3 InUnitSphere();

/// Smooth noise from 0 to 1. It depends only on the place, not on the seed.
float Perlin(float x, float y);

}  // namespace ondrevo::random
