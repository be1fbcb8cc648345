/*
 * Sends people along their routes, drawn from a fixed pool that is switched on and off. A
 * repeating timer tries to start one walker at a time, and the end of the walk returns that walker
 * to the pool. The lists of figures, renderers and particle systems share one index, and the flags
 * and the count of walkers in play must change together.
 */
#include "scenery/walkers.h"

#include "core/game.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {

void QVNPCManager::Created() { Register(*this); }

void QVNPCManager::Started() {
  constexpr int kMostOnMobile = 8;
  if (Game().isMobile) maxNPCsInPlay = kMostOnMobile;
  numNPCsInPlay.assign(npcPeopleObjects.size(), false);
  for (size_t i = 0; i < npcPeopleObjects.size(); ++i) {
    Renderer* figure = npcPeopleObjectsWithRenderers[i]->Get<Renderer>();
    figure->enabled = !useParticles;
    npcParticleSystems[i]->emissionEnabled = useParticles;
    npcParticleSystems[i]->shape = ParticleSystem::Shape::Renderer;
    npcParticleSystems[i]->shapeRenderer = figure;
  }
  // Hides everyone at the start. The flags must be sized first, since they set how far this loop
  // runs.
  KillAllNPCs();
  TryAfterDelay();
}

void QVNPCManager::TryAfterDelay() {
  After(npcFrequency, [this] {
    // With `npcLightlihood` at 4 the draw gives 0 to 3, so three tries in four go ahead.
    if (Game().isDayTime && random::Int(0, npcLightlihood) != 0) Spawn();
    TryAfterDelay();
  });
}

void QVNPCManager::Spawn() {
  std::vector<size_t> free;
  for (size_t i = 0; i < numNPCsInPlay.size(); ++i) {
    if (!numNPCsInPlay[i]) free.push_back(i);
  }
  if (numberOfNPCsInPlay >= maxNPCsInPlay || free.empty()) return;
  const size_t index = free[size_t(random::Int(0, int(free.size())))];
  numNPCsInPlay[index] = true;
  ++numberOfNPCsInPlay;

  Object& walker = *npcPeopleObjects[index];
  const QVNPCRoute& route = *walker.Get<QVNPCRoute>();
  const bool past = random::Coin();
  npcPeopleObjectsWithRenderers[index]->Get<Renderer>()->material = past ? NPCPastMaterial : NPCPresentMaterial;
  if (useParticles) {
    npcParticleSystems[index]->material = past ? NPCParticlesPastMaterial : NPCParticlesPresentMaterial;
    npcParticleSystems[index]->Play();
  }

  const Vec3 start = past ? route.startPositionPast : route.startPositionModern;
  const Vec3 end = past ? route.endPositionPast : route.endPositionModern;
  const bool back = random::Coin();
  // On the way back both ends are shifted by `kForward`, so the two directions run side by side,
  // and the z scale of -1 mirrors the figure.
  walker.SetLocalPosition(back ? end + kForward : start).SetLocalScale({1, 1, back ? -1 : 1}).SetActive(true);
  tween::MoveLocal(walker, back ? start + kForward : end, route.routeDuration).Then([this, index] { Retire(index); });
}

void QVNPCManager::Retire(size_t walker) {
  tween::Cancel(*npcPeopleObjects[walker]);
  npcPeopleObjects[walker]->SetActive(false);
  npcParticleSystems[walker]->Stop();
  // Only a walker marked as in play lowers the count, so retiring one twice cannot take it below
  // zero.
  if (numNPCsInPlay[walker]) --numberOfNPCsInPlay;
  numNPCsInPlay[walker] = false;
}

void QVNPCManager::KillAllNPCs() {
  for (size_t i = 0; i < numNPCsInPlay.size(); ++i) Retire(i);
}

}  // namespace ondrevo
