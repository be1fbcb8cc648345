/*
 * Plays whole puzzles with the solver, from a preset or a new game, and collects pictures of them.
 * One table of puzzles yields two sheets each, entered in Sheet::All before main runs. One sheet
 * takes frames through a watcher during play; the other plays unwatched and gathers the
 * photographs afterwards.
 */
#include <fmt/ranges.h>

#include "core/load_save_debug.h"
#include "driver/observations.h"
#include "driver/solver.h"
#include "engine/platform/log.h"
#include "gallery.h"
#include "photos/photo_catalogue.h"

/// Each puzzle as the solver plays it ("play-NAME"), and its photographs in their pairs ("photos-NAME").
namespace ondrevo {
namespace {

using Presets = QVGameLoadSaveDebug;

// The name ends the sheet's name and, except for Vera, also tells PlayOut which strand to play, so
// it has to be one that the solver knows.
struct Puzzle {
  std::string name;
  int id;
  /// Null for a new game.
  void (Presets::*preset)();
};

void Play(Gallery& gallery, const Puzzle& puzzle, const std::function<void(const std::string&)>& watcher) {
  Driver& driver = gallery.Play();
  Outcome outcome = driver.Until(GameState::Splash);
  if (puzzle.preset) (Scene::Get().Single<Presets>().*puzzle.preset)();
  // From here on a step is skipped once one has failed, so the log gets the reason of the first
  // failure.
  if (outcome) outcome = puzzle.preset ? driver.Continue() : driver.NewGame();
  Solver solver(driver, 1);
  solver.watcher = watcher;
  // The dinner has a strand for each household.
  if (outcome) outcome = solver.PlayOut(puzzle.id == StoryId::Vera ? "" : puzzle.name);
  if (!outcome) log::Error("Could not play {}: {}", puzzle.name, outcome.why);
}

/// A picture at every tap and every photograph, and every few seconds of a scene.
void ShowPlay(Gallery& gallery, const Puzzle& puzzle) {
  constexpr int kSecondsBetweenGlances = 4;
  gallery.Layout(4, 480, 270);
  int quiet = 0;
  Play(gallery, puzzle, [&](const std::string& label) {
    // A label always gets a picture. Unlabelled calls are counted: three are passed over, the
    // fourth is shot, and any picture starts the count again.
    if (label.empty() && ++quiet < kSecondsBetweenGlances) return;
    quiet = 0;
    gallery.Add(fmt::format("step {} {}", observe::Steps()[size_t(puzzle.id)], label), gallery.GetEngine().ReadFrame());
  });
}

void ShowPhotos(Gallery& gallery, const Puzzle& puzzle) {
  gallery.Layout(4, 480, 480);
  Play(gallery, puzzle, nullptr);
  for (const std::string& name : PhotosOfPuzzle(puzzle.id)) {
    // Every name that PhotosOfPuzzle lists must have an entry in the catalogue.
    const PhotoEntry& entry = *FindPhotoEntry(name);
    // Pictures that are not cached are read from the data folder of this run, so the puzzle has to
    // be played first.
    const auto png =
        entry.isCached ? resources::Read("Textures/Photos/" + name + ".png") : DataFolder::Get().Read(name + ".png");
    // A photograph that is not there leaves empty data, which is no PNG, and gets no tile.
    if (const auto picture = DecodePng(png.value_or("")))
      gallery.Add(name + (entry.isGiven ? " (given)" : ""), *picture);
  }
}

const bool kSheets = [] {
  const Puzzle puzzles[] = {
      {"jim", StoryId::Jim, nullptr},
      {"leroy", StoryId::Leroy, &Presets::CreateDennisLeroySave},
      {"john", StoryId::JohnsFather, &Presets::CreateJohnAndFatherSave},
      {"carrie", StoryId::Carrie, &Presets::CreateCarrieSave},
      {"julie", StoryId::Julie, &Presets::CreateJulieAndKimSave},
      {"jack", StoryId::Jack, &Presets::CreateJackSave},
      {"may", StoryId::May, &Presets::CreateMaySave},
      {"tom", StoryId::TomJess, &Presets::CreateTomAndJessSave},
      {"vera", StoryId::Vera, &Presets::CreateVeraSave},
  };
  for (const Puzzle& puzzle : puzzles) {
    // The puzzle is captured by copy, since the table is gone when the script runs.
    Sheet::All()["play-" + puzzle.name] = [puzzle](Gallery& gallery) { ShowPlay(gallery, puzzle); };
    Sheet::All()["photos-" + puzzle.name] = [puzzle](Gallery& gallery) { ShowPhotos(gallery, puzzle); };
  }
  return true;
}();

}  // namespace
}  // namespace ondrevo
