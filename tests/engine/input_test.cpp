/*
 * Checks how events fed between frames become the state a frame sees. Events queue up in Feed, and
 * BeginFrame takes as many as one frame can show without losing a press or a release, leaving the
 * rest for later frames. The same input turns mouse and fingers into touches, and two fingers into
 * the right button. The last test goes through SDL with a virtual pad, where Poll must come before
 * BeginFrame.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input_devices.h"

namespace ondrevo {
namespace {

using Kind = FingerEvent::Kind;
using Phase = Touch::Phase;

TEST(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
  Input input;
  input.Feed(ControlEvent{Control::Space, 1});
  input.Feed(ControlEvent{Control::Space, 0});
  input.BeginFrame();
  EXPECT_TRUE(input.WasPressed(Control::Space));
  // The release waited for this frame, since taking it in the first would have hidden the press.
  input.BeginFrame();
  EXPECT_TRUE(input.WasReleased(Control::Space));
  input.BeginFrame();
  EXPECT_FALSE(input.WasReleased(Control::Space));
}

TEST(InputTest, AWholeDragWithinOneFrameKeepsItsStartItsMovementAndItsEnd) {
  Input input;
  input.Feed(MouseMoveEvent{{10, 10}});
  input.Feed(ControlEvent{Control::LeftMouse, 1});
  input.Feed(MouseMoveEvent{{14, 10}});
  input.Feed(MouseMoveEvent{{30, 12}});
  input.Feed(ControlEvent{Control::LeftMouse, 0});
  std::vector<Touch> seen;
  // More frames than the drag needs, to show that nothing is repeated after its end.
  for (int frame = 0; frame < 6; ++frame) {
    input.BeginFrame();
    seen.insert(seen.end(), input.Touches().begin(), input.Touches().end());
  }
  ASSERT_EQ(seen.size(), 3);
  EXPECT_EQ(seen[0].phase, Phase::Began);
  EXPECT_EQ(seen[0].position, Vec2(10, 10));
  // Both moves merge into one, from (10, 10) to (30, 12).
  EXPECT_EQ(seen[1].delta, Vec2(20, 2));
  EXPECT_EQ(seen[2].phase, Phase::Ended);
}

TEST(InputTest, TwoFingersAreTheRightButtonAndNeitherEndsAsATap) {
  Input input;
  const auto finger = [&input](int id, Kind kind, Vec2 at) {
    input.Feed(FingerEvent{id, kind, at});
    input.BeginFrame();
  };
  finger(4, Kind::Down, {100, 100});
  finger(7, Kind::Down, {200, 120});
  EXPECT_TRUE(input.WasPressed(Control::RightMouse));
  // The pointer stands midway between the fingers.
  EXPECT_EQ(input.MousePosition(), Vec2(150, 110));
  finger(4, Kind::Up, {100, 100});
  EXPECT_TRUE(input.WasReleased(Control::RightMouse));
  finger(7, Kind::Move, {300, 120});
  // The finger left over moved by 100, but after a two-finger gesture it no longer drags, and
  // lifting it cancels the touch.
  EXPECT_EQ(input.Touches().front().phase, Phase::Stationary);
  finger(7, Kind::Up, {300, 120});
  EXPECT_EQ(input.Touches().front().phase, Phase::Cancelled);

  // Once all fingers are up, a new one taps as usual.
  finger(8, Kind::Down, {5, 5});
  finger(8, Kind::Up, {5, 5});
  EXPECT_EQ(input.Touches().front().phase, Phase::Ended);
}

TEST(InputTest, APadThatIsPulledOutLetsGoOfWhatItHeld) {
  // Without this hint SDL drops pad events while no window of the program has focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Input input;
  InputDevices devices;
  const auto frame = [&] {
    devices.Poll();
    input.BeginFrame();
  };
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // The first poll opens the pad; SDL finds a joystick by instance id only once it is open.
  frame();
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);
  frame();

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  frame();
  EXPECT_TRUE(input.WasPressed(Control::PadBottom));
  // SDL's vertical axis is negative upwards, so its minimum is the stick pushed fully up.
  EXPECT_EQ(input.Reading(Control::LeftStickUp), 1);

  SDL_JoystickDetachVirtual(index);
  // No release was sent; losing the pad alone must clear what it held.
  frame();
  EXPECT_FALSE(input.IsHeld(Control::PadBottom));
  EXPECT_FALSE(input.IsHeld(Control::LeftStickUp));
}

}  // namespace
}  // namespace ondrevo
