#pragma once

#include <string>

#include "engine/input/control.h"
#include "engine/scene/component.h"

namespace ondrevo {

class PostProcessVolume;

/// A developer's key that saves a numbered screenshot without HUD and vignette. It is off in a public build.
class QVCaptureScreenshot final : public Component {
 public:
  PostProcessVolume* postProcessVolume = nullptr;
  Control screenCaptureKey = Control::S;
  /// Within the data folder.
  std::string ScreenCapDirectory = "Screenshots/";
  std::string ScreenCapName = "CoolPic";
  std::string fileType = ".png";

 private:
  void Started() override;
  void Update() override;
  void HideTheHUDForAMoment();
  void ShowVignette(bool show) const;

  int _count = 0;
};

}  // namespace ondrevo
