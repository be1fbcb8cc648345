/*
 * Checks which colliders a ray reports and when a trigger volume tells its object of a body. The
 * ray test puts one object for each rule along the default ray, which runs from the origin along
 * +z, and compares names in order. The trigger test moves a body between steps, since entering and
 * leaving are noticed in Scene::Step.
 */
#include "engine/scene/collider.h"

#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesHit(const Ray& ray, float reach = kInfinity, LayerMask layers = kDefaultRayLayers) {
  std::vector<std::string> names;
  for (const RayHit& hit : RaycastAll(ray, reach, layers)) names.push_back(hit.GetObject().name);
  return names;
}

TEST(Rays, HitEverythingInTheWayNearestFirst) {
  Scene scene;
  scene.AddObject("far", {0, 0, 9}, {0, 45, 0}).SetLocalScale(Vec3(2)).Add<BoxCollider>();
  scene.AddObject("sheet", {0, 0, 5}).Add<MeshCollider>(QuadMesh());
  scene.AddObject("sheet's back", {0, 0, 6}, {0, 180, 0}).Add<MeshCollider>(QuadMesh());
  scene.AddObject("around the origin").Add<BoxCollider>();
  scene.AddObject("disabled", {0, 0, 2}).Add<BoxCollider>().enabled = false;
  scene.AddObject("trigger", {0, 0, 2}).Add<TriggerVolume>();
  Object& marker = scene.AddObject("marker", {0, 0, 3});
  marker.layer = 9;
  marker.Add<BoxCollider>();

  EXPECT_THAT(NamesHit({}), ElementsAre("marker", "sheet", "far"));
  // The mask drops the marker, and a reach of 6 stops short of the far box.
  EXPECT_THAT(NamesHit({}, 6, ~MaskOf(9)), ElementsAre("sheet"));
  // Scaled to 2 and turned 45 degrees, the far box points an edge at the origin, half its diagonal
  // or about 1.414 before its centre.
  EXPECT_NEAR(RaycastAll({}).back().distance, 9 - std::sqrt(2.0), 1e-4);
}

TEST(Triggers, TellOfBodiesThatEnterAndLeave) {
  struct Door final : Component {
    void TriggerEntered(Collider& /*other*/) override { ++inside; }
    void TriggerLeft(Collider& /*other*/) override { --inside; }
    int inside = 0;
  };
  Scene scene;
  Object& room = scene.AddObject("room");
  room.Add<TriggerVolume>();
  const Door& door = room.Add<Door>();
  // Turned, its corner reaches the room's bounding box before it reaches the room.
  Object& visitor = scene.AddObject("visitor", {1.1F, 0, 1.1F}, {0, 45, 0});
  visitor.Add<BoxCollider>();
  auto& body = visitor.Add<RigidBody>();
  scene.Begin();

  scene.Step(0.1);
  // The turned box reaches in to x = 0.39, inside the room's 0.5, but along the diagonal its face
  // is 1.06 from the origin and the room's corner only 0.71.
  EXPECT_EQ(door.inside, 0);
  visitor.SetPosition({0.7F, 0, 0.7F});
  scene.Step(0.1);
  scene.Step(0.1);
  // Two steps inside still count as one entry.
  EXPECT_EQ(door.inside, 1);
  body.detectCollisions = false;
  scene.Step(0.1);
  EXPECT_EQ(door.inside, 0);
}

}  // namespace
}  // namespace ondrevo
