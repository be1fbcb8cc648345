/*
 * Creates the arm and the main camera that hangs from it, then hands both to the `CameraRig`
 * component and to the game and stories managers. The later builders read the links from
 * `CameraRig`, so it has to be filled before they run.
 */
#include "world/camera_rig.h"

#include "core/game.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "scenery/water_color_painting_image_effect.h"
#include "world/layers.h"

namespace ondrevo {
namespace {

/// Behind the photographs that gather at the end of a puzzle, and before everything else.
constexpr float kBlockerDistance = 2.5F;

// A black quad, a child of the camera so that it stays in front of the view. Its layer is the one
// in the camera's `layersOnTop`, and its alpha blending lets a fade change its opacity through
// `_Color`.
void AddBlocker(Object& cameraObject, QVGameManager& game) {
  Object& blocker = cameraObject.AddChild("Vignette Camera Blocker", {0, 0, kBlockerDistance});
  blocker.layer = layers::kHeldUp;
  Material black = UnlitMaterial(nullptr, Blend::Alpha);
  black.SetColor("_Color", {0, 0, 0, 1});
  game.vignetteCameraBlocker = blocker;
  game.vignetteCameraBlockerRenderer = blocker.Add<Renderer>(QuadMesh({14, 5}), black);
}

}  // namespace

void BuildCameraRig(Scene& scene) {
  Object& rig = scene.AddObject("Camera Rig");
  Object& cameraObject = rig.AddChild("Main Camera", CameraRig::kCameraOffset);
  cameraObject.tag = "MainCamera";
  cameraObject.Add<PostProcessLayer>();
  cameraObject.Add<RigidBody>();

  auto& parts = scene.Single<CameraRig>();
  parts.rig = rig;
  parts.cameraObject = cameraObject;
  parts.camera = cameraObject.Add<Camera>();
  parts.camera->layersOnTop = MaskOf(layers::kHeldUp);
  parts.cameraCollider = cameraObject.Add<BoxCollider>(Vec3(12, 10, 17));
  parts.volume = scene.Single<PostProcessVolume>();

  auto& game = scene.Single<QVGameManager>();
  auto& stories = scene.Single<QVStoriesManager>();
  // Mind the names: in both managers `mainCameraObject` is the arm, while `mainCamera` is the
  // object that carries the camera.
  game.mainCameraObject = stories.mainCameraObject = rig;
  game.mainCamera = stories.mainCamera = cameraObject;
  game.postProcessingVolume = parts.volume;
  game.oilPaintEffectMainCamera = cameraObject.Add<OilPaintEffect>();
  game.waterColorPaintingImageEffect = cameraObject.Add<WaterColorPaintingImageEffect>();
  AddBlocker(cameraObject, game);
}

}  // namespace ondrevo
