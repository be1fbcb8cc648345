/*
 * Sets up scenes, lets time pass in them and gathers pictures into one labelled sheet. Every scene
 * and step goes through GetEngine, which picks the driver's engine when a game is being played and
 * otherwise a headless one made on first need. Whatever the source, a picture ends in Add, and
 * Compose alone decides its place and scale. The scripts themselves sit in a map that fills as the
 * Sheet constants are constructed.
 */
#include "gallery.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "scenery/water_color_painting_image_effect.h"
#include "world/camera_rig.h"
#include "world/layers.h"
#include "world/world.h"

namespace ondrevo {
namespace {

// The longest step that Run takes, in seconds.
constexpr float kStep = 1.0F / 30;
constexpr int kGap = 4;
constexpr int kLabelHeight = 22;

void BuildStudio(Scene& scene) {
  Light& sun = scene.AddObject("Studio Sun", {}, {42, 160, 0}).Add<Light>();
  sun.kind = Light::Kind::Key;
  sun.color = Rgb(0xffefd6);
  sun.intensity = 0.75F;

  Lighting& air = scene.Single<Lighting>();
  air.skyAmbient = Rgb(0xb4bccd);
  air.groundAmbient = Rgb(0x9a8c80);
  // The floor's corners are about 283 from its centre, so haze from 300 on does not reach it when
  // seen from near the middle.
  air.hazeStart = 300;
  air.hazeEnd = 400;
  air.drain = 0;

  // Just below zero, so that it does not share a plane with things whose undersides are at y = 0.
  Object& floor = scene.AddObject("Studio Floor", {0, -0.01F, 0}, {90, 0, 0});
  floor.Add<Renderer>(QuadMesh({400, 400})).material.SetColor("_Color", Rgb(0xb3aca0));
}

Camera& AddPaintingCamera(Scene& scene) {
  Object& object = scene.AddObject("Gallery Camera");
  object.Add<PostProcessLayer>();
  object.Add<OilPaintEffect>();
  object.Add<WaterColorPaintingImageEffect>();
  Camera& camera = object.Add<Camera>();
  // Used through Capture only, so it need not draw to the screen as well.
  camera.enabled = false;
  camera.layers = ~MaskOf(layers::kHeldUp);
  camera.background = Rgb(0xb9c4cc);
  return camera;
}

}  // namespace

View View::FromRig(float height, float yaw) {
  const Quat turn = FromEuler({0, yaw, 0});
  const Vec3 eye = kUp * height + turn * CameraRig::kCameraOffset;
  // The target is one unit ahead at the same height, so the gaze is level.
  return {eye, eye + turn * kForward};
}

View View::Around(Vec3 target, float distance, float yaw, float pitch) {
  return {target - FromEuler({pitch, yaw, 0}) * kForward * distance, target};
}

View View::Of(Object& subject, float yaw, float pitch) {
  Bounds all;
  for (const Renderer* renderer : subject.GetAllBelow<Renderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->mesh || renderer->mesh->bounds.Empty()) continue;
    all.Add(renderer->WorldBounds().min);
    all.Add(renderer->WorldBounds().max);
  }
  // With nothing drawn the box shrinks to the object's position, and the least distance of 0.5
  // below keeps the eye off the target.
  if (all.Empty()) all.Add(subject.Position());
  // Half the box's diagonal is the radius of a sphere around it. A box of 2 by 2 by 1 has a
  // diagonal of 3, so at 30 degrees the distance is 1.5 / tan(15°), about 5.6.
  const float distance = glm::length(all.Size()) / 2 / std::tan(glm::radians(View().fieldOfView) / 2);
  return Around(all.Center(), std::max(distance, 0.5F), yaw, pitch);
}

Driver& Gallery::Play() { return Play(GameFlavour{}); }

Driver& Gallery::Play(const GameFlavour& flavour) {
  DriverOptions options;
  options.launch.dataDir = _dataDir;
  options.launch.flavour = flavour;
  // Replaces any earlier driver, so references to that one or its engine must not be kept.
  return _driver.emplace(options);
}

