#include <fmt/core.h>

#include <array>
#include <cmath>
#include <glm/matrix.hpp>
#include <utility>

#include "controls/block_manager.h"
#include "controls/camera_zoom.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "driver/driver.h"
#include "driver/observations.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"

namespace ondrevo {
namespace {

/// Nobody taps the very edge of the screen, and there the pad's cursor would push the camera.
constexpr float kMargin = 0.04F;
/// How many points along each side of a collider's picture are tried.
constexpr int kCoarseGrid = 7;
constexpr int kFineGrid = 25;
/// What a finger can be sure to hit: a thirteenth of a collider's picture.
constexpr int kFingerGrid = 13;
/// A view may disappoint once the camera is there, because icons turn to face it and people walk.
constexpr int kMostViewsTried = 8;

using observe::CollidersNamed;

Vec3 CentreOf(const Collider& collider) { return collider.GetObject().ToWorld(collider.LocalBounds().Center()); }

bool IsOnAButton(Vec2 point) {
  return std::ranges::any_of(Scene::Get().All<Button>(), [point](const Button* button) {
    return button->IsShown() && button->Rect().Contains(point);
  });
}

/// What the tap camera sees, or would see after a motion. Nothing in the scene is moved.
class View {
 public:
  View() = default;
  /// As if `carrier`, which the camera hangs on, stood at that pose.
  View(const Object& carrier, Vec3 position, Quat rotation)
      : _motion(Compose(position, rotation, Vec3(1)) *
                glm::inverse(Compose(carrier.Position(), carrier.Rotation(), Vec3(1)))) {}

  /// Of the points at which a tap selects a collider of that name, the one most amid the others.
  std::optional<Vec2> PointOn(std::string_view name, int grid) const {
    for (const Collider* collider : CollidersNamed(name)) {
      const std::vector<Vec2> points = PointsOn(*collider, grid);
      if (points.empty()) continue;
      Vec2 middle(0);
      for (const Vec2 point : points) middle += point / float(points.size());
      return std::ranges::min(points, {}, [middle](Vec2 point) { return glm::distance(point, middle); });
    }
    return std::nullopt;
  }

  /// Whether a tap at some point of the grid selects a collider of that name.
  bool Reaches(std::string_view name, int grid) const {
    return std::ranges::any_of(CollidersNamed(name),
                               [&](const Collider* collider) { return !PointsOn(*collider, grid, 1).empty(); });
  }

 private:
  std::vector<Vec2> PointsOn(const Collider& collider, int grid, size_t enough = SIZE_MAX) const {
    std::vector<Vec2> points;
    const ScreenRect rect = PictureOf(collider);
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return points;
    for (int i = 0; i < grid * grid && points.size() < enough; ++i) {
      const Vec2 point = rect.At((Vec2(i % grid, i / grid) + 0.5F) / float(grid));
      if (Selects(collider.GetObject(), point) && !IsOnAButton(point)) points.push_back(point);
    }
    return points;
  }

  ScreenRect PictureOf(const Collider& collider) const {
    const ScreenRect screen{kMargin * Screen::Get().Size(), (1 - kMargin) * Screen::Get().Size()};
    const Bounds box = collider.LocalBounds();
    const Mat4 toWorld = glm::inverse(_motion) * collider.GetObject().WorldMatrix();
    Bounds picture;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 local = box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
      picture.Add(_camera.WorldToScreen(toWorld * Vec4(local, 1)));
    }
    if (picture.max.z <= 0) return {};
    if (picture.min.z <= 0) return screen;
    return {glm::max(Vec2(picture.min), screen.min), glm::min(Vec2(picture.max), screen.max)};
  }

  bool Selects(const Object& object, Vec2 point) const {
    const Ray unmoved = _camera.RayThrough(point);
    const Ray ray{_motion * Vec4(unmoved.origin, 1), _motion * Vec4(unmoved.direction, 0)};
    if (Interactions().SelectedAlong(ray) != &object) return false;
    // The book hangs before the camera, whatever it has been pushed into.
    const bool inBook =
        Game().gameState == State::InPolaroidMenu || Game().gameState == State::InPolaroidMenuAfterReveal;
    return inBook || QVInteractionManager::IsBeforeWalls(object.name, RaycastAll(ray));
  }

  const Camera& _camera = *Interactions().TapCamera();
  Mat4 _motion{1};
};

/// Heights and yaws of the rig from which to look for something, the likeliest first.
std::vector<Vec2> StationsFor(Vec3 target) {
  const float bearing = glm::degrees(std::atan2(-target.x, -target.z));
  const float level = target.y - Interactions().mainCamera->GetObject().LocalPosition().y;
  std::vector<Vec2> stations;
  for (const float lift : {0.0F, 1.5F, -1.5F, 3.0F, -3.0F}) {
    const float height = std::clamp(level + lift, Blocks().minHeight, Blocks().maxHeight);
    for (int step = 1; step <= 36; ++step) {
      const int turn = step / 2 * (step % 2 == 0 ? 10 : -10);
      stations.emplace_back(height, bearing + float(turn));
    }
  }
  return stations;
}

Object& SecurityMount() { return *Interactions().securityCameraTouched->Find("Camera Object"); }

}  // namespace

