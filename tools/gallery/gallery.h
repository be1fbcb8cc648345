#pragma once

#include <fmt/core.h>
#include <functional>
#include <map>
#include <string>

#include "driver/driver.h"
#include "engine/scene/scene.h"

namespace ondrevo {

class Camera;

/// Where a picture is taken from.
struct View {
  Vec3 eye{0};
  Vec3 target{0};
  float fieldOfView = 30;

  /// As the player sees the building with the camera's rig at that height and yaw.
  static View FromRig(float height, float yaw);
  /// From `distance` away, looking along `yaw` (0 looks towards +z, 180 at the front of a thing that faces +z) and
  /// down by `pitch`.
  static View Around(Vec3 target, float distance, float yaw, float pitch = 10);
  /// The same, from just so far that all which is drawn by the object and those below it fits a square tile.
  static View Of(Object& subject, float yaw = 205, float pitch = 15);
};

/// What a sheet works with: it sets up scenes and takes pictures, which are laid out as labelled tiles.
class Gallery {
 public:
  explicit Gallery(std::string dataDir) : _dataDir(std::move(dataDir)) {}

  /// Starts the real game under the driver, to be played by input. It comes before anything else that needs a scene.
  Driver& Play();
  /// The same, with launch options such as an edition or a developer's sequence.
  Driver& Play(const GameFlavour& flavour);
  Engine& GetEngine();

  /// Call it before the first picture.
  void Layout(int columns, int tileWidth, int tileHeight);

  /// Starts a scene with a floor at y = 0, daylight, no haze and no drained half, to which `build` adds.
  Scene& Studio(const Engine::SceneBuilder& build);
  /// Starts a scene that holds only what `build` makes.
  Scene& Bare(const Engine::SceneBuilder& build);
  /// Starts the real game, on its title screen.
  Scene& World();
  /// Lets time pass in the scene.
  void Run(float seconds);

  /// Adds a tile, with the game's painted look and without what is held up before the main camera.
  void Shoot(const std::string& label, const View& view);
  void Shoot(const std::string& label, const Camera& camera);
  /// Adds the whole screen, interface and all, drawn at the size of a tile.
  void ShootScreen(const std::string& label);
  /// Adds any picture, scaled to fit its tile.
  void Add(const std::string& label, Image picture);

  /// The tiles so far, as one picture.
  Image Compose() const;
  const std::vector<std::pair<std::string, Image>>& Tiles() const { return _tiles; }

 private:
  std::string _dataDir;
  std::optional<Engine> _engine;
  std::optional<Driver> _driver;
  int _columns = 2;
  glm::ivec2 _tile{960, 540};
  Ref<Camera> _camera;
  std::vector<std::pair<std::string, Image>> _tiles;
};

/// A contact sheet. Defining one adds it to the program:
///
///     const Sheet kChairs("chairs", [](Gallery& gallery) {
///       gallery.Layout(4, 400, 400);
///       Scene& scene = gallery.Studio([](Scene& scene) { Place(scene.Root(), "Chair", props::Chair()); });
///       gallery.Shoot("Chair", View::Of(*scene.Find("Chair")));
///     });
class Sheet {
 public:
  using Script = std::function<void(Gallery&)>;

  Sheet(const std::string& name, Script script) { All()[name] = std::move(script); }
  static std::map<std::string, Script>& All();
};

}  // namespace ondrevo
