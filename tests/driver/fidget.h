#pragma once

#include <random>

#include "driver/driver.h"

namespace ondrevo {

/// A player who cannot keep still, and has a mouse, a keyboard, a pad and two fingers.
class Fidget {
 public:
  Fidget(Driver& driver, std::uint32_t seed) : _driver(driver), _chance(seed) {}

  /// Does things at random for up to that long, and then lets go of everything. It stops at the title and the
  /// credits, where a random click would rightly throw the game away.
  void Burst(float mostSeconds);

 private:
  int Below(int end) { return int(_chance() % unsigned(end)); }
  float Share() { return float(Below(1001)) / 1000; }
  Vec2 AnyPoint() { return Screen::Get().Size() * Vec2{Share(), Share()}; }

  void DoAnything();
  void Click(Vec2 point);
  void TapSomethingInView();
  void PressSomethingShown();
  void Drag();
  void Toggle(Control control);
  void TouchWithTwoFingers();

  Driver& _driver;
  std::mt19937 _chance;
  std::vector<Control> _held;
};

}  // namespace ondrevo
