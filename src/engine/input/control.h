#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ondrevo {

/// Something that the player can press or push. Each reads from 0 to 1, so a stick is four controls.
enum class Control : std::uint8_t {
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Return, Escape, Backspace, Tab, Space,
  UpArrow, DownArrow, LeftArrow, RightArrow,

  LeftMouse, RightMouse, WheelUp, WheelDown,

  PadBottom, PadRight, PadLeft, PadTop, PadMenu,
  DPadUp, DPadDown, DPadLeft, DPadRight,
  LeftTrigger, RightTrigger,
  LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
  RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
  // clang-format on
};
inline constexpr int kControlCount = int(Control::RightStickRight) + 1;

enum class Stick { Left, Right };

/// The key of that name as SDL writes it ("Escape", "Left", "P"), if it is one of ours.
std::optional<Control> KeyNamed(const std::string& name);
/// The pad button or trigger of that name as SDL writes it ("a", "dpleft", "lefttrigger"), if it is one of ours.
std::optional<Control> PadControlNamed(const std::string& name);

}  // namespace ondrevo
