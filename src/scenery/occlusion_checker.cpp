/*
 * Counts the cameras inside a trigger volume and switches the meshes by that count.
 */
#include "scenery/occlusion_checker.h"

#include "engine/render/renderer.h"
#include "engine/scene/collider.h"

namespace ondrevo {
namespace {

bool IsCamera(const Collider& collider) {
  const std::string& tag = collider.GetObject().tag;
  return tag == OcclusionChecker::CAMERA_TAG || tag == OcclusionChecker::OTHER_CAMERA_TAG;
}

}  // namespace

void OcclusionChecker::TriggerEntered(Collider& other) {
  if (!IsCamera(other)) return;
  ++_camerasInside;
  EnableMeshes();
}

void OcclusionChecker::TriggerLeft(Collider& other) {
  // Other colliders never touch the count. With two cameras inside, the first to leave makes it 1
  // and the meshes stay; the second makes it 0.
  if (IsCamera(other) && --_camerasInside == 0) DisableMeshes();
}

void OcclusionChecker::SetMeshes(bool shown) {
  for (Renderer* mesh : allMeshes) mesh->enabled = shown;
}

}  // namespace ondrevo
