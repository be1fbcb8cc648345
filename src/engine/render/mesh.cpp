#include "engine/render/mesh.h"

namespace ondrevo {

void Mesh::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
  }
  for (Vertex& vertex : vertices) vertex.normal = vertex.normal == Vec3(0) ? kUp : glm::normalize(vertex.normal);
}

MeshRef Share(Mesh mesh) {
  mesh.bounds = {};
  for (const Vertex& vertex : mesh.vertices) mesh.bounds.Add(vertex.position);
  mesh.vertices.shrink_to_fit();
  mesh.indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::move(mesh));
}

MeshRef QuadMesh(Vec2 size, int cells) {
  Mesh mesh;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const Vec2 uv = Vec2(column, row) / float(cells);
      mesh.vertices.push_back(
          {.position = {(uv.x - 0.5F) * size.x, (0.5F - uv.y) * size.y, 0}, .normal = -kForward, .uv = uv});
    }
  }
  const auto corner = [cells](int row, int column) { return std::uint32_t(row * (cells + 1) + column); };
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const std::uint32_t a = corner(row, column), b = corner(row, column + 1);
      const std::uint32_t c = corner(row + 1, column + 1), d = corner(row + 1, column);
      mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
    }
  }
  return Share(std::move(mesh));
}

}  // namespace ondrevo
