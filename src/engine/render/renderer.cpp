#include "engine/render/renderer.h"

#include <cassert>

namespace ondrevo {

Bounds Renderer::WorldBounds() const { return mesh ? mesh->bounds.Transformed(GetObject().WorldMatrix()) : Bounds{}; }

void JointedRenderer::Bind(std::vector<Object*> joints) {
  assert(joints.size() <= kMostJoints);
  _joints = std::move(joints);
  _meshToJoint.clear();
  for (const Object* joint : _joints) {
    _meshToJoint.push_back(glm::inverse(joint->WorldMatrix()) * GetObject().WorldMatrix());
  }
}

Bounds JointedRenderer::WorldBounds() const {
  if (_joints.empty()) return Renderer::WorldBounds();
  constexpr float kFlesh = 0.45F;  // How far a head or a hat reaches beyond its joint.
  Bounds bounds;
  for (const Object* joint : _joints) bounds.Add(joint->Position());
  return {bounds.min - kFlesh, bounds.max + kFlesh};
}

}  // namespace ondrevo
