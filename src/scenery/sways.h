#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class Camera;

/// Keeps its object turned as a camera is.
class QVFaceTheCamera final : public Component {
 public:
  Link<Camera> cameraToFace;

 private:
  void LateUpdate() override;
};

/// Rocks its object on a sine, about all three axes in step.
class QVSwayWashing final : public Component {
 public:
  /// Radians of the sine a second.
  float speed = 2;
  float maxXRotation = 0;
  float maxYRotation = 0;
  float maxZRotation = 0;
  float startingXRotation = 0;
  float startingYRotation = 0;
  float startingZRotation = 0;

 private:
  void Update() override;

  int _interval = 2;
};

/// Swings a line of washing to and fro about its local x axis, without end.
class QVWashingLineSway final : public Component {
 public:
  Link<Object> washingLineObject;
  float swayAmount = 0;
  /// There and back.
  float swayDuration = 0;

  void DoASway();

 private:
  void Started() override;
  Vec3 SwungTo(float angle) const;

  bool _shouldSway = true;
};

}  // namespace ondrevo
