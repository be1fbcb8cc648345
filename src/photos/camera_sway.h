#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

class RigidBody;

/// Rocks a photograph's camera slowly to and fro while it feeds the live view, as a hand would.
class QVCameraSway final : public Component {
 public:
  bool shouldSway = false;
  /// While it detects collisions, the rooms around the camera are drawn for it.
  RigidBody* rigidBodyForCameraCulling = nullptr;
  float mSwaySpeed = 0.5F;
  /// Degrees a frame at the most.
  float mBaseSwayAmount = 0.05F;

  void EnableCollisions() { SetCollisions(true); }
  void DisableCollisions() { SetCollisions(false); }

 private:
  void Created() override { DisableCollisions(); }
  void Update() override;
  void SetCollisions(bool on);

  int _counter = 0;
};

}  // namespace ondrevo
