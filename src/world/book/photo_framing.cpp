/*
 * Points a photograph's existing camera at its subject and, for a picture that the build takes,
 * also files how the world is to stand, in one list for the stories manager and one map for the
 * build's tool.
 */
#include "world/book/photo_framing.h"

#include <algorithm>

#include "core/stories_manager.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {

Object& FramePhoto(Scene& scene, std::string_view name, Object& parent, const Framing& framing) {
  if (!FindPhotoEntry(name)) log::Error("There is no photograph {} to frame", name);
  Camera& camera = *scene.Single<QVPhotoWallManager>().Photo(name).photoCamera;
  camera.fieldOfView = framing.fieldOfView;
  Object& object = camera.GetObject();
  // The framing counts in the parent's space, so the parent is set before the local position and
  // rotation.
  object.SetParent(&parent);
  return object.SetLocalPosition(framing.from).SetLocalRotation(LookRotation(framing.lookAt - framing.from));
}

Object& StageCachedPhoto(Scene& scene, std::string_view name, Object& parent, const Framing& framing, Staging staging) {
  Object& camera = FramePhoto(scene, name, parent, framing);
  if (!staging.sceneHolder) staging.sceneHolder = &camera.AddChild("Empty Scene");
  staging.sceneHolder->SetActive(false);

  // The tool itself turns one floor; it is given the roof, and the build stands the rest.
  auto& listed = scene.Single<QVStoriesManager>().cachedPhotos;
  // Staging a name again replaces its entry instead of adding a second.
  std::erase_if(listed, [name](const auto& photo) { return photo.name == name; });
  listed.push_back({.name = std::string(name),
                    .sceneHolderObject = staging.sceneHolder,
                    .cameraHolderObject = &camera,
                    .floorIndex = 0,
                    .floorOrientation = {0, 90 * staging.floors[0], 0},
                    .isDayTime = staging.isDayTime});
  // The staging is moved away here, so this comes after the last use of its fields.
  scene.Single<CachedPhotoStagings>().byName[std::string(name)] = std::move(staging);
  return camera;
}

}  // namespace ondrevo
