#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ondrevo {

class Renderer;

/// Beside a trigger volume: draws a group of meshes only while a camera's body is inside the volume.
class OcclusionChecker final : public Component {
 public:
  static constexpr std::string_view CAMERA_TAG = "MainCamera";
  static constexpr std::string_view OTHER_CAMERA_TAG = "Untagged";

  std::vector<Renderer*> allMeshes;

  void EnableMeshes() { SetMeshes(true); }
  void DisableMeshes() { SetMeshes(false); }

 private:
  void Created() override { DisableMeshes(); }
  void TriggerEntered(Collider& other) override;
  void TriggerLeft(Collider& other) override;
  void SetMeshes(bool shown);

  /// A photo camera that leaves must not take the meshes from the main camera that stays.
  int _camerasInside = 0;
};

}  // namespace ondrevo
