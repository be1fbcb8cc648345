#pragma once

#include <functional>
#include <string>

#include "app/launch_options.h"
#include "core/game_state.h"
#include "engine/scene/scene.h"

namespace ondrevo {

/// Success, or why not.
struct [[nodiscard]] Outcome {
  std::string why;

  explicit operator bool() const { return why.empty(); }
};

/// What the player holds.
enum class Device { Mouse, Touch, Pad };

struct DriverOptions {
  LaunchOptions launch;
  Resolution size{1280, 720, 60};
  int fps = 60;
  std::uint32_t seed = 1;
  /// With `Pad`, the pad is also chosen in the game's settings before it starts.
  Device device = Device::Mouse;
};

/// Plays the real game without a window, on a fixed time step. It reads the scene to find out where to click, but acts
/// only by input events. Nothing is drawn unless a picture is asked for. Points are pixels from the bottom left.
/// Only one can exist at a time.
class Driver {
 public:
  static constexpr float kPatience = 120;

  explicit Driver(const DriverOptions& options);

  Engine& GetEngine() { return _engine; }
  /// Game time since the start, across reloads.
  double Time() const { return double(_frames) / _fps; }

  /// Is called after every frame.
  std::function<void()> afterFrame;

  // Time (driver.cpp).
  void Step();
  void Wait(float seconds);
  Outcome Until(GameState state, float seconds = kPatience);
  Outcome Until(const std::function<bool()>& done, std::string_view what, float seconds = kPatience);
  Outcome Shot(const std::string& path);

  // Single events, one frame each.
  void Send(const InputEvent& event);
  void Move(Vec2 point) { Send(MouseMoveEvent{point}); }
  void Hold(Control control) { Send(ControlEvent{control, 1}); }
  void Release(Control control) { Send(ControlEvent{control, 0}); }
  /// A press and a release: two frames.
  void Push(Control control);
  void Finger(int id, FingerEvent::Kind kind, Vec2 point) { Send(FingerEvent{id, kind, point}); }
  void Tilt(Stick stick, Vec2 to) { Send(StickEvent{stick, to.x, to.y}); }

  // Gestures, made with the player's device (gestures.cpp).
  void TapAt(Vec2 point);
  /// Answers a screen that waits: a photograph to take, a key to put away, a finished puzzle.
  void Confirm();
  /// Presses a shown button, named as its field is; with a pad, the pad's button for it.
  Outcome Press(std::string_view widget);
  Outcome Look(float height, float yaw);
  /// Drags `floors[floor]` to a state and waits for the snap.
  Outcome Turn(int floor, int state);

  // Aiming (aiming.cpp).
  /// One tap that selects the collider, after dragging the camera if need be.
  Outcome Tap(std::string_view collider);
  /// Where a tap would select the collider from where the camera stands.
  static std::optional<Vec2> PointOn(std::string_view collider);
  /// Whether a tap could select the collider from some place to which the player may orbit the main camera (or, while
  /// the camera may not be turned, from where it stands), with the floors and flats as they are. Nothing is moved.
  static bool CanBeTappedFromSomewhere(std::string_view collider);

  // Stretches of play (play.cpp).
  /// Taps until the collider acts: twice, unless it acts at once or the first tap brings up its arrows.
  Outcome Select(std::string_view collider);
  /// Waits for a reveal, confirms through it, and closes the book. What follows the closing is not waited for.
  Outcome TakePhotos();
  /// From the title, through the intro, to the first moment at which the game waits for the player.
  Outcome NewGame();
  /// From the title into play.
  Outcome Continue();

 private:
  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  /// Gives the current camera a drag of that many pixels.
  void DragCamera(Vec2 pixels);
  void DragFloor(Vec2 at, float pixels);
  void SteerCursorTo(Vec2 point);
  /// Works a stick until it has moved something that far, at `speed` pixels a sixtieth of a second.
  void WorkStick(Stick stick, Vec2 pixels, Vec2 speed);
  static Control PadButton(Control usual);
  void SteerSecurityCamera(Vec2 pitchAndYaw);
  std::optional<Vec2> OrbitToSee(std::string_view collider);
  std::optional<Vec2> SteerToSee(std::string_view collider);
  Outcome LeaveTitleBy(std::initializer_list<std::string_view> widgets);

  Engine _engine;
  int _fps;
  Device _device;
  std::int64_t _frames = 0;
};

}  // namespace ondrevo
