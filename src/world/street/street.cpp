/*
 * Gives the builders their shared Site and runs them in turn. The helpers of Site make a thing and
 * also register it: with the game manager for the street lights, with Daylight for snow and smoke.
 * The snow on the building's roof goes through the same AddSnow as the street's own models.
 */
#include "world/street/street.h"

#include "core/game_manager.h"
#include "scenery/daylight.h"
#include "scenery/traffic.h"
#include "world/building/building.h"
#include "world/effects/particle_recipes.h"
#include "world/street/site.h"

namespace ondrevo {
namespace street {

Site::Site(Scene& scene)
    : scene(scene),
      root(scene.AddObject("Street")),
      game(scene.Single<QVGameManager>()),
      daylight(scene.Single<Daylight>()) {}

Renderer& Site::Add(std::string name, const Model& model) {
  Renderer& renderer = Place(root, std::move(name), model);
  game.streetLights.push_back(&renderer);
  AddSnow(renderer);
  return renderer;
}

void Site::AddSnow(const Renderer& renderer) {
  constexpr float kSteepest = 0.6F;
  constexpr float kDepth = 0.04F;
  const Mesh& mesh = *renderer.mesh;
  Mesh snow;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[first + i]]; };
    // The mean upward part of the normals has to reach 0.6, a slope of about 53 degrees: a roof at
    // 45 degrees, 0.71, takes snow and a wall, 0, does not.
    if (corner(0).normal.y + corner(1).normal.y + corner(2).normal.y < 3 * kSteepest) continue;
    for (size_t i = 0; i < 3; ++i) {
      // Triangles do not share corners here, so the next index is the count of vertices before
      // this one is added.
      snow.indices.push_back(std::uint32_t(snow.vertices.size()));
      snow.vertices.push_back(
          {corner(i).position + kUp * kDepth, corner(i).normal, Rgb(0xeef1f8), {}, 0, corner(i).vivid});
    }
  }
  // The snow hangs under the object it lies on and keeps its local coordinates, so the two move
  // together.
  if (!snow.indices.empty()) daylight.snowCover.push_back(&Place(renderer.GetObject(), "Snow", Share(std::move(snow))));
}

Renderer& Site::AddGlow(std::string name, const Model& model) {
  Renderer& glow = Place(root, std::move(name), model);
  glow.material = UnlitMaterial(nullptr, Blend::Additive);
  game.streetLightsCones.push_back(&glow.GetObject());
  return glow;
}

void Site::AddSmoke(Vec3 position) {
  ParticleSystem& smoke = effects::ChimneySmoke(root, position);
  smoke.GetObject().Add<QVSmokeParticlesToggle>();
  daylight.vapours.push_back(&smoke.material);
}

namespace {

void AddSnowOnTheRoof(Site& site) {
  for (const Quarter quarter : kQuarters) {
    if (FloorOf(quarter) != kRoofFloor) continue;
    for (const Era era : kEras) {
      for (const Renderer* part : site.scene.Single<Building>().CellOf(quarter, era).object->GetAllBelow<Renderer>()) {
        // A part that is not drawn, or only casts a shadow, would leave its snow floating in the
        // air.
        if (part->enabled && part->shadows != Shadows::Only) site.AddSnow(*part);
      }
    }
  }
}

}  // namespace
}  // namespace street

void BuildStreet(Scene& scene) {
  street::Site site(scene);
  street::BuildSky(site);
  street::BuildGround(site);
  street::BuildIsland(site);
  street::BuildNeighbours(site);
  street::BuildSkyline(site);
  street::BuildStreetLife(site);
  street::AddSnowOnTheRoof(site);
}

}  // namespace ondrevo
