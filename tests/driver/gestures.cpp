/*
 * Turns wishes such as "press this widget" or "turn that floor" into finger, mouse or pad input
 * for the device in `_device`. The pointer and stick primitives deal with single inputs, and the
 * taps, camera drags and floor drags are built from them. Look and Turn go further: they check the
 * game's state, wait for running tweens, drag, and then measure whether the scene followed. An
 * empty Outcome stands for success and tests true, while one with text is a failure and its
 * reason.
 */
#include <fmt/core.h>

#include <cmath>
#include <map>

#include "controls/block_manager.h"
#include "controls/cursor_control.h"
#include "controls/input_hub.h"
#include "core/game.h"
#include "driver/driver.h"
#include "driver/observations.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"

namespace ondrevo {
namespace {

using Kind = FingerEvent::Kind;

/// A move that is a drag at every setting of the threshold.
constexpr Vec2 kFlick{24, 0};
/// The longest stroke, as a share of the screen.
constexpr float kStroke = 0.4F;
/// The least tilt that is safely outside a stick's dead zone.
constexpr float kLeastTilt = 0.25F;

QVInputHUB& Hub() { return Scene::Get().Single<QVInputHUB>(); }
Vec2 ScreenMiddle() { return Screen::Get().Size() / 2.0F; }

Outcome NeedInGame(std::string_view toDo) {
  if (Game().gameState == State::InGame) return {};
  return {fmt::format("cannot {} in state {}", toDo, NameOf(Game().gameState))};
}

/// The tilts, one a frame, that add up to `total`.
std::vector<float> TiltsFor(float total) {
  // Whole tilts come first and the rest after them: 2.6 gives 1, 1, 0.6, and -2.6 the same with
  // the signs turned. A total of 0 gives no tilts, and a rest of at most 0.0001 is dropped.
  const float sign = total < 0 ? -1 : 1;
  std::vector<float> tilts(size_t(std::abs(total)), sign);
  const float rest = std::fmod(std::abs(total), 1.0F);
  if (rest >= kLeastTilt) {
    tilts.push_back(sign * rest);
  } else if (rest > 1e-4F) {
    // A rest inside the dead zone would be lost as a single tilt, so it is sent as a step back and
    // a longer step forward. For 2.1 the tilts are 1, 1, -0.25, 0.35, which still add up to 2.1.
    tilts.insert(tilts.end(), {-sign * kLeastTilt, sign * (kLeastTilt + rest)});
  }
  return tilts;
}

/// The pad's button for a widget, in the usual layout.
std::optional<Control> PadButtonFor(std::string_view widget) {
  using enum Control;
  static const std::map<std::string_view, Control> kButtons{{"startButton", PadBottom},
                                                            {"continueGameButton", PadBottom},
                                                            {"newGameButton", PadBottom},
                                                            {"doSomethingButton", PadBottom},
                                                            {"continueAfterPuzzleCompleteButton", PadBottom},
                                                            {"closeCreditsButton", PadBottom},
                                                            {"resetGameButton", PadLeft},
                                                            {"creditsButton", PadLeft},
                                                            {"zoomButton", PadLeft},
                                                            {"polaroidsButton", PadTop},
                                                            {"closePolaroidsButton", PadTop},
                                                            {"closePolaroidsAndContinueButton", PadTop},
                                                            {"leftPolaroidsButton", DPadLeft},
                                                            {"rightPolaroidsButton", DPadRight},
                                                            {"optionsButton", PadMenu}};
  // The table goes before the prefix rule, so "closeCreditsButton" stays on PadBottom and
  // "closePolaroidsButton" on PadTop. Only a "close" name that is not listed falls through to
  // PadRight.
  if (kButtons.contains(widget)) return kButtons.at(widget);
  return widget.starts_with("close") ? std::optional(PadRight) : std::nullopt;
}

/// The middle of the stretch of the screen's centre line on which a drag takes hold of that floor.
std::optional<Vec2> GripOn(int floor) {
  const Vec2 screen = Screen::Get().Size();
  std::vector<Vec2> points;
  for (int percent = 10; percent <= 90; percent += 2) {
    const Vec2 point = screen * Vec2(0.5F, float(percent) / 100);
    // FloorAt counts from the other end than `floor` does: with six floors, floor 0 is matched by
    // 6 and floor 5 by 1.
    if (Hub().FloorAt(point) == kFloorCount - floor) points.push_back(point);
  }
  // The points run down the line in order, so the middle entry lies well inside the floor's
  // stretch. With five hits it is the third. One or two hits are too narrow a strip to rely on and
  // count as no grip.
  return points.size() < 3 ? std::nullopt : std::optional(points[points.size() / 2]);
}

}  // namespace

// Swaps the bottom and right buttons on that console and leaves the others alone. Swapping twice
// gives the usual button back, so a control must pass through here just once before it is pushed.
Control Driver::PadButton(Control usual) {
  if (!Game().isNintendoSwitch) return usual;
  if (usual == Control::PadBottom) return Control::PadRight;
  return usual == Control::PadRight ? Control::PadBottom : usual;
}

void Driver::PointerDown(Vec2 point) {
  if (_device == Device::Touch) return Finger(0, Kind::Down, point);
  // The mouse has to be at the point before the button goes down, or the press would land wherever
  // the cursor was.
  Move(point);
  Hold(Control::LeftMouse);
}

void Driver::PointerMove(Vec2 point) { _device == Device::Touch ? Finger(0, Kind::Move, point) : Move(point); }

// Only a finger is lifted at `point`. The mouse button is released wherever the last move left the
// cursor, so a drag must move to its end before it calls this.
void Driver::PointerUp(Vec2 point) {
  _device == Device::Touch ? Finger(0, Kind::Up, point) : Release(Control::LeftMouse);
}

void Driver::WorkStick(Stick stick, Vec2 pixels, Vec2 speed) {
  // The speed is in pixels a frame at 60 frames a second, and is scaled to the driver's own rate.
  // 100 pixels at speed 10 take 10 full tilts at 60 fps, but 5 at 30 fps, where each frame counts
  // double.
  const Vec2 total = pixels / (speed * 60.0F / float(_fps));
  for (const float tilt : TiltsFor(total.x)) Tilt(stick, {tilt, 0});
  for (const float tilt : TiltsFor(total.y)) Tilt(stick, {0, tilt});
  Tilt(stick, {0, 0});
}

void Driver::SteerCursorTo(Vec2 point) {
  // The stick can only push the cursor along, so the way is measured from where a tap would land
  // now.
  WorkStick(Stick::Left, point - Hub().cursorControl->TapPoint(), {Hub().padLeftXSpeed, Hub().padLeftYSpeed});
}

void Driver::TapAt(Vec2 point) {
  if (_device == Device::Pad) {
    SteerCursorTo(point);
    return Push(PadButton(Control::PadBottom));
  }
  // With no move between down and up, this stays a tap and does not become a drag.
  PointerDown(point);
  PointerUp(point);
}

void Driver::Confirm() { _device == Device::Pad ? Push(PadButton(Control::PadBottom)) : TapAt(ScreenMiddle()); }

Outcome Driver::Press(std::string_view widget) {
  // The widget must be shown even when the pad is used, because one pad button serves many
  // widgets: PadBottom alone stands for six in the table, and a blind push could work another one.
  // Success means that the input was given, not that the game reacted to it.
  const Button* button = observe::ShownButton(widget);
  if (!button) return {fmt::format("no button \"{}\" is shown in state {}", widget, NameOf(Game().gameState))};
  if (_device != Device::Pad) {
    TapAt(button->Rect().Center());
    return {};
  }
  const std::optional<Control> padButton = PadButtonFor(widget);
  if (!padButton) return {fmt::format("the pad has no button for \"{}\"", widget)};
  Push(PadButton(*padButton));
  return {};
}

void Driver::DragCamera(Vec2 pixels) {
  if (_device == Device::Pad) {
    // The stick's drag is counted downwards, and the player may have inverted it.
    const Vec2 sense(Game().invertXCamera ? -1 : 1, Game().invertYCamera ? 1 : -1);
    return WorkStick(Stick::Right, pixels * sense, {Hub().padRightXSpeed, Hub().padRightYSpeed});
  }
  // Splits a long drag so that each stroke fits on the screen. At 1280x720 a stroke covers at most
  // 512 by 288 pixels, so (1000, 100) needs 2 by 1 strokes and is done as two of (500, 50). Both
  // axes share the larger count, and a drag of nothing still makes one stroke.
  const Vec2 strokesNeeded = glm::ceil(glm::abs(pixels) / (kStroke * Screen::Get().Size()));
  const float strokes = std::max({strokesNeeded.x, strokesNeeded.y, 1.0F});
  const Vec2 start = ScreenMiddle();
  for (int i = 0; i < int(strokes); ++i) {
    PointerDown(start);
    // However short the stroke is, it must not end as a tap.
    if (glm::length(pixels) < kFlick.x) PointerMove(start + kFlick);
    PointerMove(start + pixels / strokes);
    PointerUp(start + pixels / strokes);
  }
}

Outcome Driver::Look(float height, float yaw) {
  if (Outcome allowed = NeedInGame("drag the camera"); !allowed) return allowed;
  const QVBlockManager& blocks = Blocks();
  if (height < blocks.minHeight || height > blocks.maxHeight) {
    return {fmt::format("the camera goes from height {} to {}", blocks.minHeight, blocks.maxHeight)};
  }
  const Object& rig = *blocks.mainCameraObject;
  // A scene may have left it still on its way somewhere.
  if (Outcome still = Until([&rig] { return !tween::IsRunning(rig); }, "the camera to rest"); !still) return still;
  // The rig is held by reference and the offset is a lambda, so the same expression gives the way
  // to go before the drag and the error that is left after it.
  const auto offset = [&] { return Vec2(AngleBetween(rig.Euler().y, yaw), rig.Position().y - height); };
  // The orbit speeds are degrees and height to a pixel, so dividing by them turns the offset into
  // a drag in pixels.
  DragCamera(offset() / Vec2(blocks.OrbitXSpeed, blocks.OrbitYSpeed));
  return glm::length(offset()) < 0.1F ? Outcome{} : Outcome{"the camera did not follow the drag"};
}

void Driver::DragFloor(Vec2 at, float pixels) {
  if (_device == Device::Pad) {
    // The order matters: the cursor must be on the floor before the trigger takes hold, and the
    // trigger must stay down while the right stick turns.
    SteerCursorTo(at);
    Hold(Control::RightTrigger);
    WorkStick(Stick::Right, {pixels, 0}, {Hub().padRightXSpeed, Hub().padRightYSpeed});
    return Release(Control::RightTrigger);
  }

  constexpr int kMoves = 4;
  constexpr Vec2 kHalfSpan{30, 0};
  // This drag is multiplied by the gain, so the pointer travels that much less than `pixels`.
  // Starting half the way back centres the stroke on `at`.
  const Vec2 travel(pixels / QVInputHUB::kFloorDragGain, 0);
  const Vec2 start = at - travel / 2.0F;
  // Moves two fingers as a pair, 60 pixels apart, with `middle` halfway between them.
  const auto fingers = [this, kHalfSpan](Kind kind, Vec2 middle) {
    Finger(0, kind, middle - kHalfSpan);
    Finger(1, kind, middle + kHalfSpan);
  };
  if (_device == Device::Touch) {
    fingers(Kind::Down, start);
    // Goes in quarters of the way, and the last move lands exactly on the point where the fingers
    // are lifted.
    for (int i = 1; i <= kMoves; ++i) fingers(Kind::Move, start + travel * (float(i) / kMoves));
    return fingers(Kind::Up, start + travel);
  }
  Move(start);
  Hold(Control::RightMouse);
  for (int i = 1; i <= kMoves; ++i) Move(start + travel * (float(i) / kMoves));
  Release(Control::RightMouse);
}

Outcome Driver::Turn(int floor, int state) {
  if (floor < 0 || floor >= kFloorCount || state < 0 || state > 3) return {"floors go from 0 to 5, states from 0 to 3"};
  if (Outcome allowed = NeedInGame("turn a floor"); !allowed) return allowed;
  if (!Game().canRotateFloor) return {"the floors are locked"};

  const Object& object = *Blocks().floors[floor];
  const auto rest = [this, &object] {
    return Until([&object] { return !tween::IsRunning(object); }, "the floor to rest");
  };
  // Waits first, since a floor in motion has no settled state to compare. If the wait succeeded
  // and the floor already stands in `state`, `still` is returned as the success it is, and nothing
  // is dragged.
  if (Outcome still = rest(); !still || Blocks().FloorState(floor) == state) return still;
  if (!GripOn(floor)) {
    // Floor 0 is the top one, so with six floors floor 2 is three storeys up and floor 5 at height
    // 0. The clamp keeps the height within what Look accepts, and the present yaw is passed so
    // that the camera only goes up or down.
    const float height = std::clamp(QVBlockManager::kStoreyHeight * float(kFloorCount - 1 - floor), Blocks().minHeight,
                                    Blocks().maxHeight);
    if (Outcome looked = Look(height, Blocks().mainCameraObject->Euler().y); !looked) return looked;
  }
  // Looks for the grip afresh, because the camera may have moved since the first search.
  const std::optional<Vec2> grip = GripOn(floor);
  if (!grip) return {"the floor is out of the camera's reach"};

  // A little short, as a hand would be, so that the floor snaps the rest of the way.
  constexpr float kShare = 0.95F;
  // For a quarter turn of 90 degrees the drag covers 85.5. The wait that follows lets the snap
  // finish before the state is compared.
  DragFloor(*grip, -kShare * AngleBetween(object.Euler().y, 90.0F * float(state)) / Blocks().OrbitXSpeed);
  if (Outcome still = rest(); !still) return still;
  return Blocks().FloorState(floor) == state ? Outcome{} : Outcome{"the floor did not follow the drag"};
}

}  // namespace ondrevo
