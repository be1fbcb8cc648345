/*
 * Stages a picture in steps one second apart, so that each change has been drawn before the next:
 * stories off, props on, floor and daylight set, camera swapped, frame written. The last step puts
 * back the props and the main camera, but not the stories, the floor or the time of day.
 */
#include "photos/take_cached_photo.h"

#include "controls/block_manager.h"
#include "core/game.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "photos/photo_manager.h"

namespace ondrevo {

// The two objects are held by reference and must outlive the delay by kSeconds. The name is copied
// for the late write, so the caller's string may go sooner. Stagings in a row need delays at least
// kSeconds apart.
void QVTakeCachedPhoto::TakeCachedPhoto(float delay, Object& photoSceneHolderObject, int floorIndex,
                                        Vec3 floorOrientation, bool isDayTime, Object& cameraObjectForPhoto,
                                        const std::string& photoName) {
  const auto lookThroughPhotoCamera = [this, &cameraObjectForPhoto](bool on) {
    cameraObjectForPhoto.SetActive(on);
    cameraObjectForPhoto.Get<Camera>()->enabled = on;
    mainCamera->enabled = !on;
  };
  After(delay, [] {
    for (QVStoryStatesController* story : Stories().stories) {
      story->storyIsActive = false;
      for (QVStoryState* step : story->storyStates) step->TurnEverythingOff();
    }
  });
  After(delay + 1, [&photoSceneHolderObject] { photoSceneHolderObject.SetActive(true); });
  After(delay + 2, [floorIndex, floorOrientation, isDayTime] {
    tween::RotateLocal(*Blocks().floors.at(size_t(floorIndex)), floorOrientation, 0);
    Game().SetTimeOfDayToDay(isDayTime, false);
  });
  After(delay + 3, [lookThroughPhotoCamera] { lookThroughPhotoCamera(true); });
  After(delay + 4, [&cameraObjectForPhoto, photoName] {
    const Image picture = QVPhotoManager::CaptureFrom(*cameraObjectForPhoto.Get<Camera>());
    DataFolder::Get().Write(OurFileLocation(photoName), EncodePng(picture));
  });
  After(delay + kSeconds, [&photoSceneHolderObject, lookThroughPhotoCamera] {
    photoSceneHolderObject.SetActive(false);
    lookThroughPhotoCamera(false);
  });
}

}  // namespace ondrevo
