/*
 * Builds triangle meshes in code and freezes them for drawing. The two rectangle makers turn their
 * arguments into cut lines for `Sheet`, which lays out a grid of vertices, joins the wanted cells
 * into triangles and passes the result to `Share`. `Share` measures the bounds and moves the mesh
 * into a shared const object, so edits such as `RecalculateNormals` have to come before it.
 */
#include "engine/render/mesh.h"

#include <functional>

namespace ondrevo {

void Mesh::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    // Not normalised: its length is twice the triangle's area, so large faces weigh more in the
    // sum.
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
  }
  // A vertex that no triangle uses, or whose faces cancel out, still holds zero here, which
  // `normalize` would turn into NaN.
  for (Vertex& vertex : vertices) vertex.normal = vertex.normal == Vec3(0) ? kUp : glm::normalize(vertex.normal);
}

MeshRef Share(Mesh mesh) {
  mesh.bounds = {};
  for (const Vertex& vertex : mesh.vertices) mesh.bounds.Add(vertex.position);
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::move(mesh));
}

namespace {

/// A rectangle cut along the rows and columns at those shares of its texture, from the top left, without the cells
/// that `holds` (by row and column) leaves out.
MeshRef Sheet(Vec2 size, const std::vector<float>& across, const std::vector<float>& down,
              const std::function<bool(size_t, size_t)>& holds) {
  Mesh mesh;
  for (const float v : down) {
    for (const float u : across) {
      mesh.vertices.push_back(
          {.position = {(u - 0.5F) * size.x, (0.5F - v) * size.y, 0}, .normal = -kForward, .uv = {u, v}});
    }
  }
  const auto corner = [&](size_t row, size_t column) { return std::uint32_t(row * across.size() + column); };
  for (size_t row = 0; row + 1 < down.size(); ++row) {
    for (size_t column = 0; column + 1 < across.size(); ++column) {
      if (!holds(row, column)) continue;
      // From the top left by way of the top right, so cross(b - a, c - a) points to -z, towards
      // one who looks along +z.
      const std::uint32_t a = corner(row, column), b = corner(row, column + 1);
      const std::uint32_t c = corner(row + 1, column + 1), d = corner(row + 1, column);
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  }
  return Share(std::move(mesh));
}

}  // namespace

MeshRef QuadMesh(Vec2 size, int cells) {
  std::vector<float> shares;
  for (int i = 0; i <= cells; ++i) shares.push_back(float(i) / float(cells));
  return Sheet(size, shares, shares, [](size_t, size_t) { return true; });
}

MeshRef FramedQuadMesh(Vec2 size, Vec2 low, Vec2 high) {
  // The hole's edges as shares of the texture, whose rows run from the top.
  const Vec2 from = glm::clamp(Vec2(low.x / size.x + 0.5F, 0.5F - high.y / size.y), 0.0F, 1.0F);
  // With size (4, 2), low (-1, -0.5) and high (1, 0.5), the cuts lie at 0, 0.25, 0.75 and 1 both
  // ways. That makes nine cells, of which the middle one, (1, 1), is left out.
  const Vec2 to = glm::clamp(Vec2(high.x / size.x + 0.5F, 0.5F - low.y / size.y), 0.0F, 1.0F);
  return Sheet(size, {0, from.x, to.x, 1}, {0, from.y, to.y, 1},
               [](size_t row, size_t column) { return row != 1 || column != 1; });
}

}  // namespace ondrevo
