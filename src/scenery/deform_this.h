#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

class Renderer;
struct RayHit;

/// Where the photo book reports that a page or a print was knocked. Paper is stiff, so nothing comes of it.
class QVDeformThis final : public Component {
 public:
  float bounceForce = 0;

  void Bounce(const RayHit& /*hit*/) {}
  void BounceAtCenter() {}
};

/// Holds each vertex of its object's mesh on a damped spring, so that the mesh wobbles when it is pushed. It makes a
/// new mesh every frame, and so suits only small ones.
class QVMeshDeformer final : public Component {
 public:
  float springForce = 20;
  float damping = 5;
  std::vector<Vec3> originalVertices;
  std::vector<Vec3> displacedVertices;
  std::vector<Vec3> vertexVelocities;
  float uniformScale = 1;

  /// Pushes the vertices away from a point of the world, for the length of this frame.
  void AddDeformingForce(Vec3 point, float force);

 private:
  void Started() override;
  void Update() override;
  void UpdateVertex(size_t i);
  void AddForceToVertex(size_t i, Vec3 localPoint, float force);

  Renderer* _renderer = nullptr;
};

}  // namespace ondrevo
