/*
 * Plays random input at the game for a stretch of game time. Burst repeats DoAnything, which picks
 * one kind of input and sends it through the Driver, a frame for each event. Controls that Toggle
 * leaves down are kept in `_held` across actions, and Burst lets go of them before it returns.
 */
#include "driver/fidget.h"

#include "driver/observations.h"
#include "engine/ui/widgets.h"

namespace ondrevo {
namespace {

constexpr Control kKeys[] = {
    Control::Escape,     Control::Space,   Control::P,         Control::Z,         Control::LeftArrow,
    Control::RightArrow, Control::WheelUp, Control::WheelDown, Control::PadBottom, Control::PadRight,
    Control::PadLeft,    Control::PadTop,  Control::PadMenu,   Control::DPadLeft,  Control::DPadRight,
    Control::DPadDown,   Control::S,
};
constexpr Control kHoldable[] = {Control::LeftMouse, Control::RightMouse, Control::T, Control::LeftTrigger,
                                 Control::RightStickLeft};

bool IsOutOfTheGame() {
  const GameState state = observe::State();
  return state == GameState::Splash || state == GameState::Credits || state == GameState::CreditsIgnoreMe;
}

}  // namespace

void Fidget::Burst(float mostSeconds) {
  const double end = _driver.Time() + mostSeconds * Share();
  const Ref<Object> scene = &Scene::Get().Root();
  // The limits are tested between actions, so the last one may overrun: a drag can take 11 frames.
  while (_driver.Time() < end && scene && !IsOutOfTheGame()) {
    DoAnything();
    // Mostly in a flurry, which finds the gaps of a frame or two between one sequence and the next.
    if (Below(4) == 0) _driver.Wait(Share());
  }
  while (!_held.empty()) Toggle(_held.back());
}

void Fidget::DoAnything() {
  // Of the ten cases, taps on colliders have three and keys two, 8 and 9. The other five kinds
  // have one each.
  switch (Below(10)) {
    case 0:
      return Click(AnyPoint());
    case 1:
    case 2:
    case 3:
      return TapSomethingInView();
    case 4:
      return PressSomethingShown();
    case 5:
      return Drag();
    case 6:
      return Toggle(kHoldable[Below(std::size(kHoldable))]);
    case 7:
      return TouchWithTwoFingers();
    default:
      return _driver.Push(kKeys[Below(std::size(kKeys))]);
  }
}

void Fidget::Click(Vec2 point) {
  _driver.Move(point);
  _driver.Push(Control::LeftMouse);
}

void Fidget::TapSomethingInView() {
  const std::vector<std::string> colliders = observe::Colliders();
  // PointOn gives nothing for a collider that no tap would select from where the camera stands.
  // After eight such picks the action ends without a frame.
  for (int tries = 0; tries < 8 && !colliders.empty(); ++tries) {
    const std::optional<Vec2> point = Driver::PointOn(colliders[size_t(Below(int(colliders.size())))]);
    if (!point) continue;
    for (int taps = 1 + Below(3); taps > 0; --taps) Click(*point);
    return;
  }
}

void Fidget::PressSomethingShown() {
  const std::vector<std::string> widgets = observe::Widgets();
  // No frame passes between the list and the lookup, so the button named is still there to be
  // found.
  if (!widgets.empty()) Click(observe::ShownButton(widgets[size_t(Below(int(widgets.size())))])->Rect().Center());
}

void Fidget::Drag() {
  const Control button = Below(2) == 0 ? Control::LeftMouse : Control::RightMouse;
  const Vec2 from = AnyPoint();
  const Vec2 to = AnyPoint();
  _driver.Move(from);
  _driver.Hold(button);
  // With four steps the pointer goes to 1/4, 1/2, 3/4 and then exactly to `to`.
  for (int step = 1, steps = 1 + Below(8); step <= steps; ++step)
    _driver.Move(glm::mix(from, to, float(step) / float(steps)));
  _driver.Release(button);
}

// The control is taken by value because Burst passes an element of `_held`, which the erase
// removes.
void Fidget::Toggle(Control control) {
  if (std::erase(_held, control) > 0) return _driver.Release(control);
  _held.push_back(control);
  _driver.Hold(control);
}

void Fidget::TouchWithTwoFingers() {
  using Kind = FingerEvent::Kind;
  // The fingers' events alternate, so both are down before either moves, and either may lead.
  const int first = Below(2);
  for (const Kind kind : {Kind::Down, Kind::Move, Kind::Up}) {
    for (const int finger : {first, 1 - first}) _driver.Finger(finger, kind, AnyPoint());
  }
}

}  // namespace ondrevo
