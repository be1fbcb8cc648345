/*
 * Writes save files from which the game can be continued at the start of a chosen section, or with
 * values set on the component. For a preset, the section determines the progress, the finished
 * puzzles and the photographs, while its table gives the stories' steps. Photographs are changed
 * in the live scene first, because the record is then filled by a snapshot of that scene. The
 * stories' activity and steps are written over the snapshot last.
 */
#include "core/load_save_debug.h"

#include <algorithm>

#include "core/scene_snapshot.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "photos/photo_catalogue.h"
#include "photos/photo_manager.h"
#include "photos/photo_wall_manager.h"

namespace ondrevo {
namespace {

// Marks a story that is not running in a preset's table; it never reaches the file as a step.
constexpr int kInactive = -1;

// Sections are compared with < and >, so they must stay in the order of the day.
enum class Section { Intro, Morning, Afternoon, Night };

Section SectionOf(const PhotoEntry& photo) {
  // Spread 0 is the intro, 1 to 3 the morning, 4 to 7 the afternoon, and 8 onwards the night.
  return photo.spread == 0   ? Section::Intro
         : photo.spread <= 3 ? Section::Morning
         : photo.spread <= 7 ? Section::Afternoon
                             : Section::Night;
}

/// The beginning of a section of the day.
struct Preset {
  Section section;
  int pages;
  // Indexed like the stories in the save, so the position decides whose step it is.
  std::array<int, kStoryCount> steps;
};

constexpr int X = kInactive;
constexpr Preset kIntro{Section::Intro, 1, {2, X, X, X, X, X, X, X, X, X, X, X}};
// Here 0 and X differ: the second story is active at its first step, the fourth is not active at
// all.
constexpr Preset kMorning{Section::Morning, 8, {8, 0, 0, X, X, 0, 0, 0, X, X, X, X}};
constexpr Preset kAfternoon{Section::Afternoon, 16, {8, 4, 4, 0, 0, 4, 5, 4, 0, 0, 0, X}};
constexpr Preset kNight{Section::Night, 18, {9, 5, 5, 6, 5, 5, 6, 5, 8, 8, 11, 0}};

GameProgress ProgressAt(Section section) {
  GameProgress progress;
  progress.gameSectionIntro = section == Section::Intro;
  progress.gameSectionMorning = section == Section::Morning;
  progress.gameSectionAfternoon = section == Section::Afternoon;
  progress.gameSectionNight = section == Section::Night;
  // The intro and the night are both dark.
  progress.isDayTime = progress.gameSectionMorning || progress.gameSectionAfternoon;
  // From the morning on both keys are held, but the boxes they belong to count as opened only at
  // night.
  progress.hasPowerBoxYellowKey = progress.hasPowerBoxGreenKey = !progress.gameSectionIntro;
  progress.powerBoxYellowOpened = progress.powerBoxGreenOpened = progress.gameSectionNight;
  progress.canRotateCamera = progress.canRotateFloor = !progress.gameSectionIntro;
  progress.haveMovedCamera = progress.haveMovedFloor = !progress.gameSectionIntro;
  return progress;
}

/// Earlier sections' photographs are all found, and this section has only those it starts with.
void SetPhotosFor(Section section) {
  QVPhotoWallManager& wall = *QVPhotoWallManager::instance;
  for (const PhotoEntry& entry : PhotoCatalogue()) {
    if (SectionOf(entry) > section) continue;
    QVPhotoManager& photo = wall.Photo(entry.name);
    // For the afternoon, a morning photograph is unlocked in any case, an afternoon one only if it
    // is given at the start.
    photo.photoIsUnlocked = photo.photoHasBeenRevealed = SectionOf(entry) < section || entry.isGiven;
  }
}

/// The puzzles of the sections before this one are done, as they are in a game that has come this far.
FinishedPuzzles FinishedBefore(Section section) {
  FinishedPuzzles finished;
  // For the afternoon, the first two comparisons hold and the last does not, so Jim's and the
  // morning's puzzles are done and the afternoon's are still open.
  finished.jimFinished = section > Section::Intro;
  finished.leroyDennisFinished = finished.carrieFinished = finished.johnFatherFinished = section > Section::Morning;
  finished.julieKimFinished = finished.jackFinished = finished.mayFinished = finished.tomJessFinished =
      section > Section::Afternoon;
  return finished;
}

void Write(const GameProgress& progress, int pages, const std::array<bool, kStoryCount>& active,
           const std::array<int, kStoryCount>& steps, std::string_view logLine, const FinishedPuzzles& finished = {}) {
  SaveData save;
  static_cast<GameProgress&>(save) = progress;
  static_cast<FinishedPuzzles&>(save) = finished;
  save.cameraPosition = {0, 1.5F, 0};
  save.cameraRotation = {0, 85, 0};
  save.numberOfActivePages = pages;
  // Has to precede the loop, which runs over the stories this puts into the record and replaces
  // their flags and steps.
  SnapshotScene(save);
  for (size_t id = 0; id < save.stories.size(); ++id) {
    save.stories[id].storyIsActive = save.stories[id].storyIsInPlay = active[id];
    save.stories[id].storyIndex = steps[id];
  }
  if (DataFolder::Get().Write(kSaveFile, ToJson(save))) log::Info("{}", logLine);
}

void Write(const Preset& preset, std::string_view who) {
  std::array<bool, kStoryCount> active{};
  std::array<int, kStoryCount> steps{};
  for (size_t id = 0; id < kStoryCount; ++id) {
    active[id] = preset.steps[id] != kInactive;
    // An inactive entry of -1 becomes step 0, while an 8 stays 8.
    steps[id] = std::max(preset.steps[id], 0);
  }
  // Must come before the record is written, or the snapshot would hold the photographs as they
  // were.
  SetPhotosFor(preset.section);
  Write(ProgressAt(preset.section), preset.pages, active, steps, fmt::format("DEBUG {} Game data saved!", who),
        FinishedBefore(preset.section));
}

}  // namespace

void QVGameLoadSaveDebug::SetGameData() {
  // Takes the progress from this component's own fields. The photographs stay as the scene has
  // them, and the finished puzzles keep their defaults.
  Write(*this, numberOfActivePages, storyActive, storyIndex, "DEBUG Game data saved!");
}

void QVGameLoadSaveDebug::CreateJimSave() { Write(kIntro, "Jim"); }
// Stories of the same section share one preset, so their files are built from the same values and
// the name only changes the log line.
void QVGameLoadSaveDebug::CreateDennisLeroySave() { Write(kMorning, "Leroy and Dennis"); }
void QVGameLoadSaveDebug::CreateCarrieSave() { Write(kMorning, "Carrie"); }
void QVGameLoadSaveDebug::CreateJohnAndFatherSave() { Write(kMorning, "John and Father"); }
void QVGameLoadSaveDebug::CreateMaySave() { Write(kAfternoon, "May"); }
void QVGameLoadSaveDebug::CreateJackSave() { Write(kAfternoon, "Jack"); }
void QVGameLoadSaveDebug::CreateJulieAndKimSave() { Write(kAfternoon, "Julie and Kim"); }
void QVGameLoadSaveDebug::CreateTomAndJessSave() { Write(kAfternoon, "Tom and Jess"); }
void QVGameLoadSaveDebug::CreateVeraSave() { Write(kNight, "Vera"); }

}  // namespace ondrevo
