/*
 * Finds the world bounds of renderers, both those that follow their object and those that follow
 * joints. `Bind` records how the mesh lies in each joint's space, and the jointed bounds rest on
 * those matrices.
 */
#include "engine/render/renderer.h"

#include <cassert>

namespace ondrevo {

Bounds Renderer::WorldBounds() const { return mesh ? mesh->bounds.Transformed(GetObject().WorldMatrix()) : Bounds{}; }

void JointedRenderer::Bind(std::vector<Object*> joints) {
  assert(joints.size() <= kMostJoints);
  _joints = std::move(joints);
  _meshToJoint.clear();
  for (const Object* joint : _joints) {
    // From the mesh's space to the world, then into the joint's space.
    _meshToJoint.push_back(glm::inverse(joint->WorldMatrix()) * GetObject().WorldMatrix());
  }
}

bool FollowsJoints(const Renderer* renderer) {
  const auto* jointed = dynamic_cast<const JointedRenderer*>(renderer);
  return jointed && jointed->JointCount() > 0;
}

Bounds JointedRenderer::WorldBounds() const {
  if (_joints.empty() || !mesh) return Renderer::WorldBounds();
  // A shared mesh does not change, so comparing pointers is enough. Holding the reference keeps
  // the old mesh alive, so its address cannot pass to a new one.
  if (_reachOf != mesh) {
    _reachOf = mesh;
    _reach.assign(_joints.size(), Bounds{});
    const auto carries = [this](size_t joint, Vec3 position) {
      if (joint < _reach.size()) _reach[joint].Add(_meshToJoint[joint] * Vec4(position, 1));
    };
    for (const Vertex& vertex : mesh->vertices) {
      carries(vertex.joints[0], vertex.position);
      if (vertex.secondJointWeight > 0) carries(vertex.joints[1], vertex.position);
    }
  }
  Bounds bounds;
  for (size_t joint = 0; joint < _joints.size(); ++joint) {
    // A joint that carries no vertices must not add to the box.
    if (_reach[joint].Empty()) continue;
    const Bounds moved = _reach[joint].Transformed(_joints[joint]->WorldMatrix());
    bounds.Add(moved.min);
    bounds.Add(moved.max);
  }
  return bounds;
}

}  // namespace ondrevo
