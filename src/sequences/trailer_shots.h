#pragma once

#include "sequences/shot.h"

namespace ondrevo {

class QVHideObjectWithEffect;
class QVPhotoFinishAnimation;
class QVShowObjectWithEffect;
class Renderer;

/// The zoom camera's pose, which shots 2 and 4 take at once.
struct ZoomPose {
  Vec3 position{0};
  Vec3 euler{0};
};

/// Night on the roof: Jim and his wife appear where they used to sit, and their first photograph is found and snapped.
class QVTrailerShot1 final : public QVTrailerShot {
 public:
  Link<Object> birdsObject;
  Link<Object> jimWifeParentObject;
  Link<Renderer> jimRenderer;
  Link<Renderer> jimWifeRenderer;
  Link<QVShowObjectWithEffect> showJimWithEffect;
  Link<QVShowObjectWithEffect> showJimWifeWithEffect;

  void PerformShot() override;

 private:
  void SetupShot() override;
};

/// A close look at Jim with the urn in his doorway.
class QVTrailerShot2 final : public QVTrailerShot {
 public:
  Link<Object> zoomCameraObject;
  ZoomPose zoomPose;

  void PerformShot() override;

 private:
  void SetupShot() override;
};

/// Jim with the urn, and then his floor turns under the camera into the past.
class QVTrailerShot3 final : public QVTrailerShot {
 public:
  void PerformShot() override;

 private:
  void SetupShot() override;
};

/// A close look at Jim's flat in the past, at night, where the young couple dance.
class QVTrailerShot4 final : public QVTrailerShot {
 public:
  Link<Object> zoomCameraObject;
  ZoomPose zoomPose;

  void PerformShot() override;

 private:
  void SetupShot() override;
};

/// The morning's people at their first steps while the camera climbs to the roof, floors turn and night falls; Jim sits
/// on the roof for a while and is gone.
class QVTrailerShot5 final : public QVTrailerShot {
 public:
  Link<Object> jimRoofParentObject;
  Link<Renderer> jimRoofRenderer;
  Link<QVHideObjectWithEffect> hideObjectWithEffect;
  /// Dennis's window scene, as in play; set by his story's staging, as is the next.
  Animator* dennisStartAnimation = nullptr;
  /// Leroy dancing on his balcony at the step that the shot forces, whom it takes out of the picture.
  Object* pastLeroyObject = nullptr;

  void PerformShot() override;

 private:
  void SetupShot() override;
};

/// The photographs of the end of a puzzle, over a plain backdrop for keying.
class QVTrailerShot6 final : public QVTrailerShot {
 public:
  Link<Object> greenScreenGameObject;
  /// Photographs with pictures of their own, which need no play to be shown.
  std::vector<std::string> photoNames;
  Link<QVPhotoFinishAnimation> photoFinishAnimation;

  void PerformShot() override;

 private:
  void SetupShot() override;
  void ShotDidFinish() override;
};

/// A rainy night, with Jim and his wife on the benches across the street.
class QVTrailerShot7 final : public QVTrailerShot {
 public:
  Link<Object> jimBench;
  Link<Object> jimWifeBench;

  void PerformShot() override;

 private:
  void SetupShot() override;
};

/// The building at night, from above the roof down to the street.
class QVTrailerShot8 final : public QVTrailerShot {
 public:
  void PerformShot() override;

 private:
  void SetupShot() override;
};

}  // namespace ondrevo
