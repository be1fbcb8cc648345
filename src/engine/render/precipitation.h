#pragma once

#include "engine/render/particles.h"

namespace ondrevo {

/// Rain or snow. It fills only the air in front of the main camera, but each drop keeps its place in the world, so
/// the camera can move through it.
class Precipitation final : public ParticleRenderer {
 public:
  Precipitation() { overTheFinish = true; }

  /// From 0 (none) to 1. The drops follow a change over `settleSeconds`; in a scene's first moments, at once.
  float intensity = 0;
  /// Whether `windVelocity` slants the fall.
  bool wind = false;

  int dropCount = 1500;
  float settleSeconds = 1.5F;
  float fallSpeed = 12;
  Vec3 windVelocity{2, 0, 1};
  /// How far a flake drifts to either side.
  float flutter = 0;
  float dropSize = 0.02F;
  /// A drop is a streak as long as its way in this many seconds.
  float stretch = 0;
  Color color{1};

  /// Nothing falls below this height, nor in the upright cylinder about the origin that a roof keeps dry.
  float groundHeight = 0;
  float shelterRadius = 0;
  float shelterHeight = 0;

 private:
  void LateUpdate() override;
  bool IsDry(Vec3 point) const;

  float _shown = 0;
  Vec3 _travelled{0};
};

}  // namespace ondrevo
