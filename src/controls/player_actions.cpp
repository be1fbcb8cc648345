/*
 * Connects the game's actions to keys, mouse and pad in groups that the game manager's flags
 * switch on, and measures frames in sixtieths of a second.
 */
#include "controls/player_actions.h"

#include "core/game_manager.h"
#include "engine/time/clock.h"

namespace ondrevo {
namespace {

// Holds a reference, so that binding changes the member of QVMyPlayerActions itself.
struct Binding {
  Action& action;
  Control control;
};

// A group is bound whole or not at all, and nothing here unbinds, so the flags must be set before
// BindDefaults runs.
void BindIf(bool allowed, std::initializer_list<Binding> bindings) {
  if (!allowed) return;
  for (const Binding& binding : bindings) binding.action.Bind(binding.control);
}

}  // namespace

void QVMyPlayerActions::BindDefaults(const QVGameManager& game) {
  using enum Control;
  // The console's pads confirm with the right button and go back with the bottom one.
  const bool swapped = game.isNintendoSwitch;
  // clang-format off
  BindIf(true, {
      {EscapeKey, Escape}, {TKey, T}, {Key9, Digit9},
      {RightMouseButton, RightMouse}, {MouseWheelUp, WheelUp}, {MouseWheelDown, WheelDown}});
  BindIf(game.allowKeyboardControl, {
      {UpKey, UpArrow}, {DownKey, DownArrow}, {LeftKey, LeftArrow}, {RightKey, RightArrow},
      {WKey, W}, {SKey, S}, {AKey, A}, {DKey, D}, {SpaceKey, Space}, {PKey, P}, {ZKey, Z}});
  // The enumerators brought in above hide members of the same name, so the sticks and triggers
  // need `this->` to reach the actions.
  BindIf(game.allowPadControl, {
      {UpDPad, DPadUp}, {DownDPad, DPadDown}, {LeftDPad, DPadLeft}, {RightDPad, DPadRight},
      {APad, swapped ? PadRight : PadBottom}, {BPad, swapped ? PadBottom : PadRight}, {XPad, PadLeft}, {YPad, PadTop},
      {this->LeftStickUp, LeftStickUp}, {this->LeftStickDown, LeftStickDown},
      {this->LeftStickLeft, LeftStickLeft}, {this->LeftStickRight, LeftStickRight},
      {this->RightStickUp, RightStickUp}, {this->RightStickDown, RightStickDown},
      {this->RightStickLeft, RightStickLeft}, {this->RightStickRight, RightStickRight},
      {this->LeftTrigger, LeftTrigger}, {this->RightTrigger, RightTrigger}, {MenuButton, PadMenu}});
  // Key9 is bound in the first group, so it works even with these locked.
  BindIf(!game.lockAllDebugKeysExcept9, {
      {LKey, L}, {UKey, U}, {IKey, I}, {CKey, C}, {OKey, O}, {YKey, Y}, {EKey, E}, {NKey, N}, {RKey, R},
      {Key1, Digit1}, {Key2, Digit2}, {Key3, Digit3}, {Key4, Digit4},
      {Key5, Digit5}, {Key6, Digit6}, {Key7, Digit7}, {Key8, Digit8}});
  // clang-format on
}

// A frame of 1/30 second gives 2 and one of 1/120 gives 0.5, so a speed multiplied by this covers
// the same distance per second at either rate.
float StickFrames() { return clock::Delta() * 60; }

}  // namespace ondrevo
