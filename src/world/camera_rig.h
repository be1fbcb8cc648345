#pragma once

#include "engine/scene/scene.h"

namespace ondrevo {

class BoxCollider;
class Camera;
class PostProcessVolume;

/// The main camera on the arm that swings it around the building. It is built before everything else, so any builder
/// can use `scene.Single<CameraRig>()`.
class CameraRig final : public Component {
 public:
  /// Where the camera hangs on the rig.
  static constexpr Vec3 kCameraOffset{0, 1.5F, -19};

  /// On the building's axis; it only climbs and yaws.
  Link<Object> rig;
  Link<Object> cameraObject;
  Link<Camera> camera;
  Link<BoxCollider> cameraCollider;
  Link<PostProcessVolume> volume;
};

/// The rig, the camera with its effects, and the black blocker that the fades use.
void BuildCameraRig(Scene& scene);

}  // namespace ondrevo
