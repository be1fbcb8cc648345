/*
 * Opens a power box for the player who holds its key, and rattles the padlock for one who does
 * not. An accepted key marks the box as opened in the game's progress and tells the security
 * camera that it has power. The camera then moves over, and after that the game is saved and the
 * padlock swings open with sparks. A restored box reaches the same state without the swing or the
 * sparks.
 */
#include "stories/devices/power_boxes.h"

#include <utility>

#include "controls/highlight_model.h"
#include "engine/render/particles.h"
#include "engine/scene/collider.h"
#include "engine/time/tween.h"
#include "stories/devices/security_cameras.h"

namespace ondrevo {
namespace {

constexpr std::string_view kChainSound = "Chain Sound 1";

}  // namespace

void QVMiniPowerBoxPadLockManager::SetAngle(float yaw) {
  // Pitch and roll are kept, so the lock's body turns on its yaw alone.
  const Vec3 angles = lowerHalfObject->LocalEuler();
  lowerHalfObject->SetLocalEuler({angles.x, yaw, angles.z});
}

void QVMiniPowerBoxPadLockManager::SwingOpen(float seconds) {
  tween::Value(*lowerHalfObject, closedAngle, openAngle, seconds, [this](float yaw) {
    SetAngle(yaw);
  }).With(Ease::InOutSine);
  // Goes off as the swing begins, not when it ends.
  powerBoxCollider->enabled = false;
}

void QVMiniPowerBoxPadLockManager::OpenPadlock() {
  SwingOpen(animationDuration);
  powerSparks->SetLocalPosition(powerSparksStartPosition).SetActive(true);
  powerSparksParticleSystem->Play();
  tween::MoveLocal(*powerSparks, powerSparksEndPosition, 2);
  // The sparks travel for two seconds and stay on for two more before their object goes off.
  After(4, [this] { powerSparks->SetActive(false); });
}

void QVMiniPowerBoxPadLockManager::OpenPadlockFromSave() {
  SetAngle(openAngle);
  powerBoxCollider->enabled = false;
}

void QVMiniPowerBoxPadLockManager::ShakeLock(float duration, float amount, bool playSFX) {
  // Further shakes are dropped while one runs, so a tilted lock is never taken for its resting
  // pose.
  if (std::exchange(shaking, true)) return;
  Object& lock = GetObject();
  tween::Cancel(lock);
  const Vec3 rest = lock.LocalEuler();
  tween::RotateLocal(lock, rest + Vec3(0, 0, amount), duration / 2);
  tween::RotateLocal(lock, rest, duration / 2).Delay(duration / 2);
  if (playSFX) PlaySound(kChainSound);
  // The flag outlasts the motion by half a second. A shake of 0.25 seconds therefore blocks the
  // next one, sound included, for 0.75.
  After(duration + 0.5F, [this] { shaking = false; });
}

void QVMiniPowerBoxPadLockManager::WiggleLock(float duration, float amount, bool playSFX) {
  Object& lock = GetObject();
  tween::Cancel(lock);
  const Vec3 rest = lock.LocalEuler();
  // With a duration of 1 and an amount of 10, the lock is at +10 after 0.25 seconds, at -10 after
  // 0.75 and at rest after 1. The middle turn is twice as long because it covers twice the angle.
  tween::RotateLocal(lock, rest + Vec3(0, amount, 0), duration / 4);
  tween::RotateLocal(lock, rest - Vec3(0, amount, 0), duration / 2).Delay(duration / 4);
  tween::RotateLocal(lock, rest, duration / 4).Delay(duration * 3 / 4);
  if (playSFX) PlaySound(kChainSound);
}

void QVSmallPowerBoxManager::Tapped() {
  if (isTurnedOn) return;
  if (!isLockedWithKey) return ShakeThePadlock();
  if (keyColor == "yellow") TryKey(Game().hasPowerBoxYellowKey, Game().powerBoxYellowOpened);
  if (keyColor == "green") TryKey(Game().hasPowerBoxGreenKey, Game().powerBoxGreenOpened);
}

// `opened` refers to the game's own progress, so setting it is what the later save records.
void QVSmallPowerBoxManager::TryKey(bool isHeld, bool& opened) {
  if (!isHeld) {
    _refusal.Show(*this, *shakeObject, noKeyIcon);
    return ShakeThePadlock();
  }
  opened = true;
  // Turned on before the camera moves, so that another tap in the meantime returns at once.
  TurnOn();
  PlaySound(kAcceptSound);
  // The player keeps control meanwhile, so the game's state is not ours to touch afterwards.
  After(cameraTarget.Move(), [this] {
    Game().SaveGameJSON();
    Padlock().OpenPadlock();
  });
  padlockHighlightModel->TurnOffOutlineNow();
}

void QVSmallPowerBoxManager::OpenPowerBoxOfColorFromSave(std::string_view color) {
  // A box of another colour ignores the call, so the same colour can be offered to several boxes.
  if (keyColor != color) return;
  TurnOn();
  Padlock().OpenPadlockFromSave();
}

void QVSmallPowerBoxManager::TurnOn() {
  // Must be set first, because PowerDidChange reads it back from this box.
  isTurnedOn = true;
  securityCameraController->PowerDidChange();
}

}  // namespace ondrevo