Engine& Gallery::GetEngine() {
  if (_driver) return _driver->GetEngine();
  if (!_engine) _engine.emplace(EngineOptions{.dataDir = _dataDir, .headless = true});
  return *_engine;
}

void Gallery::Layout(int columns, int tileWidth, int tileHeight) {
  _columns = columns;
  _tile = {tileWidth, tileHeight};
}

Scene& Gallery::Bare(const Engine::SceneBuilder& build) {
  GetEngine().Load(build);
  return GetEngine().CurrentScene();
}

Scene& Gallery::Studio(const Engine::SceneBuilder& build) {
  // The studio is built first, so `build` can find its light and floor and change them.
  return Bare([build](Scene& scene) {
    BuildStudio(scene);
    build(scene);
  });
}

Scene& Gallery::World() {
  return Bare([](Scene& scene) { BuildWorld(scene, {}); });
}

void Gallery::Run(float seconds) {
  // Rounds up, so no step exceeds kStep: 0.15 s becomes five steps of 0.03 s. Even zero seconds
  // takes one step.
  const int steps = std::max(int(std::ceil(seconds / kStep)), 1);
  for (int step = 0; step < steps; ++step) GetEngine().Step(seconds / float(steps));
}

void Gallery::Shoot(const std::string& label, const View& view) {
  if (!_camera) _camera = &AddPaintingCamera(GetEngine().CurrentScene());
  _camera->fieldOfView = view.fieldOfView;
  _camera->GetObject().SetPosition(view.eye).LookAt(view.target);
  Shoot(label, *_camera);
}

void Gallery::Shoot(const std::string& label, const Camera& camera) { Add(label, camera.Capture(_tile.x, _tile.y)); }

void Gallery::ShootScreen(const std::string& label) {
  Screen::Get().SetResolution(_tile.x, _tile.y);
  // Redraws at the new size without passing time; ReadFrame would otherwise return the frame from
  // before the change.
  GetEngine().Step(0);
  Add(label, GetEngine().ReadFrame());
}

void Gallery::Add(const std::string& label, Image picture) { _tiles.emplace_back(label, std::move(picture)); }

Image Gallery::Compose() const {
  const int count = std::max(int(_tiles.size()), 1);
  const glm::ivec2 pitch = _tile + glm::ivec2(kGap, kLabelHeight);
  // Five tiles of 640 by 480 in three columns give a pitch of 644 by 502, two rows and a sheet of
  // 1936 by 1008. The column count is a divisor, so it must be at least 1.
  const glm::ivec2 size = pitch * glm::ivec2(std::min(_columns, count), (count + _columns - 1) / _columns) + kGap;
  Painter sheet(size, size.x, Rgb(0x24262b));
  const TextStyle lettering{.size = 14, .color = Rgb(0xe8e4da), .anchor = TextStyle::Anchor::Middle};
  int index = 0;
  for (const auto& [label, picture] : _tiles) {
    const Vec2 corner = pitch * glm::ivec2(index % _columns, index / _columns) + kGap;
    const Vec2 own(picture.width, picture.height);
    // The smaller ratio keeps the proportions: 1280 by 720 in a 640 by 480 tile becomes 640 by
    // 360, set 60 down.
    const Vec2 fitted = own * std::min(float(_tile.x) / own.x, float(_tile.y) / own.y);
    sheet.Picture(picture, corner + glm::floor((Vec2(_tile) - fitted) / 2.0F), fitted);
    sheet.Text(label, corner + Vec2(2, _tile.y + kLabelHeight / 2), lettering);
    ++index;
  }
  return sheet.Finish();
}

std::map<std::string, Sheet::Script>& Sheet::All() {
  // Built on first use, because constants in different source files are initialised in no fixed
  // order and each needs the map to exist.
  static std::map<std::string, Script> sheets;
  return sheets;
}

}  // namespace ondrevo
