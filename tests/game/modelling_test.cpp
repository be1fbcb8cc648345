/*
 * Builds shapes and furnished rooms outside a running game and checks their geometry by
 * measurement. The first test turns each shape into a mesh and compares its signed volume with one
 * worked out by hand. The second furnishes a fresh scene for each quarter and era, the roof floor
 * excepted, then counts triangles and measures the space they fill.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "world/kit/shapes.h"
#include "world/rooms/rooms.h"

namespace ondrevo {
namespace {

/// Comes out right only if the surface is closed and every triangle faces outwards.
float Volume(const Model& model) {
  // The shift keeps faces off the origin. A face whose plane passes through the origin adds
  // nothing to the sum, so its absence would go unnoticed.
  const Mesh mesh = model.At(3, 5, 7).GetMesh();
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Modelling, SolidsAreClosedAndFaceOutwards) {
  const Color paint = palette::Oak;
  const std::vector<Vec2> anticlockwise{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<Vec2> clockwise(anticlockwise.rbegin(), anticlockwise.rend());
  // The outline is 2 by 2 less 1 by 1, hence 3. A four-sided cylinder of radius 1 stands on a
  // square of diagonal 2, hence 2. The mirrored box gives 2 because the original stays beside its
  // reflection.
  const struct {
    const char* name;
    Model model;
    float volume;
  } solids[] = {
      {"box", BoxBetween({1, 2, 3}, {0, 0, 0}, paint), 6},
      {"bevelled box", BevelBox({1, 2, 3}, paint, 0.01F), 6},
      {"slab", Slab({1, 2, 3}, paint, 0.01F), 6},
      {"pyramid", Taper({3, 3}, {0, 0}, 1, paint), 3},
      {"four-sided cylinder", Cylinder(1, 1, paint, 4), 2},
      {"four-sided cone", Cone(1, 0, 3, paint, 4), 2},
      {"sphere", Sphere(0.5F, paint, 48), 0.52F},
      {"concave outline", Extrude(anticlockwise, 1, paint), 3},
      {"the same, the other way round", Extrude(clockwise, 1, paint), 3},
      {"wall with a window", WallWithHoles({4, 3}, 1, {{{1, 1}, {2, 2}}}, paint), 11},
      {"mirrored", Box({1, 1, 1}, paint).At(2, 0, 0).MirroredX(), 2},
  };
  for (const auto& solid : solids) EXPECT_NEAR(Volume(solid.model), solid.volume, 0.01F) << solid.name;
}

TEST(Rooms, NothingPokesThroughAWallAndNoRoomIsTooDear) {
  constexpr size_t kMostTriangles = 3000;
  constexpr float kSlack = 0.05F;
  for (const Quarter quarter : kQuarters) {
    if (FloorOf(quarter) == kRoofFloor) continue;
    for (const Era era : kEras) {
      SCOPED_TRACE(std::string(NameOf(quarter)) + (era == Era::Past ? ", past" : ", present"));
      Scene scene;
      Object& cell = scene.AddObject("Cell");
      Furnish(cell, quarter, era);
      size_t triangles = 0;
      Bounds bounds;
      for (Renderer* renderer : cell.GetAllBelow<Renderer>()) {
        triangles += renderer->mesh->TriangleCount();
        // Vertices are measured in the world, so the place and turn of each piece of furniture
        // count too.
        for (const Vertex& vertex : renderer->mesh->vertices)
          bounds.Add(renderer->GetObject().ToWorld(vertex.position));
      }
      EXPECT_LE(triangles, kMostTriangles);
      EXPECT_GE(std::min(bounds.min.x, bounds.min.z), kRoomNear - kSlack);
      EXPECT_LE(std::max(bounds.max.x, bounds.max.z), kRoomFar + kSlack);
      EXPECT_GE(bounds.min.y, -kSlack);
      EXPECT_LE(bounds.max.y, kCeilingHeight + kSlack);
    }
  }
}

}  // namespace
}  // namespace ondrevo
