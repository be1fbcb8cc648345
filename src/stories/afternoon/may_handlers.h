#pragma once

#include <array>

#include "stories/story_handler.h"

namespace ondrevo {

class QVHideObjectWithEffect;
class QVShowObjectWithEffect;

/// May in her flat in the past: she waves him off, is sent to the window, and sees the couple from it.
class QVMayInsidePastTapped final : public StoryHandler, public TapHandler {
 public:
  /// The goodbye as it is played in one of the two floor states of `cameraTarget`.
  struct Variant {
    Link<QVShowObjectWithEffect> showMayEffect;
    Link<Object> showMayEffectModel;
    Link<QVShowObjectWithEffect> bastardShow;
    Link<Object> bastardModel;
    Link<Animator> bastardModelAnimator;
    Vec3 cameraPosition{0};
    Vec3 cameraRotation{0};
  };

  QVMayInsidePastTapped() : StoryHandler(StoryId::May) {}

  Link<QVHideObjectWithEffect> hideBastardEffect;
  Link<QVHideObjectWithEffect> hideMayEffect;
  std::array<Variant, 2> variants;
  Link<Object> cameraForPhotoObject;
  Vec3 seeHussyAndBastardStartingPosition{0};
  Vec3 seeHussyAndBastardEndingPosition{0};
  float seeHussyAndBastardDuration = 0;
  Link<Object> seeHussyAndBastardCameraObject;
  Link<Object> bastardNeck;
  Link<Object> hussyNeck;

  void Tapped() override;

 private:
  void WindowTapped();
  void PlayGoodbye();
  void MoveToWindow();
  void SeeBastardAndHussy();
  /// Null if the floor is in the state of neither.
  Variant* CurrentVariant();
};

struct QVMayInsidePresentTapped final : Reacting<StoryId::May> {};
struct QVMayOutsidePresentTapped final : Reacting<StoryId::May> {};

/// Hussy in the past, away from the street: she shakes her head, and at the dinner she only gestures.
class QVHussyInsidePastTapped final : public StoryHandler, public TapHandler {
 public:
  QVHussyInsidePastTapped() : StoryHandler(StoryId::May) {}

  void Tapped() override;
};

/// While the couple kiss, a tap on her is a tap on him.
class QVHussyOutsidePastTapped final : public StoryHandler, public TapHandler {
 public:
  QVHussyOutsidePastTapped() : StoryHandler(StoryId::May) {}

  void Tapped() override;
};

/// Bastard in the street in the past: with Hussy, and later alone with his things.
class QVBastardOutsidePastTapped final : public StoryHandler, public TapHandler {
 public:
  QVBastardOutsidePastTapped() : StoryHandler(StoryId::May) {}

  /// The camera's places for the couple, and for him alone.
  float targetYRotation = 0;
  float targetYRotation2 = 0;
  float targetYHeight = 0;
  float targetYHeight2 = 0;

  void Tapped() override;
};

/// The busker, who cannot meet May's eye.
class QVBastardOutsidePresentTapped final : public StoryHandler, public TapHandler {
 public:
  QVBastardOutsidePresentTapped() : StoryHandler(StoryId::May) {}

  Link<Object> bastardNeck;
  Link<Object> bastardCamera;
  Vec3 cameraStartPos{0};
  Vec3 cameraEndPos{0};
  Vec3 cameraStartRotation{0};
  Vec3 cameraEndRotation{0};
  float cameraMoveDuration = 0;
  float cameraMoveDelay = 0;

  void Tapped() override;
  static bool CanBastardSeeMay();

 private:
  void RevealPhoto();
  void DoCameraAnimation();
  void DoBastardAnimation();
};

}  // namespace ondrevo
