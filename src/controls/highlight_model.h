#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class Animator;
class Outline;

/// What a first tap shows on a person or thing: its outline, its alert pose, and any arrows to where it can go.
class QVHighlightModel final : public Component {
 public:
  bool hasBeenTapppedOnce = false;
  bool targetObjectVisible = false;
  bool hasAlertAnimationState = false;
  int id = 0;
  /// Each carries a `QVAnimateTargetCylinder`.
  std::vector<Object*> targetObjects;
  Outline* outlineNew = nullptr;
  float tappedOnceTimeout = 30;
  Animator* alertAnimationAnimator = nullptr;

  /// The first tap.
  void Tapped();
  /// Lights up along with a sister that was tapped.
  void TurnOnOutlineNow();
  void TurnOffOutlineNow();
  /// Whether the targets may show. For two of them it also lifts the camera to where they are.
  bool ShouldTargetBeEnabled();
  static bool AreFireEscapesAligned();
  void SetAnimationState(std::string_view stateName, bool toState);
  void HackAfterDelay(float delay);

 private:
  void Started() override;
  void Show();
  void HideTargets();
  void ShowOutline(bool show);

  int _tappedTimeoutKey = 0;
};

/// The bouncing cylinder, outline and line of particles that mark a target.
class QVAnimateTargetCylinder final : public Component {
 public:
  std::string arrowName;
  Link<Object> cylinderWalls;
  Outline* outlineNew = nullptr;
  std::vector<Object*> particlesForLines;
  float verticalStart = 0.5F;
  float verticalEnd = 0.75F;
  float bounceDuration = 0.5F;

  static constexpr float kHideDuration = 0.25F;

  void AnimateCylinder(bool animate);
  /// Stops, and shrinks away.
  void HideCylinder();
  bool IsAnimating() const { return _animating; }
  void StartLineParticles() { ShowLines(true); }
  void StopLineParticles() { ShowLines(false); }

 private:
  void Started() override;
  void Bounce(bool up);
  void Stop();
  void Flatten();
  void ShowLines(bool show);

  bool _animating = false;
};

/// Shows its object as an outline alone.
class QVOutlineModel final : public Component {
 public:
  bool outlineThisObject = false;

  void OutlineObject();
  void OutlineObjectNow();
  void UnOutlineObject();
};

}  // namespace ondrevo
