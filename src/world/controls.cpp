/*
 * Connects the input and camera controls to one another, to the rig and to the screens they open.
 * The links of `CameraRig` are dereferenced here, so `BuildCameraRig` must have run. One message
 * banner and one cursor control are shared by the parts that need them.
 */
#include "world/controls.h"

#include "controls/block_manager.h"
#include "controls/camera_switcher.h"
#include "controls/camera_zoom.h"
#include "controls/cursor_control.h"
#include "controls/input_hub.h"
#include "controls/interaction_manager.h"
#include "engine/render/camera.h"
#include "screens/game_finished.h"
#include "screens/main_menu_controller.h"
#include "screens/messaging_manager.h"
#include "screens/options_manager.h"
#include "world/camera_rig.h"
#include "world/layers.h"

namespace ondrevo {

void BuildControls(Scene& scene) {
  const auto& rig = scene.Single<CameraRig>();
  auto& banner = scene.Single<QVMessagingManager>();
  auto& cursor = scene.Single<QVCursorControl>();

  auto& blocks = scene.Single<QVBlockManager>();
  // Blocks get the arm, while the zoom below gets the camera object that hangs on it.
  blocks.mainCameraObject = *rig.rig;
  blocks.messagingManager = banner;

  auto& zoom = scene.Single<QVCameraZoom>();
  zoom.cameraObject = *rig.cameraObject;
  zoom.mainCamera = *rig.camera;
  // Zoom values are the camera's local z on the arm. The widest one comes from the rig's own
  // offset of -19, so zooming out ends where the camera was first placed; the closer stops are 3.5
  // and then 3 units further in.
  zoom.unzoomedValue = CameraRig::kCameraOffset.z;
  zoom.halfZoomedValue = -15.5F;
  zoom.zoomedValue = -12.5F;

  auto& switcher = scene.Single<QVCameraSwitcher>();
  switcher.GetObject().name = "CameraControl";
  switcher.mainCamera = *rig.cameraObject;

  auto& interactions = scene.Single<QVInteractionManager>();
  interactions.cursorControl = cursor;
  interactions.mainCamera = *rig.camera;
  interactions.messagingManager = banner;
  interactions.layersToInteractWith = layers::kTappable;

  auto& hub = scene.Single<QVInputHUB>();
  hub.mainCamera = *rig.camera;
  hub.messagingManager = banner;
  hub.cameraZoom = zoom;
  hub.cameraSwitcher = switcher;
  hub.cursorControl = cursor;
  hub.optionsManager = scene.Single<QVOptionsManager>();
  hub.mainMenuController = scene.Single<QVMainMenuController>();
  hub.gameFinished = scene.Single<QVGameFinished>();
}

}  // namespace ondrevo
