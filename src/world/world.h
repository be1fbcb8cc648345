#pragma once

#include "engine/scene/scene.h"

namespace ondrevo {

/// Which game is played, and on what: the launch options that the scene is built from.
struct GameFlavour {
  enum class Edition { Full, OneLevelDemo, TwoLevelDemo };

  Edition edition = Edition::Full;
  bool developer = false;
  /// The camera sequence that a developer asked for: "1" to "8", "end-of-demo", or empty.
  std::string sequence;
};

/// Makes every object of the game and sets their values. Nothing runs until `Scene::Begin`.
void BuildWorld(Scene& scene, const GameFlavour& flavour);

}  // namespace ondrevo
