#pragma once

#include "stories/story_handler.h"

namespace ondrevo {

class QVHighlightModel;

/// The dog by its kennel, which only the security camera can reach. It barks at every tap, and the bark that makes the
/// couple look round moves May's story on.
class QVStory9DogTapped final : public Component, public TapHandler {
 public:
  Link<Animator> dogAnimator;
  /// Carries the camera switcher.
  Link<Object> cameraControl;
  /// The camera's rig, and where it stands when the view returns to it.
  Link<Object> mainCameraObject;
  Vec3 cameraPosition{0};
  Vec3 cameraRotation{0};
  Link<Object> barkIcon;
  Link<Object> bastardNeckObject;
  Link<Object> hussyNeckObject;
  Link<Object> dogGameObject;
  Link<QVHighlightModel> dogHighlightModel;

  void Tapped() override;
  bool IsTheDogActive() const { return dogGameObject->ActiveSelf(); }
  void RemoveDogOutline();

 private:
  void Created() override;
  void Bark();
  void StartleTheCouple();

  bool _isBarking = false;
  bool _haveMovedCouple = false;
  Vec3 _startingBastardNeckRotation{0};
  Vec3 _startingHussyNeckRotation{0};
};

}  // namespace ondrevo
