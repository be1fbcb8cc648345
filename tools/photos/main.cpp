// Takes the photographs that the player never takes, in the game's own scene, and writes them among the resources.

#include <filesystem>

#include "controls/block_manager.h"
#include "core/game.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/effects.h"
#include "engine/time/random.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_manager.h"
#include "photos/take_cached_photo.h"
#include "screens/main_menu_controller.h"
#include "world/book/book_art.h"
#include "world/book/photo_framing.h"
#include "world/world.h"

namespace ondrevo {
namespace {

void Run(Engine& engine, float seconds) {
  constexpr float kStep = 0.25F;
  for (int frame = 0; frame <= int(seconds / kStep); ++frame) engine.Step(kStep);
}

/// Loads the game, lets its title come up, and clears the title's rain and people away.
void OpenStudio(Engine& engine) {
  random::Seed(1);
  engine.Load([](Scene& scene) { BuildWorld(scene, {}); });
  Run(engine, 1);
  Game().ToggleRain(false);
  Game().mainMenuController->ShowCouple(false);
  while (Game().gameState != State::Splash) Run(engine, 1);
  Game().gameState = State::IgnoreMe;
  // As in a photograph that the player takes, during the flash.
  Game().postProcessingVolume->vignette.active = false;
}

void Stage(const PhotoEntry& entry, const Staging& staging) {
  // The sky follows the section, not the time of day.
  Game().gameSectionIntro = false;
  Game().gameSectionMorning = staging.isDayTime;
  Game().gameSectionNight = !staging.isDayTime;
  Stories().ToggleHiddenObjectsForNightOne(entry.puzzle == StoryId::Jim);
  for (int floor = 0; floor < kFloorCount; ++floor) Blocks().PlaceFloor(floor, staging.floors[floor]);
  if (staging.prepare) staging.prepare();
}

std::optional<std::string> Take(Engine& engine, const PhotoEntry& entry) {
  const Staging& staging = engine.CurrentScene().Single<CachedPhotoStagings>().byName.at(entry.name);
  Stage(entry, staging);
  const auto& listed = Stories().cachedPhotos;
  Stories().cachedPhotoIndexToUpdate =
      int(std::ranges::find(listed, entry.name, &QVStoriesManager::CachedPhoto::name) - listed.begin());
  Stories().TakeCachedPhotos();
  Run(engine, QVTakeCachedPhoto::kSeconds);
  // What a story prepared must not show in the next picture.
  if (staging.prepare) OpenStudio(engine);
  return DataFolder::Get().Read(QVTakeCachedPhoto::OurFileLocation(entry.name));
}

/// Each PNG by its name; nothing if one could not be taken.
std::optional<std::map<std::string, std::string>> TakeAll(const std::string& workFolder) {
  std::filesystem::remove_all(workFolder);
  Engine engine({.dataDir = workFolder, .headless = true});
  std::map<std::string, std::string> pictures{{kLockedPhotoName, EncodePng(book_art::LockedPicture())}};
  OpenStudio(engine);
  for (const PhotoEntry& entry : PhotoCatalogue()) {
    if (!entry.isCached) continue;
    const std::optional<std::string> png = Take(engine, entry);
    if (!png || !engine.Failure().empty()) {
      log::Error("The photograph {} could not be taken. {}", entry.name, engine.Failure());
      return std::nullopt;
    }
    pictures[entry.name] = *png;
  }
  return pictures;
}

int Main(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    fmt::print(stderr, "Usage: ondrevo-photos RESOURCE_FOLDER\n");
    return 2;
  }
  const auto pictures = TakeAll(std::filesystem::path(arguments[0]).parent_path() / "photo-studio");
  if (!pictures) return 1;
  DataFolder resources(arguments[0]);
  for (const auto& [name, png] : *pictures) {
    if (!resources.Write(kPhotoResourceFolder + name + ".png", png)) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace ondrevo

int main(int argc, char** argv) { return ondrevo::Main({argv + 1, argv + argc}); }
