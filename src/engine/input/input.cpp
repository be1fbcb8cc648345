/*
 * Turns a queue of events into one steady state per frame. `BeginFrame` remembers what was held,
 * tidies the touches, and then applies waiting events in order until one of the `Apply` overloads
 * refuses. Pointer events pass through `Admit`, which decides whether they fit with what the
 * pointers have already done in this frame. Mouse and fingers share `UpdateTouch`, so both follow
 * the same rules for taps and drags.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace ondrevo {
namespace {

constexpr std::int64_t kMouseTouch = -1;
/// How far a trigger is pulled, or a stick pushed, before it counts as held.
constexpr float kTriggerThreshold = 0.3F;
constexpr float kStickThreshold = 0.1F;

bool CountsAsHeld(Control control, float reading) {
  return reading > (control >= Control::LeftStickUp ? kStickThreshold : kTriggerThreshold);
}

}  // namespace

void Input::BeginFrame() {
  // The wheel is cleared before `_wasHeld` is copied, so notches in two successive frames are two
  // presses.
  Set(Control::WheelUp, 0);
  Set(Control::WheelDown, 0);
  _wasHeld = _held;
  _news = PointerNews::None;

  std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
  if (_touches.empty()) _crowded = false;
  for (Touch& touch : _touches) {
    touch.phase = Touch::Phase::Stationary;
    touch.delta = Vec2(0);
  }

  // The first event refused also holds back those behind it, which keeps their order.
  while (!_waiting.empty() && std::visit([this](const auto& event) { return Apply(event); }, _waiting.front())) {
    _waiting.pop_front();
  }
}

bool Input::Admit(PointerNews news) {
  if (_news == PointerNews::Changed || (_news == PointerNews::Moved && news != _news)) return false;
  _news = news;
  return true;
}

void Input::Set(Control control, float reading) {
  _readings[size_t(control)] = reading;
  _held[size_t(control)] = CountsAsHeld(control, reading);
}

bool Input::Apply(const ControlEvent& event) {
  const Control control = event.control;
  // Only a change between held and not held can be refused. If a press and its release arrive
  // together, the press is applied now and the release waits for the next frame.
  if (CountsAsHeld(control, event.reading) != IsHeld(control)) {
    if (WasPressed(control) || WasReleased(control)) return false;
    if ((control == Control::LeftMouse || control == Control::RightMouse) && !Admit(PointerNews::Changed)) return false;
    if (control == Control::LeftMouse) {
      // `Set` has not run yet, so `IsHeld` still gives the old state: held means that this event
      // is the release.
      UpdateTouch({kMouseTouch, IsHeld(control) ? FingerEvent::Kind::Up : FingerEvent::Kind::Down, _mousePosition});
    }
  }
  Set(control, event.reading);
  return true;
}

bool Input::Apply(const StickEvent& event) {
  // One axis drives two opposite controls: an x of -0.5 sets left to 0.5 and right to 0.
  const auto setAxis = [this](Control negative, Control positive, std::optional<float> value) {
    if (!value) return;
    Set(negative, std::clamp(-*value, 0.0F, 1.0F));
    Set(positive, std::clamp(*value, 0.0F, 1.0F));
  };
  if (event.stick == Stick::Left) {
    setAxis(Control::LeftStickLeft, Control::LeftStickRight, event.x);
    setAxis(Control::LeftStickDown, Control::LeftStickUp, event.y);
  } else {
    setAxis(Control::RightStickLeft, Control::RightStickRight, event.x);
    setAxis(Control::RightStickDown, Control::RightStickUp, event.y);
  }
  return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
  if (event.position == _mousePosition) return true;
  // A mouse that only hovers has no movement to lose, so a press may follow it in the same frame.
  const bool dragging = IsHeld(Control::LeftMouse) || IsHeld(Control::RightMouse);
  if (!Admit(dragging ? PointerNews::Moved : _news)) return false;
  _mousePosition = event.position;
  UpdateTouch({kMouseTouch, FingerEvent::Kind::Move, event.position});
  return true;
}

bool Input::Apply(const FingerEvent& event) {
  if (!Admit(event.kind == FingerEvent::Kind::Move ? PointerNews::Moved : PointerNews::Changed)) return false;
  UpdateTouch(event);
  UpdateTwoFingers();
  return true;
}

void Input::UpdateTouch(const FingerEvent& event) {
  const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
  if (touch == _touches.end()) {
    if (event.kind != FingerEvent::Kind::Down) return;
    _touches.push_back({.id = event.id, .position = event.position});
    _crowded |= _touches.size() > 1;
    return;
  }
  if (event.kind == FingerEvent::Kind::Up) {
    touch->phase = _crowded ? Touch::Phase::Cancelled : Touch::Phase::Ended;
  } else if (!_crowded && event.position != touch->position) {
    touch->phase = Touch::Phase::Moved;
    // Moves within one frame add up: from 10 to 13 to 18 gives a delta of 8.
    touch->delta += event.position - touch->position;
  }
  touch->position = event.position;
}

void Input::UpdateTwoFingers() {
  int fingers = 0;
  Vec2 sum(0);
  for (const Touch& touch : _touches) {
    if (touch.id == kMouseTouch || touch.IsOver()) continue;
    ++fingers;
    sum += touch.position;
  }
  const bool two = fingers == 2;
  if (two) _mousePosition = sum / 2.0F;
  // Set only on a change, so that a finger event does not overwrite a real right button. A third
  // finger releases it too.
  if (two != _twoFingers) Set(Control::RightMouse, two ? 1 : 0);
  _twoFingers = two;
}

}  // namespace ondrevo
