/*
 * Supplies the shared parts and the repeatable variety from which props are made. Several parts
 * build on each other: Drawer uses Patch, and the painted details rely on kFilm to stay clear of
 * their surface. Scatter and AnyColor keep no state, so equal arguments give equal results in any
 * order of calls.
 */
#include "world/props/joinery.h"

namespace ondrevo::props {

using namespace palette;

float Scatter(int seed, int index) {
  // Unsigned arithmetic wraps round, so large products are well defined.
  std::uint32_t bits = std::uint32_t(seed) * 0x9e3779b1U + std::uint32_t(index) * 0x85ebca6bU + 0x27d4eb2fU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  // Just 24 bits are kept, as many as a float holds exactly; more could round up to 1.
  return float(bits >> 8) / float(1 << 24);
}

Color AnyColor(int seed, int index) {
  constexpr Color kColors[] = {Red, Teal, Mustard, Navy, Cream, Rust, Moss, Wine, Sky, Linen, Coral, Denim};
  // 5 and 12 share no factor, so twelve successive indices give twelve different colours: from 3
  // on come 8, 1, 6.
  return kColors[(size_t(Scatter(seed) * 12) + size_t(index) * 5) % std::size(kColors)];
}

Model Legs(Vec2 span, float height, Color color, float radius, float splay) {
  const Vec3 top(span.x / 2, height, span.y / 2);
  return TaperedTube({{top.x + splay, 0, top.z + splay}, top}, radius * 0.65F, radius, color, 3)
      .MirroredX()
      .MirroredZ();
}

Model Pad(Vec3 size, Color color, float round) {
  // The underside must go: its normals point straight down and would have no length once levelled
  // below.
  Mesh mesh = Slab(size, color, round).WithoutFacing(-kUp).GetMesh();
  for (Vertex& vertex : mesh.vertices) {
    // Flat light on top and level normals around it make the edge look soft without more
    // triangles.
    vertex.normal = vertex.position.y > size.y - kFilm ? kUp : glm::normalize(vertex.normal * Vec3(1, 0, 1));
  }
  return Model(std::move(mesh)).Shaded(0.2F);
}

Model Patch(Vec2 size, Color color, Vec3 centre) { return Quad(size, color).At(centre + kForward * kFilm); }

Model FlatPatch(Vec2 size, Color color) { return Quad(size, color).Pitched(-90); }

Model Panel(Vec2 size, Color color, float slope) {
  const Model raised = Taper(size, size - 2 * slope, 0.018F, color).WithoutFacing(-kUp).Pitched(90);
  return raised.Painted([color](const Vertex& vertex) {
    // The flat face keeps its colour, the slope facing up is lightened, and the sides and lower
    // slope are darkened.
    return vertex.normal.z > 0.99F ? color : vertex.normal.y > 0.1F ? Lighter(color, 0.25F) : Darker(color, 0.3F);
  });
}

// Stands further out than the 0.018 relief of a Panel, so it can be placed at the same z.
Model Knob(Color color, float radius) { return Disc(radius, color, 5).At(0, 0, 0.026F); }

Model Drawer(Vec2 size, Color color) {
  return Quad(size, Lighter(color, 0.12F)).Shaded(0.22F).At(0, 0, kFilm) +
         Patch({0.11F, 0.028F}, Brass, kForward * kFilm);
}

Model Carcass(Vec3 size, Color color) {
  // The body stops 0.04 short and the top fills that, so the whole is exactly size.y high.
  return Box(size - Vec3(0, 0.04F, 0), Darker(color, 0.12F)).WithoutFacing(kUp).Shaded(0.2F) +
         Slab({size.x + 0.06F, 0.04F, size.z + 0.04F}, Lighter(color, 0.08F)).Up(size.y - 0.04F);
}

std::vector<Vec2> Arch(Vec2 size, float rise, int segments) {
  std::vector<Vec2> outline{{-size.x / 2, 0}, {size.x / 2, 0}};
  // A unit half circle is stretched to the width and rise. It runs from right to left, carrying on
  // from the bottom right corner, so that the outline does not cross itself.
  for (const Vec2 point : ArcPoints({0, 0}, 1, 0, 180, segments)) {
    outline.emplace_back(point.x * size.x / 2, size.y - rise + point.y * rise);
  }
  return outline;
}

}  // namespace ondrevo::props
