#pragma once

#include <array>

#include "core/progress.h"
#include "core/story_id.h"
#include "engine/scene/component.h"

namespace ondrevo {

/// A developer's tool: writes a saved game from which Continue starts at the beginning of a chosen puzzle.
class QVGameLoadSaveDebug final : public Component, public GameProgress {
 public:
  // With the inherited flags, what `SetGameData` writes.
  std::array<bool, kStoryCount> storyActive{};
  std::array<int, kStoryCount> storyIndex{};
  int numberOfActivePages = 2;

  void SetGameData();

  void CreateJimSave();
  void CreateDennisLeroySave();
  void CreateCarrieSave();
  void CreateJohnAndFatherSave();
  void CreateMaySave();
  void CreateJackSave();
  void CreateJulieAndKimSave();
  void CreateTomAndJessSave();
  void CreateVeraSave();
};

}  // namespace ondrevo
