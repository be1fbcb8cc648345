#pragma once

#include "engine/scene/scene.h"
#include "world/building/plan.h"

namespace ondrevo {

class QVCloseSecurityCameraButtonPressed;
class QVSmallPowerBoxManager;
class SecurityCameraController;

/// Where a cable leaves the top of the yellow power box, in the frame of its corner.
inline constexpr Vec3 kYellowBoxOutlet = OnFace(Face::Left, 1.15F, 1.85F, 0.08F);
/// The street camera hangs on this quarter's outer corner, and looks down on the kennel in that state of its floor.
inline constexpr Quarter kStreetCameraCorner = Quarter::May;
inline constexpr int kStreetCameraOverKennel = 1;

/// The devices that stories use. `BuildDevices` fills it in, and so has to run before them.
class Devices final : public Component {
 public:
  Link<QVSmallPowerBoxManager> yellowBox;
  Link<QVSmallPowerBoxManager> greenBox;
  Link<SecurityCameraController> streetCamera;
  Link<SecurityCameraController> roofCamera;
  Link<QVCloseSecurityCameraButtonPressed> closeCameraButton;
  Link<Object> phone;
};

/// What belongs to no one story: the keys, the power boxes, the security cameras, the phone and the newspapers.
void BuildDevices(Scene& scene);

}  // namespace ondrevo
