#pragma once

#include "photos/photo_manager.h"

namespace ondrevo {

/// The flurry at the end of a puzzle: its photographs gather loosely before the camera, stay a while, fly off, and are
/// put back in the book as they were.
class QVPhotoFinishAnimation final : public Component {
 public:
  void StartPhotoAnimation(std::vector<std::string> animationPhotoNames, float animationDuration, float animationDelay);

 private:
  struct Borrowed {
    QVPhotoManager* photo;
    PhotoHome home;
    bool pictureWasActive;
    bool slotWasActive;
  };

  void GetPhotosReady(const std::vector<std::string>& names);
  void ShowThePhotos();
  void HideThePhotos();
  void PutPhotosBack();

  std::vector<Borrowed> _photos;
  int _spreadAtStart = 0;
};

}  // namespace ondrevo
