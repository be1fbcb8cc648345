#pragma once

#include "stories/devices/refusal_sign.h"
#include "stories/story_handler.h"

namespace ondrevo {

class Collider;
class ParticleSystem;
class QVHighlightModel;
class SecurityCameraController;

/// The padlock of a power box. Its body swings aside on one leg of the shackle.
class QVMiniPowerBoxPadLockManager final : public Component {
 public:
  Link<Object> lowerHalfObject;
  Link<Collider> powerBoxCollider;
  /// Local yaws of the lower half.
  float closedAngle = 0;
  float openAngle = 150;
  float animationDuration = 0.8F;
  /// The sparks run from the box towards what it powers.
  Link<Object> powerSparks;
  Vec3 powerSparksStartPosition{0};
  Vec3 powerSparksEndPosition{0};
  Link<ParticleSystem> powerSparksParticleSystem;
  bool shaking = false;

  void OpenPadlock();
  void OpenPadlockFromSave();
  void OpenPadlockAsSister() { SwingOpen(0); }
  /// Swings it sideways and back.
  void ShakeLock(float duration, float amount, bool playSFX);
  /// Twists it both ways.
  void WiggleLock(float duration, float amount, bool playSFX);

 private:
  void SwingOpen(float seconds);
  void SetAngle(float yaw);
};

/// A padlocked box that gives power once the player has brought its key. It never closes again.
class QVSmallPowerBoxManager final : public Component, public TapHandler, public RestorablePowerBox {
 public:
  Link<Object> padlockObject;
  bool isTurnedOn = false;
  /// Is told when the power comes on.
  Link<SecurityCameraController> securityCameraController;
  Link<QVHighlightModel> padlockHighlightModel;
  Object* noKeyIcon = nullptr;
  Link<QVShakeObject> shakeObject;
  bool isLockedWithKey = true;
  /// "yellow" or "green".
  std::string keyColor;
  CameraTarget cameraTarget;

  void Tapped() override;
  void OpenPowerBoxOfColorFromSave(std::string_view color) override;
  void ShakeThePadlock() { Padlock().ShakeLock(0.25F, 45, true); }

 private:
  QVMiniPowerBoxPadLockManager& Padlock() const { return *padlockObject->Get<QVMiniPowerBoxPadLockManager>(); }
  void TryKey(bool isHeld, bool& opened);
  void TurnOn();

  RefusalSign _refusal;
};

}  // namespace ondrevo
