#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"

namespace ondrevo {

class Audio;
class Graphics;
class Scene;

struct EngineOptions {
  std::string title;
  std::string dataDir;
  /// The size of a window or of a headless picture. Full screen starts at the display's size.
  Resolution size{1280, 720, 60};
  bool windowed = false;
  /// Needs no display, and starts no graphics until something is drawn.
  bool headless = false;
};

/// Owns the services and the current scene. Make it, set up `Application::Get()`, `Load` a scene, then `Step` and
/// `Draw` once a frame.
class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  explicit Engine(const EngineOptions& options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Why there can be no picture (no display, no OpenGL ES 3), in a sentence for the player; empty if all is well.
  const std::string& Failure() const;

  /// Ends the current scene, then builds and begins a new one. A reload calls `build` again.
  void Load(SceneBuilder build);
  Scene& CurrentScene() { return *_scene; }

  /// Runs one frame of the scene, then takes the screenshots and makes the reload that it asked for.
  void Step(double seconds);
  /// Draws the frame and shows it. Without a graphics card the processors that draw are the game's own, so the frame
  /// is only sent to be drawn, and shown at the start of the next `Draw` or by `Show`: the step between runs while it
  /// is drawn. Draws nothing while the window is minimised.
  void Draw();
  /// Waits for the frame that `Draw` sent and shows it, if it has not been shown yet.
  void Show();
  /// Draws the frame and returns it as a player would see it.
  Image ReadFrame();
  bool Minimised() const;

 private:
  DataFolder _dataFolder;
  Preferences _preferences;
  Application _application;
  Input _input;
  std::unique_ptr<Audio> _audio;
  std::unique_ptr<Window> _window;
  Screen _screen;
  std::unique_ptr<Graphics> _graphics;
  SceneBuilder _build;
  std::unique_ptr<Scene> _scene;
  /// Whether a frame has been sent and not shown, and how long preparing and sending it took.
  bool _drawing = false;
  double _sendingMilliseconds = 0;
};

}  // namespace ondrevo
