/*
 * Gives each linked camera a named switch that hands its link to `EnableOnly`, and picks the main
 * camera at start.
 */
#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

/// Keeps exactly one of the game's six cameras on.
class QVCameraSwitcher final : public Component {
 public:
  // A link may stay empty, since `EnableOnly` passes over it.
  Link<Object> mainCamera;
  Link<Object> securityCameraFloor2;
  Link<Object> securityCameraRoof;
  Link<Object> smartPhoneCamera;
  Link<Object> juliesPCCamera;
  Link<Object> kimsPCCamera;

  void EnableMainCamera() { EnableOnly(mainCamera); }
  void EnableSecurityCameraFloor2() { EnableOnly(securityCameraFloor2); }
  void EnableSecurityCameraRoof() { EnableOnly(securityCameraRoof); }
  void EnableSmartPhoneCamera() { EnableOnly(smartPhoneCamera); }
  void EnableJuliesPCCamera() { EnableOnly(juliesPCCamera); }
  void EnableKimsPCCamera() { EnableOnly(kimsPCCamera); }
  static void TurnOffThisCamera(Object& camera);

 private:
  // Whatever the scene had switched on, play begins with the main camera.
  void Started() override { EnableMainCamera(); }
  void EnableOnly(const Object* chosen);
};

}  // namespace ondrevo
