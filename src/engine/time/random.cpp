#include "engine/time/random.h"

#include <stb_perlin.h>
#include <random>

namespace ondrevo::random {
namespace {

// The standard distributions differ between libraries, so the generator's bits are used directly.
std::mt19937 generator;

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

int Int(int min, int end) {
  if (end <= min) return min;
  return int(min + std::int64_t(generator() * std::uint64_t(std::int64_t(end) - min) >> 32));
}

float Float(float min, float max) { return float(min + (double(max) - min) * generator() / std::mt19937::max()); }

Vec3 InUnitSphere() {
  for (;;) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

float Perlin(float x, float y) { return glm::clamp(0.5F + 0.5F * stb_perlin_noise3(x, y, 0.37F, 0, 0, 0), 0.0F, 1.0F); }

}  // namespace ondrevo::random
