/*
 * Builds coloured triangle meshes by value: an operation copies the model, changes the copy's
 * vertices or indices and returns it, so the source stays as it was. Rotating, scaling and
 * mirroring go through Transformed, and painting goes through Changed. Two things have to keep
 * agreeing: the order of a triangle's indices, from which FaceNormal finds its front, and the
 * normals stored in its vertices. Finished models become shared meshes, which Place hangs on a
 * child object with a renderer.
 */
#include "world/kit/model.h"

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <unordered_map>

#include "engine/render/renderer.h"
#include "world/kit/palette.h"

namespace ondrevo {
namespace {

Vec3 FaceNormal(const Mesh& mesh, size_t firstIndex) {
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[firstIndex + i]].position; };
  const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
  // A triangle without area has a zero cross product, which would normalize to NaN, so it counts
  // as facing up.
  return glm::dot(normal, normal) > 0 ? glm::normalize(normal) : kUp;
}

}  // namespace

Model& Model::operator+=(const Model& other) {
  // Inserting a vector's own range into itself is undefined, and the index loop would read a list
  // that it is growing, so a copy is taken first.
  if (&other == this) return *this += Model(other);
  const auto first = std::uint32_t(_mesh.vertices.size());
  _mesh.vertices.insert(_mesh.vertices.end(), other._mesh.vertices.begin(), other._mesh.vertices.end());
  for (const std::uint32_t index : other._mesh.indices) _mesh.indices.push_back(first + index);
  return *this;
}

Model operator+(Model left, const Model& right) {
  left += right;
  return left;
}

Model Model::Changed(const std::function<void(Vertex&)>& change) const {
  Model copy = *this;
  for (Vertex& vertex : copy._mesh.vertices) change(vertex);
  return copy;
}

void Model::ReverseWinding() {
  for (size_t i = 0; i < _mesh.indices.size(); i += 3) std::swap(_mesh.indices[i + 1], _mesh.indices[i + 2]);
}

Model Model::At(Vec3 offset) const {
  Model copy = *this;
  for (Vertex& vertex : copy._mesh.vertices) vertex.position += offset;
  return copy;
}

Model Model::Rotated(Vec3 euler) const { return Transformed(Compose(Vec3(0), FromEuler(euler), Vec3(1))); }

Model Model::Scaled(Vec3 factors) const { return Transformed(Compose(Vec3(0), Quat(1, 0, 0, 0), factors)); }

Model Model::Transformed(const Mat4& matrix) const {
  const glm::mat3 linear(matrix);
  // Normals need the inverse transpose to stay at right angles to a stretched surface: with x
  // doubled, (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. The matrix must be invertible,
  // so no scale factor may be 0.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  Model copy = *this;
  for (Vertex& vertex : copy._mesh.vertices) {
    vertex.position = linear * vertex.position + Vec3(matrix[3]);
    vertex.normal = glm::normalize(forNormals * vertex.normal);
  }
  // A reflection turns the index order inside out. Two of them cancel, so {-1, 1, -1} needs no
  // swap.
  if (glm::determinant(linear) < 0) copy.ReverseWinding();
  return copy;
}

Model Model::Warped(const std::function<Vec3(Vec3)>& to) const {
  return Changed([&](Vertex& vertex) { vertex.position = to(vertex.position); });
}

Model Model::MirroredX() const { return *this + Scaled({-1, 1, 1}); }

Model Model::MirroredZ() const { return *this + Scaled({1, 1, -1}); }

Model Model::Repeated(int count, Vec3 step) const {
  Model all;
  for (int i = 0; i < count; ++i) all += At(step * float(i));
  return all;
}

Model Model::Around(int count) const {
  Model all;
  // A count of 4 gives turns of 0, 90, 180 and 270; stopping short of 360 keeps the last copy off
  // the first.
  for (int i = 0; i < count; ++i) all += Turned(360.0F * float(i) / float(count));
  return all;
}

Model Model::TwoSided() const {
  Model back = Changed([](Vertex& vertex) { vertex.normal = -vertex.normal; });
  back.ReverseWinding();
  return *this + back;
}

Model Model::Painted(Color color) const {
  return Changed([color](Vertex& vertex) { vertex.color = color; });
}

Model Model::Painted(const std::function<Color(const Vertex&)>& paint) const {
  return Changed([&](Vertex& vertex) { vertex.color = paint(vertex); });
}

Model Model::Glowing(float glow) const {
  return Changed([glow](Vertex& vertex) { vertex.glow = glow; });
}

Model Model::Vivid(float vivid) const {
  return Changed([vivid](Vertex& vertex) { vertex.vivid = vivid; });
}

Model Model::Shaded(float share, float height) const {
  const Bounds bounds = GetBounds();
  const float reach = height > 0 ? height : bounds.Size().y;
  return reach > 0 ? ShadedNear(bounds.min, kUp, reach, share) : *this;
}

Model Model::ShadedNear(Vec3 point, Vec3 normal, float reach, float share) const {
  return Changed([=](Vertex& vertex) {
    // `normal` must have length 1 for this to be a distance. Both sides of the plane darken alike:
    // with reach 2 and share 0.25, a vertex 1 away gets 0.125.
    const float nearness = std::max(0.0F, 1 - std::abs(glm::dot(vertex.position - point, normal)) / reach);
    vertex.color = Darker(vertex.color, share * nearness);
  });
}

Model Model::Faceted() const {
  Mesh flat;
  for (size_t i = 0; i < _mesh.indices.size(); ++i) {
    flat.vertices.push_back(_mesh.vertices[_mesh.indices[i]]);
    flat.vertices.back().normal = FaceNormal(_mesh, i - i % 3);
    flat.indices.push_back(std::uint32_t(i));
  }
  return Model(std::move(flat));
}

Model Model::WithoutFacing(Vec3 direction) const {
  // The cosine of about 14 degrees: a face that leans less than this from `direction` is dropped.
  constexpr float kSameWay = 0.97F;
  constexpr std::uint32_t kUnused = ~std::uint32_t{0};
  direction = glm::normalize(direction);
  Mesh kept;
  std::vector<std::uint32_t> movedTo(_mesh.vertices.size(), kUnused);
  for (size_t i = 0; i < _mesh.indices.size(); i += 3) {
    if (glm::dot(FaceNormal(_mesh, i), direction) > kSameWay) continue;
    for (size_t corner = i; corner < i + 3; ++corner) {
      const std::uint32_t old = _mesh.indices[corner];
      if (movedTo[old] == kUnused) {
        movedTo[old] = std::uint32_t(kept.vertices.size());
        kept.vertices.push_back(_mesh.vertices[old]);
      }
      kept.indices.push_back(movedTo[old]);
    }
  }
  return Model(std::move(kept));
}

Bounds Model::GetBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : _mesh.vertices) bounds.Add(vertex.position);
  return bounds;
}

MeshRef CachedMesh(const std::string& key, const std::function<Model()>& make) {
  static std::unordered_map<std::string, MeshRef> meshes;
  // The key alone decides. `make` isn't called for a known key, so two different shapes must not
  // share one.
  if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
  return meshes.emplace(key, make().Shared()).first->second;
}

Renderer& Place(Object& parent, std::string name, const Model& model, Vec3 position, float yaw) {
  return Place(parent, std::move(name), model.Shared(), position, yaw);
}

Renderer& Place(Object& parent, std::string name, MeshRef mesh, Vec3 position, float yaw) {
  return parent.AddChild(std::move(name), position, {0, yaw, 0}).Add<Renderer>(std::move(mesh));
}

}  // namespace ondrevo