std::optional<Vec2> Driver::PointOn(std::string_view collider) {
  if (!Interactions().TapCamera()) return std::nullopt;
  const std::optional<Vec2> point = View().PointOn(collider, kCoarseGrid);
  return point ? point : View().PointOn(collider, kFineGrid);
}

std::optional<Vec2> Driver::OrbitToSee(std::string_view collider) {
  const Object& rig = *Blocks().mainCameraObject;
  const std::vector<Vec2> stations = StationsFor(CentreOf(*CollidersNamed(collider).front()));
  int viewsTried = 0;
  for (const int grid : {kCoarseGrid, kFineGrid}) {
    for (const Vec2 station : stations) {
      if (!View(rig, {0, station.x, 0}, FromEuler({0, station.y, 0})).PointOn(collider, grid)) continue;
      if (++viewsTried > kMostViewsTried || !Look(station.x, station.y)) return std::nullopt;
      Step();
      if (const std::optional<Vec2> point = PointOn(collider)) return point;
    }
  }
  return std::nullopt;
}

bool Driver::CanBeTappedFromSomewhere(std::string_view collider) {
  const std::vector<const Collider*> colliders = CollidersNamed(collider);
  if (colliders.empty() || !Interactions().TapCamera()) return false;
  const Object& rig = *Blocks().mainCameraObject;
  if (!Game().canRotateCamera) return View().Reaches(collider, kFingerGrid);
  const std::vector<Vec2> stations = StationsFor(CentreOf(*colliders.front()));
  return std::ranges::any_of(std::array{kCoarseGrid, kFingerGrid}, [&](int grid) {
    return std::ranges::any_of(stations, [&](Vec2 station) {
      return View(rig, {0, station.x, 0}, FromEuler({0, station.y, 0})).Reaches(collider, grid);
    });
  });
}

void Driver::SteerSecurityCamera(Vec2 pitchAndYaw) {
  // How far a pixel turns the camera, and which way, is found by trying: each short stroke corrects the next.
  constexpr float kLongestStroke = 60;
  const auto error = [pitchAndYaw] {
    const Vec3 angles = Interactions().TapCamera()->GetObject().Euler();
    return Vec2(AngleBetween(angles.y, pitchAndYaw.y), AngleBetween(angles.x, pitchAndYaw.x));
  };
  // The game turns it the other way round for whoever has chosen the pad, whatever they drag with.
  const float sense = IsPadSelected() || Game().isNintendoSwitch ? -1 : 1;
  Vec2 degreesPerPixel = Vec2(0.2F, -0.2F) * sense;
  bool learned = false;
  bool reversed = false;
  for (int stroke = 0; stroke < 100 && glm::length(error()) > 1; ++stroke) {
    const Vec2 before = error();
    const Vec2 pixels = glm::clamp(before / degreesPerPixel, -kLongestStroke, kLongestStroke);
    DragCamera(pixels);
    const Vec2 turned = before - error();
    if (glm::length(turned) < 0.01F) {
      // At a limit a first stroke the wrong way is refused whole, and teaches nothing: it is tried the other way.
      if (learned || std::exchange(reversed, true)) return;
      degreesPerPixel = -degreesPerPixel;
      continue;
    }
    learned = true;
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(turned[axis]) > 0.5F && std::abs(pixels[axis]) > 1)
        degreesPerPixel[axis] = turned[axis] / pixels[axis];
    }
  }
}

std::optional<Vec2> Driver::SteerToSee(std::string_view collider) {
  const Vec3 target = CentreOf(*CollidersNamed(collider).front());
  SteerSecurityCamera(ToEuler(LookRotation(target - SecurityMount().Position())));
  return PointOn(collider);
}

Outcome Driver::Tap(std::string_view collider) {
  if (CollidersNamed(collider).empty()) return {fmt::format("there is no \"{}\" to tap", collider)};
  // Aim is taken some frames before the tap, so the view has to be at rest.
  const auto viewRests = [] {
    return !tween::IsRunning(*Blocks().mainCameraObject) && !Scene::Get().Single<QVCameraZoom>().busyZooming;
  };
  if (Interactions().TapCamera()) {
    if (Outcome still = Until(viewRests, "the camera to rest"); !still) return still;
  }
  const State state = Game().gameState;
  if (!Interactions().TapCamera() || CollidersNamed(collider).empty()) {
    return {fmt::format("\"{}\" cannot be tapped in state {}", collider, NameOf(state))};
  }

  // What keeps to the camera's side of the building, as the look-in buttons do, follows the view a frame later.
  Step();
  std::optional<Vec2> point = PointOn(collider);
  if (!point && state == State::InGame) point = OrbitToSee(collider);
  if (!point && (state == State::InSecurityCameraFloor2 || state == State::InSecurityCameraRoof))
    point = SteerToSee(collider);
  if (!point) return {fmt::format("\"{}\" cannot be seen from anywhere in state {}", collider, NameOf(state))};

  if (_device == Device::Pad) {
    // The cursor takes a while to get there, and people walk.
    SteerCursorTo(*point);
    point = PointOn(collider).value_or(*point);
  }
  TapAt(*point);
  return {};
}

}  // namespace ondrevo
