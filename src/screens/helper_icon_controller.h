#pragma once

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace ondrevo {

/// A hint icon: floats over something that can be tapped, faces the camera and bobs, while hints are switched on.
class QVHelperIconController final : public Component {
 public:
  /// A flat picture in its own x-z plane.
  Link<Object> iconObject;
  bool shouldBeVisibleOnStepStart = true;
  bool isIconVisibleRightNow = false;
  bool shouldIconFaceCamera = true;
  bool shouldIconBounce = true;
  float bounceSpeed = 1;
  float bounceDelta = 1;

  /// While hints are switched off, this always hides.
  void SetIconVisibility(bool isVisible);

 private:
  void Started() override;
  void Update() override;

  float _startingYValue = 0;
};

/// A sign that a device shows for a moment: no power, no music, no key. It lies in its object's x-z plane.
class QVInformationIcon final : public Component {
 public:
  TextureRef textureToUse;

  /// Turns to the camera now, and from now on or not. It neither shows nor hides the sign.
  void FaceCamera(bool faceTheCamera);
  /// Shows the sign, facing the camera, until two seconds after the latest call.
  void ShowBriefly();

 private:
  void Created() override;
  void Update() override;

  bool _isVisible = false;
  int _turnOffKey = 0;
};

}  // namespace ondrevo
