/*
 * Wraps the driver's calls as test steps that report their own failure. Nearly every step goes
 * through Do, which runs it, and on the first failure reports the caller's line and sets a flag
 * that makes later steps return at once. Steps that need the game in a certain condition wait for
 * it first and then act. Launch replaces the driver but keeps the options, the data folder and the
 * flag.
 */
#include "game/game_test.h"

#include <fmt/core.h>

#include "controls/interaction_manager.h"
#include "driver/commands.h"
#include "driver/solver.h"

namespace ondrevo {

// Only changes the options, which the driver receives in Launch. The device is a default for the
// platform, and a test may set another afterwards.
void GameTest::PlayOn(const std::string& platform) {
  ASSERT_TRUE(options.launch.SetPlatform(platform));
  switch (options.launch.platform) {
    case Platform::Console:
      options.device = Device::Pad;
      break;
    case Platform::Android:
    case Platform::IPhone:
      options.device = Device::Touch;
      break;
    default:
      options.device = Device::Mouse;
  }
}

void GameTest::Do(const Where& where, const std::function<Outcome()>& step) {
  if (_stuck) return;
  const Outcome outcome = step();
  _stuck = !outcome;
  // The failure macro returns from Do alone and not from the test's body, which is why the flag is
  // needed to hold back the steps that follow.
  if (_stuck) GTEST_FAIL_AT(where.file_name(), int(where.line())) << outcome.why << "\n" << Answer(driver(), {});
}

// Emplacing destroys the running driver before it builds the next, so references into the old
// scene must not be used afterwards.
void GameTest::Launch() { _driver.emplace(options); }

void GameTest::StartNewGame(Where where) {
  Launch();
  Do(where, [this] { return driver().NewGame(); });
}

void GameTest::Restart(Where where) {
  Launch();
  Do(where, [this] { return driver().Continue(); });
}

void GameTest::StartFrom(Preset preset, Where where) {
  Launch();
  // The preset is a method of an object in the running scene, so the game has to be up before it
  // is called, and the save has to be written before Continue reads it.
  Until(State::Splash, where);
  (The<QVGameLoadSaveDebug>().*preset)();
  Do(where, [this] { return driver().Continue(); });
}

void GameTest::Until(GameState state, Where where) {
  Do(where, [&] { return driver().Until(state); });
}

void GameTest::UntilStep(int story, int step, Where where) {
  // The step alone is not enough, since it can change while the game is in another state.
  const auto there = [=] { return StepOf(story) == step && Game().gameState == State::InGame; };
  Do(where, [&] { return driver().Until(there, fmt::format("play at step {} of story {}", step, story)); });
}

void GameTest::Solve(std::string_view strand, const std::function<bool()>& done, Where where) {
  // Each call builds a new solver from the same seed, so its choices do not depend on earlier
  // calls.
  Solver solver(driver(), options.seed);
  Do(where, [&] { return done ? solver.PlayUntil(done, strand) : solver.PlayOut(strand); });
}

void GameTest::Look(float height, float yaw, Where where) {
  Until(State::InGame, where);
  Do(where, [&] { return driver().Look(height, yaw); });
}

void GameTest::Turn(int floor, int state, Where where) {
  Until(State::InGame, where);
  Do(where, [&] { return driver().Turn(floor, state); });
}

void GameTest::Press(std::string_view widget, Where where) {
  // A button that is already shown does not count while the game is in IgnoreMe.
  const auto shown = [widget] { return Game().gameState != State::IgnoreMe && observe::ShownButton(widget); };
  Do(where, [&] { return driver().Until(shown, widget); });
  Do(where, [&] { return driver().Press(widget); });
}

void GameTest::Tap(std::string_view collider, Where where) {
  Do(where, [&] { return driver().Tap(collider); });
}

void GameTest::Select(std::string_view collider, Where where) {
  const auto ready = [collider] { return Interactions().TapCamera() && !observe::CollidersNamed(collider).empty(); };
  Do(where, [&] { return driver().Until(ready, collider); });
  Do(where, [&] { return driver().Select(collider); });
}

void GameTest::Confirm(GameState screen, Where where) {
  Until(screen, where);
  // The driver's Confirm is not run through Do, so the flag is checked by hand.
  if (!_stuck) driver().Confirm();
}

void GameTest::TakePhotos(Where where) {
  Do(where, [this] { return driver().TakePhotos(); });
}

void GameTest::Shot(const std::string& path, Where where) {
  Do(where, [&] { return driver().Shot(path); });
}

}  // namespace ondrevo
