#pragma once

#include "engine/input/action.h"

namespace ondrevo {

class QVGameManager;

/// The game's vocabulary of input.
struct QVMyPlayerActions {
  Action UpKey{"Up"};
  Action DownKey{"Down"};
  Action LeftKey{"Left"};
  Action RightKey{"Right"};
  Action WKey{"WKey"};
  Action SKey{"SKey"};
  Action AKey{"AKey"};
  Action DKey{"DKey"};
  Action SpaceKey{"Space"};
  Action PKey{"PKey"};
  Action EscapeKey{"EscapeKey"};
  Action TKey{"TKey"};
  Action ZKey{"ZKey"};
  Action RightMouseButton{"RightMouseButton"};
  Action MouseWheelUp{"MouseWheelUp"};
  Action MouseWheelDown{"MouseWheelDown"};
  Action UpDPad{"UpDPad"};
  Action DownDPad{"DownDPad"};
  Action LeftDPad{"LeftDPad"};
  Action RightDPad{"RightDPad"};
  Action APad{"APad"};
  Action BPad{"BPad"};
  Action XPad{"XPad"};
  Action YPad{"YPad"};
  Action LeftStickUp{"LeftStickUp"};
  Action LeftStickDown{"LeftStickDown"};
  Action LeftStickLeft{"LeftStickLeft"};
  Action LeftStickRight{"LeftStickRight"};
  Action RightStickUp{"RightStickUp"};
  Action RightStickDown{"RightStickDown"};
  Action RightStickLeft{"RightStickLeft"};
  Action RightStickRight{"RightStickRight"};
  Action LeftTrigger{"LeftTrigger"};
  Action RightTrigger{"RightTrigger"};
  Action MenuButton{"MenuButton"};
  Action LKey{"LKey"};
  Action UKey{"UKey"};
  Action NKey{"NKey"};
  Action Key1{"Key1"};
  Action Key2{"Key2"};
  Action Key3{"Key3"};
  Action Key4{"Key4"};
  Action Key5{"Key5"};
  Action Key6{"Key6"};
  Action Key7{"Key7"};
  Action Key8{"Key8"};
  Action Key9{"Key9"};
  Action IKey{"IKey"};
  Action CKey{"CKey"};
  Action OKey{"OKey"};
  Action RKey{"RKey"};
  Action YKey{"YKey"};
  Action EKey{"EKey"};

  /// Binds the actions that the build allows. Players cannot rebind them.
  void BindDefaults(const QVGameManager& game);
};

/// The length of this frame in sixtieths of a second, which is the unit of the sticks' speeds.
float StickFrames();

}  // namespace ondrevo
