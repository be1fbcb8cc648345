#include "scenery/traffic.h"
#include "scenery/walkers.h"
#include "world/effects/particle_recipes.h"
#include "world/people/figure.h"
#include "world/street/site.h"
#include "world/street/vehicles.h"

namespace ondrevo::street {
namespace {

/// The middle of the lane beside the island.
constexpr float kNearLane = kNearKerb + 1.35F;
/// Traffic comes and goes this far out, where it is small and mostly behind houses.
constexpr float kFarOut = 56;

void AddWalkers(Site& site) {
  constexpr int kWalkers = 10;
  constexpr float kReach = 36;
  auto& manager = site.scene.Single<QVNPCManager>();
  manager.maxNPCsInPlay = 6;
  manager.npcLightlihood = 4;
  manager.npcFrequency = 7;

  // Routes run along the local z axis, which this turns to the world's x; the past is then at negative local x.
  Object& footway = site.root.AddChild("Walkers", {0, kPavementLevel, 0}, {0, 90, 0});
  for (int i = 0; i < kWalkers; ++i) {
    // A figure's clothes are part of it, so both of its routes lie in the half that it is dressed for.
    const bool past = i % 2 == 0;
    const float speed = 0.95F + 0.05F * float(i);
    const float lane = (kFootwayFrom + 0.2F + 0.07F * float(i)) * (past ? -1 : 1);
    Object& walker = footway.AddChild("Walker");
    Figure& figure = AddFigure(walker, past ? PastStranger(i / 2) : PresentStranger(i / 2));
    figure.Idle(figure.Walking(speed));
    auto& route = walker.Add<QVNPCRoute>();
    route.startPositionPast = route.startPositionModern = {lane, 0, -kReach};
    route.endPositionPast = route.endPositionModern = {lane, 0, kReach};
    route.routeDuration = 2 * kReach / speed;

    auto& motes = walker.Add<ParticleSystem>();
    motes.rate = 150;
    manager.npcPeopleObjects.push_back(&walker);
    manager.npcPeopleObjectsWithRenderers.push_back(&figure.renderer.GetObject());
    manager.npcParticleSystems.push_back(&motes);
    manager.NPCPastMaterial = manager.NPCPresentMaterial = figure.renderer.material;
  }
  manager.NPCParticlesPastMaterial = manager.NPCParticlesPresentMaterial = ParticleRenderer::DotMaterial();
}

void AddBus(Site& site) {
  auto& manager = site.scene.Single<QVBusManager>();
  manager.busStartPoint = {-kFarOut, kRoadLevel, kNearLane};
  // Its door comes level with May, and its body leaves the building in sight.
  manager.busStopPoint = {kMayAtBusStop.position.x - 3.3F, kRoadLevel, kNearLane};
  manager.busEndPoint = {kFarOut, kRoadLevel, kNearLane};
  manager.busFrequency = 35;
  manager.busArriveDuration = 8;
  manager.busStopDuration = 6;
  manager.busLeaveDuration = 8;
  Object& bus = Place(site.root, "Bus", Bus(), manager.busStartPoint).GetObject();
  manager.busObject = bus;
  manager.busSmoke1 = effects::Exhaust(bus, {-3.1F, 0.35F, 0.6F}).GetObject();
  manager.busSmoke2 = effects::Exhaust(bus, {-3.1F, 0.35F, -0.6F}).GetObject();
}

/// The cars drive out of the present into the past, and grow old as they cross.
void AddCars(Site& site) {
  auto& manager = site.scene.Single<QVTaxiManager>();
  manager.taxiStartPoint = {-kNearLane, kRoadLevel, -kFarOut};
  manager.taxiEndPoint = {-kNearLane, kRoadLevel, kFarOut};
  manager.taxiFrequency = 9;
  manager.taxiSpeed = 10;
  Object& carrier = site.root.AddChild("Taxi", manager.taxiStartPoint, {0, -90, 0});
  manager.taxiObject = carrier;

  const MeshRef wheel = Wheel().Shared();
  for (const Color paint : {palette::Yellow, palette::Red, palette::Turquoise}) {
    Object& car = carrier.AddChild("Car");
    for (const Era era : kEras) {
      Place(car, "Body", CarBody(era, paint, paint == palette::Yellow))
          .GetObject()
          .Add<HalfSpace>(era == Era::Past ? HalfSpace::Keep::PositiveZ : HalfSpace::Keep::NegativeZ);
    }
    auto& wheels = car.Add<QVCarWheelManager>();
    wheels.wheelSpeed = -4000;
    for (const Vec3 hub : kCarHubs) wheels.wheels.push_back(&Place(car, "Wheel", wheel, hub).GetObject());
    manager.carModels.push_back(&car);
    manager.carWheelManagers.push_back(&wheels);
    manager.taxiSmoke.push_back(&effects::Exhaust(carrier, {-1.95F, 0.3F, 0.4F}).GetObject());
  }
}

}  // namespace

void BuildStreetLife(Site& site) {
  AddWalkers(site);
  AddBus(site);
  AddCars(site);
}

}  // namespace ondrevo::street
