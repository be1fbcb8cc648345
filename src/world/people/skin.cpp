/*
 * Builds jointed surfaces as grids of points wrapped round an upright axis. Loft turns rings and
 * their dyes into callbacks for SkinGrid, which asks them for each point and panel, smooths the
 * normals and returns a finished Model. SkinGrid adds no caps: an end closes only if its row
 * shrinks to a point. CarriedBy instead ties an existing model to joints.
 */
#include "world/people/skin.h"

#include <algorithm>
#include <cmath>

namespace ondrevo {
namespace {

// Carriers made from a single joint name it twice with a share of 0, so the whole weight rests on
// it.
void Attach(Vertex& vertex, Carriers carriers) {
  vertex.joints = {carriers.first, carriers.second};
  vertex.secondJointWeight = carriers.share;
}

}  // namespace

// The half step back puts the middle of panel 0 at the front: with 8 columns, column 0 lies at
// -22.5 degrees and column 1 at 22.5.
Vec3 ColumnDirection(int column, int columns) {
  const float angle = glm::radians(360 * (float(column) - 0.5F) / float(columns));
  return {std::sin(angle), 0, std::cos(angle)};
}

// Panels at equal distances left and right give the same number: of 8, both 1 and 7 give 1.
int PanelsFromFront(int column, int columns) { return std::min(column, columns - column); }

Model SkinGrid(int rows, int columns, const std::function<SkinPoint(int, int)>& point,
               const std::function<Dye(int, int)>& dye) {
  // First one smooth sheet, for its normals.
  Mesh sheet;
  // One entry for each triangle kept, in step with the sheet's indices, so index i belongs to
  // entry i / 3.
  std::vector<Dye> triangleDyes;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const SkinPoint at = point(row, column);
      Attach(sheet.vertices.emplace_back(Vertex{.position = at.position}), at.carriers);
    }
  }
  const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, Dye panel) {
    const Vec3 corner = sheet.vertices[a].position;
    // Where a row shrinks to a point, one triangle of each panel has no area. It is dropped along
    // with its dye, or the two lists would drift apart.
    if (glm::length(glm::cross(sheet.vertices[b].position - corner, sheet.vertices[c].position - corner)) < 1e-7F)
      return;
    sheet.indices.insert(sheet.indices.end(), {a, b, c});
    triangleDyes.push_back(panel);
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int first = row * columns + column;
      // The last column joins up with the first, so the sheet has no seam in its normals.
      const int next = row * columns + (column + 1) % columns;
      const Dye panel = dye(row, column);
      // The diagonals mirror, so that left and right look alike.
      const bool rightHalf = column < columns / 2;
      addTriangle(first, next, (rightHalf ? next : first) + columns, panel);
      addTriangle(rightHalf ? first : next, next + columns, first + columns, panel);
    }
  }
  sheet.RecalculateNormals();

  // Then one vertex for each place and dye, so that seams are crisp and tips are round.
  Mesh mesh;
  for (size_t i = 0; i < sheet.indices.size(); ++i) {
    Vertex vertex = sheet.vertices[sheet.indices[i]];
    vertex.color = triangleDyes[i / 3].color;
    vertex.vivid = triangleDyes[i / 3].vivid;
    // The carriers are not compared: vertices that merge keep those of the first one met.
    const auto same = std::ranges::find_if(mesh.vertices, [&vertex](const Vertex& other) {
      return other.position == vertex.position && other.color == vertex.color && other.vivid == vertex.vivid;
    });
    // If nothing matched, this is the index of the vertex about to be appended, so it must be
    // taken before the push.
    mesh.indices.push_back(std::uint32_t(same - mesh.vertices.begin()));
    if (same == mesh.vertices.end()) {
      mesh.vertices.push_back(vertex);
    } else {
      // The vertices at a tip share one place but have different normals; their sum points along
      // the tip once normalised.
      same->normal += vertex.normal;
    }
  }
  for (Vertex& vertex : mesh.vertices) vertex.normal = glm::normalize(vertex.normal);
  return Model(std::move(mesh));
}

Model Loft(const std::vector<Ring>& rings, int columns, const std::function<void(int, int, Dye&)>& pattern) {
  const auto point = [&](int row, int column) {
    const Ring& ring = rings[row];
    return SkinPoint{ring.centre + ColumnDirection(column, columns) * Vec3(ring.radii.x, 0, ring.radii.y),
                     ring.carriers};
  };
  // Bands lie between rows, so the dye of the last ring is never asked for.
  return SkinGrid(int(rings.size()), columns, point, [&](int row, int column) {
    Dye dye = rings[row].dye;
    // An empty std::function throws when called, and `pattern` is empty by default.
    if (pattern) pattern(row, PanelsFromFront(column, columns), dye);
    return dye;
  });
}

Model CarriedBy(const Model& model, Carriers carriers) {
  // Works on a copy, whose earlier carriers are all overwritten.
  Mesh mesh = model.GetMesh();
  for (Vertex& vertex : mesh.vertices) Attach(vertex, carriers);
  return Model(std::move(mesh));
}

Model Dyed(const Model& model, Dye dye) { return model.Painted(dye.color).Vivid(dye.vivid); }

}  // namespace ondrevo
