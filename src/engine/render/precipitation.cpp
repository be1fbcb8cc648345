#include "engine/render/precipitation.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>

#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace ondrevo {
namespace {

/// The drops fill a box of this size, which repeats in all directions; the copy before the camera is the one drawn.
constexpr Vec3 kTile{24, 12, 24};
/// Nearer drops would be blots on the lens.
constexpr float kNearest = 4;
/// What the weather is in a scene's first moments, it has always been.
constexpr double kOpeningSeconds = 0.5;

}  // namespace

bool Precipitation::IsDry(Vec3 point) const {
  return point.y < groundHeight || (point.y < shelterHeight && glm::length(Vec2(point.x, point.z)) < shelterRadius);
}

void Precipitation::LateUpdate() {
  const float step = clock::Now() < kOpeningSeconds || settleSeconds <= 0 ? 1 : clock::Delta() / settleSeconds;
  _shown += std::clamp(intensity - _shown, -step, step);
  _particles.clear();
  const Camera* camera = _shown > 0 ? Camera::Main() : nullptr;
  if (!camera) return;

  const Vec3 velocity = Vec3(0, -fallSpeed, 0) + (wind ? windVelocity : Vec3(0));
  _travelled = glm::mod(_travelled + velocity * clock::Delta(), kTile);
  const Object& eye = camera->GetObject();
  const Vec3 corner = eye.Position() + eye.Forward() * (kNearest + kTile.z / 2) - kTile * 0.5F;
  const Quat toView = glm::conjugate(eye.Rotation());
  const Vec2 slope = std::tan(glm::radians(camera->fieldOfView / 2)) * Vec2(camera->Aspect(), 1);
  const auto time = float(clock::Now());

  Dice dice;  // The same throws every frame, so each drop stays itself.
  for (int i = 0; i < int(float(dropCount) * _shown); ++i) {
    const Vec3 home = dice.InCube() * kTile;
    const float weight = dice.Float(0.55F, 1.3F);
    Vec3 position = corner + glm::mod(home + _travelled - corner, kTile);
    const Vec3 seen = toView * (position - eye.Position());
    if (seen.z < kNearest || std::abs(seen.x) > seen.z * slope.x + 1 || std::abs(seen.y) > seen.z * slope.y + 1)
      continue;
    if (flutter != 0) position += Vec3(std::sin(time * weight + home.x), 0, std::cos(time * weight + home.z)) * flutter;
    if (IsDry(position)) continue;
    const float nearness = std::min((seen.z - kNearest) / kNearest, 1.F);
    _particles.push_back({.position = position,
                          .size = dropSize * weight,
                          .color = WithAlpha(color, color.a * std::min(weight, 1.F) * nearness),
                          .streak = velocity * (stretch * weight / 2)});
  }
}

}  // namespace ondrevo
