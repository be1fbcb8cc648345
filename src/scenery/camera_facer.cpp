/*
 * Takes the main camera's yaw plus half a turn, with no tilt.
 */
#include "scenery/camera_facer.h"

#include "engine/render/camera.h"

namespace ondrevo {

void CameraFacer::LateUpdate() {
  if (const Camera* camera = Camera::Main()) GetObject().SetEuler({0, camera->GetObject().Euler().y + 180, 0});
}

}  // namespace ondrevo
