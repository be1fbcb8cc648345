#pragma once

#include <functional>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace ondrevo {

class Object;
class Renderer;

/// Coloured triangles as a value. Shapes (see shapes.h) are put together with `+`, and every other operation gives a
/// changed copy, so a part can be used again and again:
///
///     const Model leg = Cylinder(0.03F, 0.7F, palette::Oak);
///     return leg.At(0.5F, 0, 0.3F).MirroredX().MirroredZ() + Slab({1.2F, 0.05F, 0.8F}, palette::Oak).Up(0.7F);
class Model {
 public:
  Model() = default;
  explicit Model(Mesh mesh) : _mesh(std::move(mesh)) {}

  Model& operator+=(const Model& other);

  // Moving. Turns are in degrees about the origin.
  [[nodiscard]] Model At(Vec3 offset) const;
  [[nodiscard]] Model At(float x, float y, float z) const { return At({x, y, z}); }
  [[nodiscard]] Model Up(float y) const { return At({0, y, 0}); }
  /// About y: 90 turns +z to +x.
  [[nodiscard]] Model Turned(float yaw) const { return Rotated({0, yaw, 0}); }
  /// About x: 90 tips +y over to +z.
  [[nodiscard]] Model Pitched(float pitch) const { return Rotated({pitch, 0, 0}); }
  /// About z: 90 tips +y over to -x.
  [[nodiscard]] Model Rolled(float roll) const { return Rotated({0, 0, roll}); }
  [[nodiscard]] Model Rotated(Vec3 euler) const;
  [[nodiscard]] Model Scaled(float factor) const { return Scaled(Vec3(factor)); }
  /// A negative factor reflects the model, which still faces outwards.
  [[nodiscard]] Model Scaled(Vec3 factors) const;
  [[nodiscard]] Model Transformed(const Mat4& matrix) const;
  /// Moves each vertex where `to` says, and keeps its normal.
  [[nodiscard]] Model Warped(const std::function<Vec3(Vec3)>& to) const;

  // Multiplying. Each keeps the original.
  /// With its reflection in the plane x = 0.
  [[nodiscard]] Model MirroredX() const;
  [[nodiscard]] Model MirroredZ() const;
  /// `count` in all, each `step` on from the last.
  [[nodiscard]] Model Repeated(int count, Vec3 step) const;
  /// `count` in all, evenly around the y axis.
  [[nodiscard]] Model Around(int count) const;
  /// With a back to every triangle: for leaves, cloth and paper.
  [[nodiscard]] Model TwoSided() const;

  // Painting.
  [[nodiscard]] Model Painted(Color color) const;
  /// Gives each vertex the colour that `paint` chooses for it.
  [[nodiscard]] Model Painted(const std::function<Color(const Vertex&)>& paint) const;
  /// Shines while its material has "_EMISSION".
  [[nodiscard]] Model Glowing(float glow = 1) const;
  /// Keeps its colour in the past.
  [[nodiscard]] Model Vivid(float vivid = 1) const;
  /// Darker by `share` at its foot, and not at all from `height` above that (by default, its top).
  [[nodiscard]] Model Shaded(float share = 0.25F, float height = 0) const;
  /// Darker by `share` at the plane through `point`, and not at all from `reach` away: the dusk in a corner.
  [[nodiscard]] Model ShadedNear(Vec3 point, Vec3 normal, float reach, float share = 0.25F) const;

  // Finishing.
  /// With a flat normal for each triangle.
  [[nodiscard]] Model Faceted() const;
  /// Without the triangles that look along `direction`, such as the backs of things that stand against a wall.
  [[nodiscard]] Model WithoutFacing(Vec3 direction) const;

  Bounds GetBounds() const;
  size_t TriangleCount() const { return _mesh.TriangleCount(); }
  bool Empty() const { return _mesh.indices.empty(); }
  const Mesh& GetMesh() const { return _mesh; }
  MeshRef Shared() const { return Share(_mesh); }

 private:
  Model Changed(const std::function<void(Vertex&)>& change) const;
  void ReverseWinding();

  Mesh _mesh;
};

[[nodiscard]] Model operator+(Model left, const Model& right);

/// The mesh known by this key, which is made only the first time that anyone asks for it.
MeshRef CachedMesh(const std::string& key, const std::function<Model()>& make);

/// Adds a child that draws the model, and gives its renderer; `GetObject()` on that is the child.
Renderer& Place(Object& parent, std::string name, const Model& model, Vec3 position = {}, float yaw = 0);
Renderer& Place(Object& parent, std::string name, MeshRef mesh, Vec3 position = {}, float yaw = 0);

}  // namespace ondrevo
