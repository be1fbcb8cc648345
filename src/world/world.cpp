#include "world/world.h"

#include "controls/block_manager.h"
#include "core/game.h"
#include "core/load_save_debug.h"
#include "engine/platform/application.h"
#include "photos/take_cached_photo.h"
#include "screens/messaging_manager.h"
#include "world/book/book.h"
#include "world/building/building.h"
#include "world/camera_rig.h"
#include "world/controls.h"
#include "world/devices/devices.h"
#include "world/rooms/rooms.h"
#include "world/sequences.h"
#include "world/stories/stories.h"
#include "world/street/street.h"
#include "world/ui/interface.h"

namespace ondrevo {
namespace {

/// The two managers come first, so that every other creation hook finds them registered.
void BuildManagers(Scene& scene, const GameFlavour& flavour) {
  auto& stories = scene.Single<QVStoriesManager>();
  auto& game = scene.Single<QVGameManager>();
  const Platform platform = Application::Get().platform;
  game.isNintendoSwitch = platform == Platform::Console;
  game.isMobile = platform == Platform::Android || platform == Platform::IPhone;
  game.isOneLevelDemo = flavour.edition == GameFlavour::Edition::OneLevelDemo;
  game.isTwoLevelDemo = flavour.edition == GameFlavour::Edition::TwoLevelDemo;
  game.isPublicBuild = game.lockAllDebugKeysExcept9 = !flavour.developer;

  game.blockManager = scene.Single<QVBlockManager>();
  game.messagingManager = scene.Single<QVMessagingManager>();
  game.steamManagerObject = scene.AddObject("Storefront");
  stories.takeCachedPhoto = scene.Single<QVTakeCachedPhoto>();
  scene.Single<QVGameLoadSaveDebug>();
}

}  // namespace

void BuildWorld(Scene& scene, const GameFlavour& flavour) {
  BuildManagers(scene, flavour);
  BuildCameraRig(scene);
  BuildBuilding(scene);
  BuildRooms(scene);
  BuildStreet(scene);
  BuildControls(scene);
  BuildInterface(scene);
  BuildStoryHeads(scene);
  BuildPhotoBook(scene);
  BuildDevices(scene);

  // The stories come last: they put people and things into all that was built above.
  StageJim(scene);
  StageLeroyAndDennis(scene);
  StageCarrie(scene);
  StageMay(scene);
  StageJohn(scene);
  StageJulieAndKim(scene);
  StageJack(scene);
  StageTomJess(scene);
  StageVera(scene);
  StageDinner(scene);
  // Last, since its shots borrow the stories' people and things.
  StageSequences(scene, flavour);
}

}  // namespace ondrevo
