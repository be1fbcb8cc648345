#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "world/world.h"

namespace ondrevo {

/// What the command line asks for.
struct LaunchOptions {
  Platform platform = Platform::Windows;
  std::string deviceModel;
  GameFlavour flavour;
  /// Empty for the user's own data folder.
  std::string dataDir;
  bool windowed = false;

  /// Takes a name of `--platform`; false if there is no such platform.
  bool SetPlatform(const std::string& name);
  /// Where this edition keeps its files. A demo wipes them as it starts, so it has a subfolder of its own.
  std::string EditionDataDir() const;
};

/// An option with a value, which a tool takes besides the game's.
struct ExtraOption {
  std::string name;
  std::string valueName;
  std::string help;
  /// False if the value is no good.
  std::function<bool(const std::string&)> take;
};

inline constexpr int kExitNoPicture = 1;
inline constexpr int kExitBadUsage = 2;

/// Fills in `options`. After `--help`, `--version` or a mistake it prints what there is to say and returns the status
/// to exit with.
std::optional<int> ParseLaunchOptions(int argc, const char* const* argv, LaunchOptions& options,
                                      const std::vector<ExtraOption>& extras = {});

EngineOptions EngineOptionsFor(const LaunchOptions& options);
/// Tells the engine what device it is, and loads the game's scene.
void StartGame(Engine& engine, const LaunchOptions& options);

}  // namespace ondrevo
