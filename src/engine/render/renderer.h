#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace ondrevo {

enum class Shadows { Off, On, Only };

/// Draws a mesh at its object while active and enabled.
class Renderer : public Component {
 public:
  explicit Renderer(MeshRef mesh = nullptr, Material material = {})
      : mesh(std::move(mesh)), material(std::move(material)) {}

  MeshRef mesh;
  Material material;
  /// The shadow map is redrawn whenever a caster moves, so only things that are mostly still should cast; `Only`
  /// makes a plain stand-in for something detailed.
  Shadows shadows = Shadows::Off;

  virtual Bounds WorldBounds() const;
};

/// Draws a mesh whose vertices follow joints.
class JointedRenderer final : public Renderer {
 public:
  static constexpr size_t kMostJoints = 24;
  using Renderer::Renderer;

  /// The mesh, in this object's space, fits the joints as they stand now.
  void Bind(std::vector<Object*> joints);
  size_t JointCount() const { return _joints.size(); }
  /// Takes the vertices of one joint from the mesh's space to where they are in the world now.
  Mat4 JointMatrix(size_t joint) const { return _joints[joint]->WorldMatrix() * _meshToJoint[joint]; }

  /// Tight about the vertices as they stand now: each joint's own vertices are boxed in its space and taken along
  /// with it, and a vertex that two joints carry lies between where each of them would take it.
  Bounds WorldBounds() const override;

 private:
  std::vector<Object*> _joints;
  std::vector<Mat4> _meshToJoint;
  /// For each joint, the box in its own space about the vertices that it carries, as found for `_reachOf`.
  mutable std::vector<Bounds> _reach;
  mutable MeshRef _reachOf;
};

/// While enabled, draws a line around the renderer on its object and any in `others`.
class Outline final : public Component {
 public:
  Color color{1};
  std::vector<Renderer*> others;
};

/// Whether the renderer's vertices follow joints, rather than its object's pose.
bool FollowsJoints(const Renderer* renderer);

/// A room that is closed on all sides but its own +x and +z. Whatever lies wholly in `box` is not drawn for a camera
/// that is outside it and behind both of those sides.
class Enclosure final : public Component {
 public:
  explicit Enclosure(Bounds box) : box(box) {}

  Bounds box;
};

/// Cuts everything drawn by this object and those below it at the plane z = 0, keeping one side.
class HalfSpace final : public Component {
 public:
  enum class Keep { PositiveZ, NegativeZ };
  explicit HalfSpace(Keep keep) : keep(keep) {}

  Keep keep;
};

}  // namespace ondrevo
