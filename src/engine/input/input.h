#pragma once

#include <array>
#include <deque>
#include <variant>
#include <vector>

#include "engine/input/control.h"
#include "engine/scene/geometry.h"
#include "engine/service.h"

namespace ondrevo {

/// A finger on the screen, or the left mouse button while it is down. Points are pixels from the bottom left.
struct Touch {
  /// A touch is still listed in the frame in which it ends. One that had company is `Cancelled`, never `Ended`.
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

  std::int64_t id = 0;
  Phase phase = Phase::Began;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};

  bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// A key, button or trigger has a new reading. A wheel's lasts for one frame.
struct ControlEvent {
  Control control;
  float reading;
};
/// A stick was pushed to -1 to 1, y upwards, on the axes that are given.
struct StickEvent {
  Stick stick;
  std::optional<float> x;
  std::optional<float> y;
};
struct MouseMoveEvent {
  Vec2 position;
};
struct FingerEvent {
  enum class Kind { Down, Move, Up };
  std::int64_t id;
  Kind kind;
  Vec2 position;
};
using InputEvent = std::variant<ControlEvent, StickEvent, MouseMoveEvent, FingerEvent>;

/// The state of keys, mouse, touches and pads in this frame. The left mouse button is also touch 0, and two fingers are
/// also the right mouse button, held at their midpoint.
class Input : public Service<Input> {
 public:
  /// The one way in, for the window's events and a test's alike. They take effect at the next `BeginFrame`.
  void Feed(const InputEvent& event) { _waiting.push_back(event); }
  /// Applies the waiting events. One that would hide an earlier one, as a release hides its press, waits another frame.
  void BeginFrame();

  float Reading(Control control) const { return _readings[size_t(control)]; }
  bool IsHeld(Control control) const { return _held[size_t(control)]; }
  bool WasPressed(Control control) const { return IsHeld(control) && !_wasHeld[size_t(control)]; }
  bool WasReleased(Control control) const { return !IsHeld(control) && _wasHeld[size_t(control)]; }

  Vec2 MousePosition() const { return _mousePosition; }
  /// Oldest first.
  const std::vector<Touch>& Touches() const { return _touches; }

 private:
  /// What the pointers did in this frame: only one of the two, so that a press has a place and no movement is lost.
  enum class PointerNews { None, Moved, Changed };

  // Each returns false, having changed nothing, if the event must wait.
  bool Apply(const ControlEvent& event);
  bool Apply(const StickEvent& event);
  bool Apply(const MouseMoveEvent& event);
  bool Apply(const FingerEvent& event);
  bool Admit(PointerNews news);

  void Set(Control control, float reading);
  void UpdateTouch(const FingerEvent& event);
  void UpdateTwoFingers();

  std::deque<InputEvent> _waiting;
  std::array<float, kControlCount> _readings{};
  std::array<bool, kControlCount> _held{};
  std::array<bool, kControlCount> _wasHeld{};
  Vec2 _mousePosition{0};
  std::vector<Touch> _touches;
  PointerNews _news = PointerNews::None;
  /// From a second touch until the last is lifted: none of them is a tap or a drag.
  bool _crowded = false;
  bool _twoFingers = false;
};

}  // namespace ondrevo
