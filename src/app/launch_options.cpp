/*
 * Translates the launch options into what the engine and the world builder take: a platform with
 * its device model, a data folder for the edition, and application fields that are set before the
 * scene loads.
 */
#include "app/launch_options.h"

#include <map>

namespace ondrevo {

bool LaunchOptions::SetPlatform(const std::string& name) {
  static const std::map<std::string, std::pair<Platform, std::string>> kDevices{
      {"windows", {Platform::Windows, "PC"}},    {"macos", {Platform::MacOS, "Mac"}},
      {"android", {Platform::Android, "Phone"}}, {"iphone", {Platform::IPhone, "iPhone"}},
      {"ipad", {Platform::IPhone, "iPad"}},      {"switch", {Platform::Console, "Console"}}};
  const auto found = kDevices.find(name);
  if (found == kDevices.end()) return false;
  // Both fields change together: "ipad" gives Platform::IPhone with the model "iPad", so only the
  // model tells it from an iPhone.
  std::tie(platform, deviceModel) = found->second;
  return true;
}

std::string LaunchOptions::EditionDataDir() const {
  std::string folder = dataDir.empty() ? DataFolder::DefaultPath("ondrevo") : dataDir;
  // With a data folder of "saves", the one-level demo uses "saves/one-level-demo" and the full
  // game "saves" itself.
  if (flavour.edition == GameFlavour::Edition::OneLevelDemo) folder += "/one-level-demo";
  if (flavour.edition == GameFlavour::Edition::TwoLevelDemo) folder += "/two-level-demo";
  return folder;
}

EngineOptions EngineOptionsFor(const LaunchOptions& options) {
  return {.title = "Ondrevo", .dataDir = options.EditionDataDir(), .windowed = options.windowed};
}

void StartGame(Engine& engine, const LaunchOptions& options) {
  Application& application = Application::Get();
  application.platform = options.platform;
  application.deviceModel = options.deviceModel;
  application.version = ONDREVO_VERSION;
  engine.Load([flavour = options.flavour](Scene& scene) { BuildWorld(scene, flavour); });
}

}  // namespace ondrevo
