/*
 * Runs the game one frame at a time, as a step and then a draw. A step applies input, runs the
 * scene, and then serves the requests that the scene left on the screen and application services.
 * A draw prepares the new frame, shows the one still in flight, and only then sends the new one.
 * `_drawing` remembers between calls that a sent frame has still to be waited for.
 */
#include "engine/engine.h"

#include <chrono>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace ondrevo {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

Window::Mode WindowMode(const EngineOptions& options) {
  if (options.headless) return Window::Mode::Headless;
  return options.windowed ? Window::Mode::Windowed : Window::Mode::FullScreen;
}

}  // namespace

Engine::Engine(const EngineOptions& options)
    : _dataFolder(options.dataDir),
      _audio(std::make_unique<Audio>(options.headless ? AudioOutput::None : AudioOutput::Device)),
      _window(std::make_unique<Window>(options.title, options.size, WindowMode(options))),
      _screen(options.size, options.headless ? nullptr : _window.get()),
      _graphics(std::make_unique<Graphics>(*_window)),
      _scene(std::make_unique<Scene>()) {
  _application.launchesBrowser = !options.headless;
}

Engine::~Engine() = default;

const std::string& Engine::Failure() const { return _window->Failure(); }

bool Engine::Minimised() const { return _window->Minimised(); }

void Engine::Load(SceneBuilder build) {
  // `Step` passes `_build` itself, but `build` is a copy, so moving it back loses nothing. The old
  // scene goes before its loops are stopped and before the next is made, so two scenes never exist
  // at once.
  _build = std::move(build);
  _scene.reset();
  _audio->StopLoopingEffects();
  _scene = std::make_unique<Scene>();
  _build(*_scene);
  _scene->Begin();
}

void Engine::Step(double seconds) {
  _screen.FollowWindow();
  _input.BeginFrame();
  _scene->Step(seconds);
  _audio->Update(float(seconds));
  for (const std::string& name : std::exchange(_screen.screenshotsWanted, {})) {
    _dataFolder.Write(name, EncodePng(ReadFrame()));
  }
  // The flag is cleared before `Load` runs, so a reload asked for during building is kept for the
  // next step.
  if (std::exchange(_application.reloadRequested, false)) Load(_build);
}

void Engine::Draw() {
  if (Minimised() || !_window->Open()) return Show();
  // Whatever this frame draws first queues behind the one still being drawn.
  const Clock::time_point preparing = Clock::now();
  _graphics->Prepare();
  const double prepared = Milliseconds(Clock::now() - preparing).count();
  Show();
  const Clock::time_point start = Clock::now();
  _graphics->Send();
  _sendingMilliseconds = prepared + Milliseconds(Clock::now() - start).count();
  _drawing = true;
  if (!_graphics->DrawsInSoftware()) Show();
}

void Engine::Show() {
  // A second call returns at once. The time recorded leaves out the step: 3 ms to prepare and send
  // and 5 ms of waiting make 8.
  if (!std::exchange(_drawing, false)) return;
  const Clock::time_point start = Clock::now();
  _graphics->Wait();
  // What the frame cost, less whatever ran while it was drawn.
  _screen.RecordFrameTiming({_sendingMilliseconds + Milliseconds(Clock::now() - start).count()});
  if (!Minimised() && _window->Open()) _window->Present(_screen.vSyncCount);
}

Image Engine::ReadFrame() { return _graphics->ReadFrame(); }

}  // namespace ondrevo
