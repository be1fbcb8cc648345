#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class QVMessagingManager;

/// The fifty seconds that open a new game: titles on black, a descent onto the roof, and a look at its two times.
class QVIntroController final : public Component {
 public:
  /// The camera rig.
  Link<Object> mainCameraObject;
  Link<QVMessagingManager> messagingManager;
  float vignetteFadeDuration = 1;
  /// Each has a renderer that veils one half of the building.
  Link<Object> pastHighlightObject;
  Link<Object> presentHighlightObject;

  void ShowIntro();

 private:
  void Started() override;
  void MoveCameraAfterDelay(float height, float yaw, float seconds, float delay);
  void PulseAfterDelay(Object& highlight, float delay);
};

}  // namespace ondrevo
