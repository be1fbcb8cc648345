#pragma once

#include <string_view>

#include "engine/input/input.h"

namespace ondrevo {

/// Something the player can do, by name, and the control that does it. Until it is bound it never happens.
class Action {
 public:
  explicit Action(std::string_view name) : _name(name) {}

  std::string_view Name() const { return _name; }
  void Bind(Control control) { _control = control; }

  bool WasPressed() const { return _control && Input::Get().WasPressed(*_control); }
  bool WasReleased() const { return _control && Input::Get().WasReleased(*_control); }
  bool IsHeld() const { return _control && Input::Get().IsHeld(*_control); }
  /// From 0 to 1.
  float Reading() const { return _control ? Input::Get().Reading(*_control) : 0; }

 private:
  std::string_view _name;
  std::optional<Control> _control;
};

}  // namespace ondrevo
