/*
 * Reads the controls once a frame and turns them into commands. CheckControls first settles
 * whether a touch ended as a tap, then handles the options key, then routes by the game's state;
 * states with no case of their own go to play. There the floor modifiers (T, a trigger or the
 * right mouse button) decide whether a drag turns a floor or orbits the camera. A floor drag and
 * its flash each have a flag that begins them once and lets them be ended from several places.
 */
#include "controls/input_hub.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/block_manager.h"
#include "controls/cursor_control.h"
#include "controls/interaction_manager.h"
#include "core/game.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "screens/main_menu_controller.h"
#include "screens/options_manager.h"

namespace ondrevo {
namespace {

/// About how far the facade is from the camera.
constexpr float kFacadeDepth = 14;
/// At full tilt a stick crosses the screen in this many frames, and moves up and down a little slower.
constexpr float kFramesToCrossScreen = 40;
constexpr float kVerticalShare = 0.75F;

/// From -1 to 1; nothing within the dead zone.
float Axis(const Action& negative, const Action& positive, float deadZone) {
  // The negative side wins if both are held: left at 0.5 gives -0.5 whatever the right reads. With
  // a dead zone of 0.2, a reading of 0.1 gives 0.
  const float reading = negative.IsHeld() ? -negative.Reading() : positive.IsHeld() ? positive.Reading() : 0;
  return std::abs(reading) < deadZone ? 0 : reading;
}

/// This frame's movement, y downwards; nothing if the stick is at rest.
std::optional<Vec2> StickMove(const Action& left, const Action& right, const Action& up, const Action& down,
                              float deadZone, Vec2 speed) {
  if (!left.IsHeld() && !right.IsHeld() && !up.IsHeld() && !down.IsHeld()) return std::nullopt;
  return Vec2(Axis(left, right, deadZone), Axis(up, down, deadZone)) * speed * StickFrames();
}

bool InGame() { return Game().gameState == State::InGame; }

}  // namespace

void QVInputHUB::Started() {
  playerActions.BindDefaults(Game());
  AllowDebugTrigger(2);
  UpdatePadSensitiviy();
  UpdateDragDetectionSensitivity();
  debugConsole->SetActive(false);
}

void QVInputHUB::UpdatePadSensitiviy() {
  _screenWidth = Screen::Get().Width();
  // A width of 1920 at 100 percent gives 1920 / 40 = 48 pixels a frame across and 36 up and down;
  // at 50 percent, 24 and 18.
  const auto speed = [this](std::string_view percentKey) {
    return float(_screenWidth) / kFramesToCrossScreen * float(Preferences::Get().GetInt(percentKey, 100)) / 100;
  };
  padLeftXSpeed = speed("pointerSensitivity");
  padLeftYSpeed = kVerticalShare * padLeftXSpeed;
  padRightXSpeed = speed("padSensitivity");
  padRightYSpeed = kVerticalShare * padRightXSpeed;
}

void QVInputHUB::UpdateDragDetectionSensitivity() {
  dragDetectionSensitivity = Preferences::Get().GetFloat("dragDetection", dragDetectionSensitivity);
}

void QVInputHUB::CheckControls() {
  if (_screenWidth != Screen::Get().Width()) UpdatePadSensitiviy();
  // Has to precede the routing, since Confirmed and RouteTouch read the result for this frame.
  _tapped = TrackTap();
  RouteOptionsKey();
  RouteByState();
  // In every state, so that a modifier let go behind the options or a photograph leaves no floor askew.
  if (AnyFloorModifier(&Action::WasReleased) && !AnyFloorModifier(&Action::IsHeld)) {
    EndFloorFlash();
    EndFloorDrag();
  }
  if (playerActions.Key8.WasPressed()) Key8Pressed();
  isMoving = !Input::Get().Touches().empty();
}

// A tap is a touch that ends without one event above the sensitivity. At 5, steps of 3, 3 and 3
// still make a tap, and a single step of 6 does not. The flag is cleared whenever a touch is over,
// a cancelled one too, so that it can't spoil the next.
bool QVInputHUB::TrackTap() {
  if (Input::Get().Touches().empty()) return false;
  const Touch& touch = Input::Get().Touches().front();
  if (touch.IsOver()) return !std::exchange(_movedPointer, false) && touch.phase == Touch::Phase::Ended;
  // Each event is judged alone, so a slow drag still ends as a tap.
  _movedPointer |= std::max(std::abs(touch.delta.x), std::abs(touch.delta.y)) > dragDetectionSensitivity;
  return false;
}

bool QVInputHUB::Confirmed() const {
  return playerActions.SpaceKey.WasPressed() || playerActions.APad.WasPressed() || _tapped;
}

void QVInputHUB::RouteOptionsKey() {
  if (!playerActions.EscapeKey.WasPressed() && !playerActions.MenuButton.WasPressed()) return;
  if (Game().gameState != State::OptionsMenu) return optionsManager->OpenForThePlayer();
  // A press while the menu is still moving is dropped.
  if (!optionsManager->IsOptionsMenuInMotion()) optionsManager->CloseForThePlayer();
}

void QVInputHUB::RouteByState() {
  const auto onConfirm = [this](auto pressed) {
    if (Confirmed()) pressed();
  };
  switch (Game().gameState) {
    case State::TakeAPhoto:
      return onConfirm(TakeAPhotoPressed);
    case State::TakeAPhotoReveal:
      return onConfirm(TakeAPhotoRevealPressed);
    case State::DismissAPhoto:
      return onConfirm(DismissAPhotoPressed);
    case State::IgnoreMePuzzleComplete:
      return onConfirm([this] { IgnoreMePuzzleCompletePressed(); });
    case State::DismissYellowKey:
      return onConfirm([this] { DismissYellowKeyPressed(); });
    case State::DismissGreenKey:
      return onConfirm([this] { DismissGreenKeyPressed(); });
    case State::DismissJimInvite:
    case State::DismissLeroyInvite:
    case State::DismissJohnInvite:
    case State::DismissMayInvite:
      return onConfirm(DismissInvitePressed);
    case State::GameFinishedScreen:
      return;
    case State::Splash:
    case State::SplashWaitingToPlay:
      if (playerActions.APad.WasPressed()) mainMenuController->SplashMenuPadAPressed();
      if (playerActions.XPad.WasPressed()) mainMenuController->SplashMenuPadXPressed();
      return;
    case State::OptionsMenu:
      return RouteOptionsMenu();
    default:
      // Held states such as IgnoreMe come here too, so handlers that need a certain state test it
      // themselves.
      return RouteGameplay();
  }
}

void QVInputHUB::RouteOptionsMenu() {
  if (playerActions.UpDPad.WasPressed()) optionsManager->OptionsMenuPadUp();
  if (playerActions.DownDPad.WasPressed()) optionsManager->OptionsMenuPadDown();
  if (playerActions.LeftDPad.WasPressed()) optionsManager->OptionsMenuPadLeft();
  if (playerActions.RightDPad.WasPressed()) optionsManager->OptionsMenuPadRight();
  if (playerActions.APad.WasPressed()) optionsManager->OptionsMenuPadAPressed();
  if (playerActions.BPad.WasPressed()) optionsManager->CloseForThePlayer();
}

void QVInputHUB::RouteGameplay() {
  RouteButtons();

  // Letting go of one modifier while another is held ends the flash here and, in play, begins it
  // anew just below, as the flag is then clear.
  if (AnyFloorModifier(&Action::WasReleased)) EndFloorFlash();
  if (AnyFloorModifier(&Action::IsHeld) && !Game().isTriggerHeldDown) {
    if (InGame()) {
      Blocks().FlashCurrentFloor(true);
      Game().isTriggerHeldDown = true;
    }
    // Taken as the modifier goes down, so that a right-button drag measures from here and not from
    // where the mouse was last used.
    _oldMousePosition = Input::Get().MousePosition();
  }

  if (Game().allowPadControl && Game().isPadControlSelected) RouteSticks();
  if (Input::Get().Touches().size() == 1) RouteTouch(Input::Get().Touches().front());
  RouteRightMouse();
  if (AnyFloorModifier(&Action::WasReleased)) EndFloorDrag();
  RouteDebugGesture();
}

void QVInputHUB::RouteButtons() {
  const QVMyPlayerActions& a = playerActions;
  const auto pressed = [](const auto&... actions) { return (actions.WasPressed() || ...); };
  if (pressed(a.LeftKey, a.AKey, a.LeftDPad)) LeftPressed();
  if (pressed(a.RightKey, a.DKey, a.RightDPad)) RightPressed();
  if (pressed(a.SpaceKey, a.APad)) APressed();
  if (pressed(a.PKey, a.YPad)) YPressed();
  if (pressed(a.EscapeKey, a.BPad)) BPressed();
  if (pressed(a.ZKey, a.XPad)) ZPressed();
  if (pressed(a.MouseWheelUp)) ZoomInPressed();
  if (pressed(a.MouseWheelDown)) ZoomOutPressed();
  if (pressed(a.LeftTrigger)) LeftTriggerPressed();
  if (pressed(a.RightTrigger)) RightTriggerPressed();
}

void QVInputHUB::RouteSticks() {
  const QVMyPlayerActions& a = playerActions;
  if (const auto move = StickMove(a.LeftStickLeft, a.LeftStickRight, a.LeftStickUp, a.LeftStickDown, padLeftDeadZone,
                                  {padLeftXSpeed, padLeftYSpeed})) {
    cursorControl->UpdateStickLocation(move->x, move->y);
  }
  // The right stick turns a floor while a modifier is held and orbits the camera otherwise. The
  // floor comes from the cursor, as a stick has no point of its own.
  const auto move = StickMove(a.RightStickLeft, a.RightStickRight, a.RightStickUp, a.RightStickDown, padRightDeadZone,
                              {padRightXSpeed, padRightYSpeed});
  if (!move) return;
  if (AnyFloorModifier(&Action::IsHeld)) return DragFloor(cursorControl->TapPoint(), -move->x);
  Blocks().DragCamera(Game().invertXCamera ? -move->x : move->x, Game().invertYCamera ? -move->y : move->y);
  if (InGame()) EndFloorDrag();
}

void QVInputHUB::RouteTouch(const Touch& touch) {
  // The tap was settled earlier in the frame. A touch that ends during a floor drag, or over a
  // blocking button, selects nothing.
  if (_tapped && !_draggedAFloor && !TouchShouldBeIgnored(touch.position)) {
    Interactions().SingleTappedHere(touch.position);
    SelectFloorAt(touch.position);
  }
  if (touch.phase != Touch::Phase::Moved) return;
  if (AnyFloorModifier(&Action::IsHeld)) return DragFloor(touch.position, -kFloorDragGain * touch.delta.x);
  Blocks().DragCamera(touch.delta.x, touch.delta.y);
  // Has to read the flag before EndFloorDrag clears it.
  if (!_draggedAFloor) Game().StopCrumbleFX();
  EndFloorDrag();
}

void QVInputHUB::RouteRightMouse() {
  if (!playerActions.RightMouseButton.IsHeld()) return;
  const Vec2 mouse = Input::Get().MousePosition();
  // The exchange stores the new position and yields the old: from 100 to 110 gives 4 * (100 - 110)
  // = -40, the same as a touch that moves 10 pixels to the right.
  DragFloor(mouse, kFloorDragGain * (std::exchange(_oldMousePosition, mouse).x - mouse.x));
}

void QVInputHUB::RouteDebugGesture() {
  const size_t fingers = Input::Get().Touches().size();
  // The flag is taken down at once and set again by a timer, so fingers that stay down start one
  // timer and not one a frame.
  if (fingers >= 3 && std::exchange(_canTriggerDebugKeyPress, false)) AllowDebugTrigger(fingers == 3 ? 1 : 2);
}

void QVInputHUB::AllowDebugTrigger(float delay) {
  After(delay, [this] { _canTriggerDebugKeyPress = true; });
}

bool QVInputHUB::AnyFloorModifier(bool (Action::*test)() const) const {
  const QVMyPlayerActions& a = playerActions;
  return (a.TKey.*test)() || (a.LeftTrigger.*test)() || (a.RightTrigger.*test)() || (a.RightMouseButton.*test)();
}

void QVInputHUB::DragFloor(Vec2 screenPoint, float amount) {
  if (!InGame()) return;
  if (!_draggedAFloor) {
    // The floor must be chosen before the flag goes up, because SelectFloorAt refuses while a
    // floor is being dragged. The rest of this block is done once per drag, not on each movement.
    SelectFloorAt(screenPoint);
    Blocks().FlashFloor();
    Interactions().ResetHighlightModelsExcept(kNone);
    Blocks().TurnOffAllLookInControllersExceptNamed();
    _draggedAFloor = true;
  }
  Blocks().DragFloor(amount);
}

void QVInputHUB::EndFloorDrag() {
  // The exchange makes this do nothing without a drag, so callers need not check, and one drag
  // gets one snap.
  if (std::exchange(_draggedAFloor, false)) Blocks().SnapFloors(floorSnapSpeed);
}

void QVInputHUB::EndFloorFlash() {
  if (std::exchange(Game().isTriggerHeldDown, false)) Blocks().FlashCurrentFloor(false);
}

int QVInputHUB::FloorAt(Vec2 screenPoint) const {
  // Rounded up, so a height of 2.3 storeys is floor 3. The clamp puts points below the ground on
  // floor 1 and those above the roof on the top floor.
  const float height = mainCamera->ScreenToWorld(screenPoint, kFacadeDepth).y;
  return std::clamp(int(std::ceil(height / QVBlockManager::kStoreyHeight)), 1, kFloorCount);
}

void QVInputHUB::SelectFloorAt(Vec2 screenPoint) {
  // The snap acts on the selected floor, so it must stay the one that is being dragged.
  if (!_draggedAFloor) Blocks().selectedFloor = FloorAt(screenPoint);
}

void QVInputHUB::UpdateSelectedFloor() { SelectFloorAt(cursorControl->TapPoint()); }

Object* QVInputHUB::SelectedFloorObject() {
  // The selection counts from the ground, but the floors are stored from the roof down: the top
  // floor, kFloorCount, is at index 0 and floor 1 is last. A selection out of range gives null.
  const int selected = Blocks().selectedFloor;
  return selected >= 1 && selected <= kFloorCount ? Blocks().floors[kFloorCount - selected] : nullptr;
}

bool QVInputHUB::TouchShouldBeIgnored(Vec2 screenPoint) const {
  return std::ranges::any_of(buttonsThatBlockTouches, [screenPoint](const Object* button) {
    return button->ActiveInHierarchy() && ScreenRectOf(*button).Contains(screenPoint);
  });
}

}  // namespace ondrevo
