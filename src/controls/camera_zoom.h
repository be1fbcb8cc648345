#pragma once

#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace ondrevo {

class Camera;
class Picture;
class QVMessagingManager;

/// Slides the main camera along its line of sight, and widens its view a little when a puzzle ends.
class QVCameraZoom final : public Component {
 public:
  /// How long the player's own zoom takes.
  static constexpr float kDuration = 0.5F;

  bool cameraZoomed = false;
  bool busyZooming = false;
  Link<Object> cameraObject;
  Link<Camera> mainCamera;
  /// The camera's local z.
  float zoomedValue = 0;
  float halfZoomedValue = 0;
  float unzoomedValue = 0;
  Link<Picture> zoomIconMobile;
  /// Each shows what a press would lead to.
  Sprite zoomedSpriteMobile;
  Sprite unzoomedSpriteMobile;

  /// Only zooming out takes `duration`; either way the zoom counts as busy for that long.
  void ToggleCameraZoom(float duration, bool fullZoom);
  void ForceCameraZoom(float duration, bool fullZoom);
  /// The player's toggle, which also ends the zoom tutorial.
  void ToggleForPlayer(QVMessagingManager& banner);
  void ZoomOutAtEndOfPuzzle();
  void ZoomBackInAtEndOfPuzzle();
  void UpdateZoomMobileIcon();

 private:
  void Started() override;
  void Slide(float toZ, float seconds, float busySeconds);

  /// Counts the slides, so that one that was overtaken does nothing more.
  int _slide = 0;
};

/// The zoom button of touch devices.
class QVZoomButtonPressed final : public Component {
 public:
  Link<QVMessagingManager> messagingManager;
  Link<QVCameraZoom> cameraZoom;

  void Tapped();
};

}  // namespace ondrevo
