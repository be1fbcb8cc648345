/*
 * Translates SDL's events into `Input`'s events and names into controls. `Poll` drains SDL's queue
 * through `Handle`, which picks a mapping function for each kind of event and feeds the result to
 * `Input`. The mapping functions return nothing for a key, button or axis that the game does not
 * use, and `FeedControl` drops those. The name lookups go through the same mappings, so a control
 * found by name is the one that the device will report.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"

namespace ondrevo {
namespace {

Control Offset(Control first, int count) { return Control(int(first) + count); }

/// Keys go by their place on the keyboard, so that W, A, S and D keep their shape in every layout.
std::optional<Control> FromKey(SDL_Scancode key) {
  // From A to Space `Control` follows the order of SDL's scancodes, so the distance from A carries
  // over: C is two after A in both. The arrows are ordered differently and are mapped one by one.
  if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_SPACE) return Offset(Control::A, key - SDL_SCANCODE_A);
  switch (key) {
    case SDL_SCANCODE_UP:
      return Control::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Control::DownArrow;
    case SDL_SCANCODE_LEFT:
      return Control::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Control::RightArrow;
    default:
      return std::nullopt;
  }
}
// Checks the length of the run that `FromKey` maps by distance. The order within it has to be kept
// by hand.
static_assert(int(Control::Space) - int(Control::A) == SDL_SCANCODE_SPACE - SDL_SCANCODE_A);

std::optional<Control> FromPadButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Control::PadBottom;
    case SDL_CONTROLLER_BUTTON_B:
      return Control::PadRight;
    case SDL_CONTROLLER_BUTTON_X:
      return Control::PadLeft;
    case SDL_CONTROLLER_BUTTON_Y:
      return Control::PadTop;
    case SDL_CONTROLLER_BUTTON_START:
      return Control::PadMenu;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Control::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Control::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Control::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Control::DPadRight;
    default:
      return std::nullopt;
  }
}

std::optional<Control> FromTrigger(int axis) {
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) return Control::LeftTrigger;
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return Control::RightTrigger;
  return std::nullopt;
}

std::optional<Control> FromMouseButton(int button) {
  if (button == SDL_BUTTON_LEFT) return Control::LeftMouse;
  if (button == SDL_BUTTON_RIGHT) return Control::RightMouse;
  return std::nullopt;
}

void FeedControl(std::optional<Control> control, float reading) {
  if (control) Input::Get().Feed(ControlEvent{*control, reading});
}

void FeedAxis(const SDL_ControllerAxisEvent& event) {
  // Full deflection is 32767, so 16384 reads as about 0.5. The lowest value, -32768, falls just
  // below -1, and `Input` clamps it.
  const float value = float(event.value) / SDL_JOYSTICK_AXIS_MAX;
  switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return Input::Get().Feed(StickEvent{.stick = Stick::Left, .x = value});
    // An event tells of one axis only. The other is left empty, so that `Input` keeps its reading.
    case SDL_CONTROLLER_AXIS_LEFTY:
      // SDL's y grows downwards and `StickEvent`'s upwards, hence the minus.
      return Input::Get().Feed(StickEvent{.stick = Stick::Left, .y = -value});
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return Input::Get().Feed(StickEvent{.stick = Stick::Right, .x = value});
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return Input::Get().Feed(StickEvent{.stick = Stick::Right, .y = -value});
    default:
      return FeedControl(FromTrigger(event.axis), value);
  }
}

void FeedMousePosition(int x, int y) { Input::Get().Feed(MouseMoveEvent{Screen::Get().FromWindow({x, y})}); }

void FeedFinger(const SDL_TouchFingerEvent& event, FingerEvent::Kind kind) {
  // A track pad reports fingers too, but they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input::Get().Feed(FingerEvent{event.fingerId, kind, Screen::Get().FromWindowFraction({event.x, event.y})});
}

}  // namespace

// An unknown name gives `SDL_SCANCODE_UNKNOWN`, which lies below A and matches no case, so the
// result is empty.
std::optional<Control> KeyNamed(const std::string& name) { return FromKey(SDL_GetScancodeFromName(name.c_str())); }

std::optional<Control> PadControlNamed(const std::string& name) {
  // Buttons are tried first, then axes. A stick axis such as "leftx" is known to SDL but is no
  // trigger, so it gives nothing.
  const std::optional<Control> button = FromPadButton(SDL_GameControllerGetButtonFromString(name.c_str()));
  return button ? button : FromTrigger(SDL_GameControllerGetAxisFromString(name.c_str()));
}

InputDevices::InputDevices() {
  // Otherwise every finger would be reported as the mouse as well, and the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Buttons are then reported by position and not by their printed letter, which is what lets
  // `FromPadButton` take A for the bottom one.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // A failure costs only the pads: keyboard, mouse and touch go on working. The result is kept so
  // that the destructor quits only what was started.
  _padsAvailable = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!_padsAvailable) log::Warning("Game pads will not work: {}", SDL_GetError());
}

InputDevices::~InputDevices() {
  // The pads must be closed while the subsystem still runs. Left to the map's own destructor, they
  // would be closed after it had quit.
  _pads.clear();
  if (_padsAvailable) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputDevices::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
}

void InputDevices::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Get().Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The state is 1 for pressed and 0 for released, and serves as the reading. A key that
      // repeats sends 1 again, which changes nothing.
      return FeedControl(FromKey(event.key.keysym.scancode), event.key.state);
    case SDL_MOUSEMOTION:
      return FeedMousePosition(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press lands where the button was clicked.
      FeedMousePosition(event.button.x, event.button.y);
      return FeedControl(FromMouseButton(event.button.button), event.button.state);
    case SDL_MOUSEWHEEL:
      // Only the direction counts: a scroll of 3 reads 1, like a scroll of 1.
      if (event.wheel.y != 0) FeedControl(event.wheel.y > 0 ? Control::WheelUp : Control::WheelDown, 1);
      return;
    case SDL_FINGERDOWN:
      return FeedFinger(event.tfinger, FingerEvent::Kind::Down);
    case SDL_FINGERMOTION:
      return FeedFinger(event.tfinger, FingerEvent::Kind::Move);
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger, FingerEvent::Kind::Up);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return FeedControl(FromPadButton(event.cbutton.button), event.cbutton.state);
    case SDL_CONTROLLERAXISMOTION:
      return FeedAxis(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        // Here `which` is a device index, but on removal it is an instance id. The map is keyed by
        // the id so that `Unplug` finds the pad. The deleter closes the pad when its entry goes.
        _pads[SDL_JoystickGetDeviceInstanceID(event.cdevice.which)] = {pad, SDL_GameControllerClose};
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return Unplug(event.cdevice.which);
    default:
      return;
  }
}

void InputDevices::Unplug(std::int32_t pad) {
  // Erasing the entry closes the pad. The pad's controls end the enum, so the loop below reaches
  // the triggers and sticks as well.
  _pads.erase(pad);
  // Whatever it was holding would stay held for ever.
  for (int control = int(Control::PadBottom); control < kControlCount; ++control) FeedControl(Control(control), 0);
}

}  // namespace ondrevo
