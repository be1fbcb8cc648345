#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "world/building/plan.h"
#include "world/kit/shapes.h"
#include "world/street/places.h"

namespace ondrevo {
class Daylight;
class QVGameManager;
}  // namespace ondrevo

namespace ondrevo::street {

/// What the builders of the street share. Both halves have one plan: it is drawn for the past, at z > 0, and the
/// present is its mirror image with other things standing on it.
class Site {
 public:
  explicit Site(Scene& scene);

  Scene& scene;
  Object& root;
  QVGameManager& game;
  Daylight& daylight;

  /// Adds a model that is in world space already. What glows in it shines at night, and snow settles on it.
  Renderer& Add(std::string name, const Model& model);
  /// Adds the snow that would lie on what a renderer draws.
  void AddSnow(const Renderer& renderer);
  /// Adds a glow that is there only at night.
  Renderer& AddGlow(std::string name, const Model& model);
  /// Puts smoke on a chimney; chance decides whether it is lit.
  void AddSmoke(Vec3 position);
};

/// How much of its colour the far air keeps in the past, which would otherwise lie under a brown sky.
inline constexpr float kSkyVividness = 0.55F;
inline constexpr float kDistanceVividness = 0.45F;

/// Takes something from the plan to that time's half.
inline Vec3 InHalf(Vec3 point, Era era) { return era == Era::Past ? point : point * Vec3(1, 1, -1); }
inline Model InHalf(const Model& model, Era era) { return model.Scaled(InHalf(Vec3(1), era)); }
inline Model StandingAt(const Model& model, const Spot& spot) { return model.Turned(spot.yaw).At(spot.position); }

void BuildSky(Site& site);
void BuildGround(Site& site);
void BuildIsland(Site& site);
void BuildNeighbours(Site& site);
void BuildSkyline(Site& site);
void BuildStreetLife(Site& site);

}  // namespace ondrevo::street
