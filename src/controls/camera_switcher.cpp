/*
 * Each switch runs one loop over the linked cameras, turning on the chosen one and turning off the
 * rest.
 */
#include "controls/camera_switcher.h"

#include "engine/render/camera.h"

namespace ondrevo {

void QVCameraSwitcher::EnableOnly(const Object* chosen) {
  for (Object* camera : std::initializer_list<Object*>{mainCamera, securityCameraFloor2, securityCameraRoof,
                                                       smartPhoneCamera, juliesPCCamera, kimsPCCamera}) {
    if (!camera) continue;
    // Empty links were skipped above, so a null `chosen` matches nothing and the linked cameras
    // all end up off.
    if (camera == chosen) {
      camera->SetActive(true);
      camera->Get<Camera>()->enabled = true;
    } else {
      TurnOffThisCamera(*camera);
    }
  }
}

void QVCameraSwitcher::TurnOffThisCamera(Object& camera) {
  if (camera.ActiveSelf()) camera.Get<Camera>()->enabled = false;
  camera.SetActive(false);
}

}  // namespace ondrevo
