/*
 * Runs the game frame by frame on a fixed step. The waits and the input events here all go through
 * Step, which keeps the frame count that Time is worked out from and calls afterFrame.
 */
#include "driver/driver.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

#include "core/game.h"
#include "engine/audio/audio.h"
#include "engine/time/random.h"

namespace ondrevo {
namespace {

EngineOptions HeadlessOptions(const DriverOptions& options) {
  EngineOptions engine = EngineOptionsFor(options.launch);
  engine.size = options.size;
  engine.headless = true;
  return engine;
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : _engine(HeadlessOptions(options)), _fps(options.fps), _device(options.device) {
  // The seed and the settings come before StartGame, so that the start of the game already runs
  // under them.
  random::Seed(options.seed);
  Audio::Get().recordsEffects = true;
  if (_device == Device::Pad) Preferences::Get().SetInt("isPadControlSelected", 1);
  StartGame(_engine, options.launch);
}

void Driver::Step() {
  _engine.Step(1.0 / _fps);
  ++_frames;
  if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: at 60 a second, 0.01 s is one frame and 0.008 s none.
  for (long frames = std::lround(seconds * float(_fps)); frames > 0; --frames) Step();
}

Outcome Driver::Until(GameState state, float seconds) {
  return Until([state] { return Game().gameState == state; }, NameOf(state), seconds);
}

Outcome Driver::Until(const std::function<bool()>& done, std::string_view what, float seconds) {
  // `done` is asked before the deadline is, so a wait of 0 s succeeds if the thing is already so.
  // `continue` goes on to Step.
  for (const double deadline = Time() + seconds; !done(); Step()) {
    if (Time() < deadline) continue;
    return {fmt::format("waited {} s for {}; the state is {}", seconds, what, NameOf(Game().gameState))};
  }
  return {};
}

Outcome Driver::Shot(const std::string& path) {
  const Image frame = _engine.ReadFrame();
  if (!_engine.Failure().empty()) return {_engine.Failure()};
  std::ofstream file(path, std::ios::binary);
  // The flush makes a failed write show in `file` before it is tested.
  file << EncodePng(frame) << std::flush;
  return file ? Outcome{} : Outcome{"cannot write " + path};
}

void Driver::Send(const InputEvent& event) {
  Input::Get().Feed(event);
  Step();
}

void Driver::Push(Control control) {
  Hold(control);
  Release(control);
}

}  // namespace ondrevo
