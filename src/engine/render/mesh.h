#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/geometry.h"

namespace ondrevo {

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  Color color{1};
  /// (0, 0) is the top left of a texture.
  Vec2 uv{0};
  /// How much of its colour the vertex gives off as light while its material has "_EMISSION": a bulb, a lit window.
  float glow = 0;
  /// How much of its colour it keeps in the drained half of the world (see `Lighting`).
  float vivid = 0;
  /// In a jointed mesh, the two joints that carry the vertex and the second one's share.
  std::array<std::uint8_t, 2> joints{};
  float secondJointWeight = 0;
};

/// Triangles made by code. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to, which
/// on the screen is the clockwise one. A mesh does not change once it is shared: to deform one, share a new one.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  /// Set by `Share`.
  Bounds bounds;

  size_t TriangleCount() const { return indices.size() / 3; }
  /// Gives each vertex the mean normal of the triangles that use it.
  void RecalculateNormals();
};

using MeshRef = std::shared_ptr<const Mesh>;

MeshRef Share(Mesh mesh);
/// A white rectangle about the origin in the x-y plane, showing a whole texture upright to one who looks along +z, in
/// `cells` by `cells` squares of two triangles each, whose corners run along the rows from the top left.
MeshRef QuadMesh(Vec2 size = {1, 1}, int cells = 1);
/// The same rectangle, and the same texture on it, without the part from `low` to `high` (in its positions): for a
/// sheet whose middle is clear, which costs nothing to draw there.
MeshRef FramedQuadMesh(Vec2 size, Vec2 low, Vec2 high);

}  // namespace ondrevo
