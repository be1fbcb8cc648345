#pragma once

#include "engine/scene/object.h"

namespace ondrevo {

class Camera;

/// Stages one photograph in the building and writes it to "_CachedPhotos" in the data folder. It leaves the stories
/// switched off, so it is for making pictures, never for play.
class QVTakeCachedPhoto final : public Component {
 public:
  /// How long a staging lasts after its delay.
  static constexpr float kSeconds = 6;
  static std::string OurFileLocation(const std::string& photoName) { return "/_CachedPhotos/" + photoName + ".png"; }

  Link<Camera> mainCamera;

  void TakeCachedPhoto(float delay, Object& photoSceneHolderObject, int floorIndex, Vec3 floorOrientation,
                       bool isDayTime, Object& cameraObjectForPhoto, const std::string& photoName);
};

}  // namespace ondrevo
