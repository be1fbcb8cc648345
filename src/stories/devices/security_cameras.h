#pragma once

#include "core/game.h"
#include "core/story_interfaces.h"
#include "stories/devices/refusal_sign.h"

/// The two cameras that the player can look through, and the phone that one of them finds.
namespace ondrevo {

class QVSmallPowerBoxManager;
class QVStory9DogTapped;
class Renderer;

/// A camera's head. With power it sweeps from side to side, until the player takes it over.
class QVSwaySecurityCamera final : public Component, public SteerableCamera {
 public:
  static constexpr float kSweepPitch = 35;

  bool possesed = false;
  bool hasPower = false;
  /// Seconds from one side to the other.
  float speed = 2;
  /// Degrees for each unit of drag.
  float userControlSpeed = 0.1F;

  void Rotate();
  void SetPossesed(bool isPossessed) override;
  /// A drag that would turn it towards its wall does nothing.
  void MoveCamera(float horizontal, float vertical) override;

 private:
  void Created() override { Rotate(); }
};

/// A camera's light: on for a second, off for a second.
class QVBlinkSecurityCamera final : public Component {
 public:
  bool shouldBlink = false;
  Link<Object> blinkingLight;

  void BlinkCamera();

 private:
  void Created() override;
  void Started() override { BlinkEverySecond(); }
  void BlinkEverySecond();

  Renderer* _rend = nullptr;
  bool _blinkOn = false;
};

/// A tap on a camera that has power looks through it.
class SecurityCameraController : public Component, public TapHandler {
 public:
  Link<QVSmallPowerBoxManager> smallPowerBoxManager;
  Link<QVSwaySecurityCamera> swaySecurityCamera;
  Link<QVBlinkSecurityCamera> blinkSecurityCamera;
  Link<Object> noPowerIcon;
  Link<QVShakeObject> shakeObject;

  void Tapped() override;
  void PowerDidChange();

 protected:
  SecurityCameraController(State view, std::string_view refusalSound) : _view(view), _refusalSound(refusalSound) {}

 private:
  void Created() override;

  State _view;
  std::string_view _refusalSound;
  RefusalSign _refusal;
};

/// The one that watches the street.
struct QVFloor1SecurityCameraController final : SecurityCameraController {
  QVFloor1SecurityCameraController() : SecurityCameraController(State::InSecurityCameraFloor2, kClickSound) {}
};

struct QVRoofSecurityCameraController final : SecurityCameraController {
  QVRoofSecurityCameraController() : SecurityCameraController(State::InSecurityCameraRoof, kFailSound) {}
};

/// Leaves the phone for the roof camera, or a camera for the building.
class QVCloseSecurityCameraButtonPressed final : public Component, public TapHandler {
 public:
  Link<QVStory9DogTapped> dogTapped;

  void Tapped() override;
};

/// A first tap looks closely at the phone, and each one after that switches its screen.
class QVMobilePhoneOnRoofTapped final : public Component, public TapHandler {
 public:
  Link<Object> smartPhoneScreen;

  void Tapped() override;

 private:
  void Started() override { smartPhoneScreen->SetActive(false); }

  bool _haveWeSeenThePhoneScreen = false;
};

}  // namespace ondrevo
