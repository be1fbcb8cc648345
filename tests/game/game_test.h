#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

#include "core/game.h"
#include "core/load_save_debug.h"
#include "driver/driver.h"
#include "driver/observations.h"
#include "driver/scratch_folder.h"

namespace ondrevo {

inline void PrintTo(GameState state, std::ostream* out) { *out << NameOf(state); }

/// A test of the real game in a fresh data folder. Its steps are the driver's, with watchdogs: the first that fails is
/// reported at its own line, and those after it do nothing, so a playthrough can be written as a plain list.
class GameTest : public testing::Test {
 protected:
  using Where = std::source_location;
  using Preset = void (QVGameLoadSaveDebug::*)();

  GameTest() { options.launch.dataDir = _folder.Path(); }

  /// Set these before the game is launched.
  DriverOptions options;
  /// Chooses a `--platform`, and the device that it is played with.
  void PlayOn(const std::string& platform);

  /// Starts the program, in the same folder as before. One that is running ends first, without saving.
  void Launch();
  /// Launches, and plays a new game up to the first moment at which it waits for the player.
  void StartNewGame(Where where = Where::current());
  /// Launches, and continues the saved game from the title.
  void Restart(Where where = Where::current());
  /// Launches, writes a preset save such as `&QVGameLoadSaveDebug::CreateMaySave`, and continues it from the title.
  void StartFrom(Preset preset, Where where = Where::current());

  Driver& driver() { return *_driver; }
  template <class T>
  static T& The() {
    return Scene::Get().Single<T>();
  }

  void Wait(float seconds) { driver().Wait(seconds); }
  void Until(GameState state, Where where = Where::current());
  /// Until the story is at that step and the game is back in play.
  void UntilStep(int story, int step, Where where = Where::current());
  void Look(float height, float yaw, Where where = Where::current());
  void Turn(int floor, int state, Where where = Where::current());
  void Press(std::string_view widget, Where where = Where::current());
  /// One tap, now.
  void Tap(std::string_view collider, Where where = Where::current());
  /// Waits until the collider can be tapped, and taps until it acts or shows its arrows.
  void Select(std::string_view collider, Where where = Where::current());
  /// Waits for that screen and confirms it.
  void Confirm(GameState screen, Where where = Where::current());
  /// Confirms through a reveal and closes the book.
  void TakePhotos(Where where = Where::current());
  /// Lets the solver play a strand (every strand, if the name is empty) until `done`, or else to its end. Its choices
  /// follow `options.seed`.
  void Solve(std::string_view strand, const std::function<bool()>& done = nullptr, Where where = Where::current());
  void Shot(const std::string& path, Where where = Where::current());

 private:
  void Do(const Where& where, const std::function<Outcome()>& step);

  ScratchFolder _folder;
  std::optional<Driver> _driver;
  bool _stuck = false;
};

}  // namespace ondrevo
