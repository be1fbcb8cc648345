#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class QVMessagingManager;

/// The ending: the camera passes over the whole party at Vera's table, "The End" shows on black, and the player's
/// confirm rolls the credits.
class QVGameFinished final : public Component {
 public:
  float vignetteFadeDuration = 1;
  Link<QVMessagingManager> messagingManager;
  Link<Object> mainCamera;
  /// The camera's poses below are local to this.
  Link<Object> newMainCameraHolder;
  /// The length of each of the path's two stages; at least 2.
  float mainCameraMoveDuration = 10;
  Vec3 cameraStartPosition{0};
  Vec3 cameraStartRotation{0};
  Vec3 cameraEndPosition{0};
  Vec3 cameraEndRotation{0};
  Vec3 cameraFinalPosition{0};
  Vec3 cameraFinalRotation{0};

  Link<Object> photoAlbumObject;
  Link<Object> jimObject;
  Link<Object> leroyObject;
  Link<Object> johnObject;
  Link<Object> mayObject;
  Link<Object> tomJessObject;
  Link<Object> veraObject;
  Link<Object> dennisObject;
  Link<Object> carrieObject;
  Link<Object> tableDressingFull;
  Link<Object> tableDressingEmpty;
  std::vector<Object*> drapes;
  /// What stands about "The End" on the black, so that the last frame is composed rather than bare; its widgets fade
  /// in with the words and stay until the credits.
  Link<Object> endCard;

  /// Begins on a black screen.
  void GameFinished();
  void FinishStoryComplete() const;

 private:
  void SetTheScene() const;
  void AnimateCamera() const;
  void ShowEndCard() const;
};

}  // namespace ondrevo
