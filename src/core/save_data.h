#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "engine/scene/geometry.h"

namespace ondrevo {

inline constexpr const char* kSaveFile = "/MySaveData.json";

struct Block {
  Vec3 floorRotation{0};
  int floorState = 0;
};

struct Story {
  bool storyIsActive = false;
  bool storyIsInPlay = false;
  int storyId = 0;
  std::string storyName;
  int storyIndex = 0;
};

struct Photo {
  bool photoIsUnlocked = false;
  bool photoHasBeenRevealed = false;
  std::string photoName;
};

/// A saved game. Its lists apply to the scene's floors, stories and photographs by position.
struct SaveData : GameProgress, FinishedPuzzles {
  bool juliePhotoSeen = false;
  bool juliePhotoSeen2 = false;
  bool juliePhotoSeenAnimationSeen = false;
  bool KimPhotoPosted = false;
  bool juliePhoto1Seen = false;
  bool juliePhoto2Seen = false;
  bool juliePhoto3Seen = false;
  bool kimPhoto1Seen = false;
  bool kimPhoto2Seen = false;
  Vec3 cameraPosition{0};
  Vec3 cameraRotation{0};
  int numberOfActivePages = 0;
  int currentPage = 0;
  std::vector<Block> blocks;
  std::vector<Story> stories;
  std::vector<Photo> photos;
};

std::string ToJson(const SaveData& save);
/// Missing keys read as false, 0 or empty, and unknown keys are ignored. A text that is not a JSON object, or a value
/// of the wrong type, gives nothing and a line in the log.
std::optional<SaveData> ParseSave(std::string_view text);

/// What the scene can take.
struct SaveLimits {
  size_t floors = 0;
  /// The number of steps of each story.
  std::vector<int> steps;
  std::vector<std::string> photoNames;
  int pages = 0;
};

/// Drops the entries that lie beyond the scene's lists, then checks every value that will be used as an index, a pose
/// or a file name. False, and a line in the log, for the first that is out of bounds.
bool FitToScene(SaveData& save, const SaveLimits& limits);

}  // namespace ondrevo
