#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace ondrevo {

class ParticleSystem;

/// On a walker: the way it goes in each time, in local positions, along the z axis. The way back is 1 further along.
class QVNPCRoute final : public Component {
 public:
  Vec3 startPositionModern{0};
  Vec3 endPositionModern{0};
  Vec3 startPositionPast{0};
  Vec3 endPositionPast{0};
  float routeDuration = 0;
};

/// Sends people along the pavements by day.
class QVNPCManager final : public Component {
 public:
  static inline Ref<QVNPCManager> instance;

  /// Which walkers are out.
  std::vector<bool> numNPCsInPlay;
  int maxNPCsInPlay = 0;
  /// Each carries a `QVNPCRoute`.
  std::vector<Object*> npcPeopleObjects;
  std::vector<Object*> npcPeopleObjectsWithRenderers;
  std::vector<ParticleSystem*> npcParticleSystems;
  Material NPCPastMaterial;
  Material NPCPresentMaterial;
  Material NPCParticlesPastMaterial;
  Material NPCParticlesPresentMaterial;
  int numberOfNPCsInPlay = 0;
  /// One try in this many comes to nothing.
  int npcLightlihood = 0;
  /// Seconds between tries.
  float npcFrequency = 0;
  /// Draws the walkers as clouds of motes instead of figures.
  bool useParticles = false;

  void KillAllNPCs();

 private:
  void Created() override;
  void Started() override;
  void TryAfterDelay();
  void Spawn();
  void Retire(size_t walker);
};

}  // namespace ondrevo
