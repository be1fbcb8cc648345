#pragma once

#include "controls/player_actions.h"
#include "core/story_interfaces.h"
#include "engine/scene/object.h"

namespace ondrevo {

class Camera;
class QVCameraSwitcher;
class QVCameraZoom;
class QVCursorControl;
class QVGameFinished;
class QVMainMenuController;
class QVMessagingManager;
class QVOptionsManager;

/// The main loop of play: reads keys, mouse, touches and pad every frame and routes them by the game's state.
/// input_hub.cpp does the routing, and input_hub_commands.cpp what a press then means.
class QVInputHUB final : public Component {
 public:
  /// A pointer turns a floor this much faster than it orbits the camera.
  static constexpr float kFloorDragGain = 4;

  /// A touch is down.
  bool isMoving = false;
  QVMyPlayerActions playerActions;
  float padLeftDeadZone = 0.2F;
  float padRightDeadZone = 0.2F;
  /// Pixels in a sixtieth of a second at full tilt: the left stick's for the cursor, the right's for camera and floors.
  float padLeftXSpeed = 0;
  float padLeftYSpeed = 0;
  float padRightXSpeed = 0;
  float padRightYSpeed = 0;
  /// The duration of the snap that ends a drag.
  float floorSnapSpeed = 0.4F;
  /// A touch that moves further than this in one event is no tap.
  float dragDetectionSensitivity = 5;
  /// A touch that ends on one of these widgets is no tap.
  std::vector<Object*> buttonsThatBlockTouches;

  Link<Camera> mainCamera;
  Link<QVMessagingManager> messagingManager;
  Link<QVCameraZoom> cameraZoom;
  Link<QVCameraSwitcher> cameraSwitcher;
  Link<QVCursorControl> cursorControl;
  Link<QVOptionsManager> optionsManager;
  Link<QVMainMenuController> mainMenuController;
  Link<QVGameFinished> gameFinished;
  Link<Object> debugConsole;
  Link<NewsPaperView> newsPapers;
  Link<HeldKey> yellowKeyTapped;
  Link<HeldKey> greenKeyTapped;
  Link<TapHandler> closeKimsPcButtonPressed;
  Link<TapHandler> closeJuliesPcButtonPressed;

  void CheckControls();
  void UpdatePadSensitiviy();
  void UpdateDragDetectionSensitivity();
  /// Selects the floor under the pad cursor.
  void UpdateSelectedFloor();
  static Object* SelectedFloorObject();
  /// The floor, counted from the ground, at the height of a screen point.
  int FloorAt(Vec2 screenPoint) const;
  bool TouchShouldBeIgnored(Vec2 screenPoint) const;

  // Confirm, on each of the screens that wait for it.
  static void TakeAPhotoPressed();
  static void TakeAPhotoRevealPressed();
  static void DismissAPhotoPressed();
  static void DismissAPhotoRevealPressed();
  void IgnoreMePuzzleCompletePressed();
  void DismissYellowKeyPressed();
  void DismissGreenKeyPressed();
  static void DismissInvitePressed();

  // Play.
  void LeftPressed() { SidePressed(true); }
  void RightPressed() { SidePressed(false); }
  /// Taps at the pad cursor.
  void APressed();
  /// Opens or closes the photo book.
  static void YPressed();
  /// Backs out of a camera, a focused photograph, a newspaper or a computer.
  void BPressed();
  void ZPressed();
  void ZoomInPressed();
  void ZoomOutPressed();
  static void LeftTriggerPressed() { TurnPage(true); }
  static void RightTriggerPressed() { TurnPage(false); }

  // For developers.
  void Key8Pressed();
  /// Moves Jim's story on.
  static void DoSomethingPressed();
  void AllowDebugTrigger(float delay);

 private:
  void Started() override;
  void Update() override { CheckControls(); }

  void RouteOptionsKey();
  void RouteByState();
  void RouteOptionsMenu();
  void RouteGameplay();
  void RouteButtons();
  void RouteSticks();
  void RouteTouch(const Touch& touch);
  void RouteRightMouse();
  void RouteDebugGesture();

  /// Follows touch 0, and returns whether it ended in this frame as a tap.
  bool TrackTap();
  bool Confirmed() const;
  bool AnyFloorModifier(bool (Action::*test)() const) const;
  void SelectFloorAt(Vec2 screenPoint);
  void DragFloor(Vec2 screenPoint, float amount);
  void EndFloorDrag();
  static void EndFloorFlash();

  void SidePressed(bool left);
  static void TurnPage(bool left);

  bool _movedPointer = false;
  bool _tapped = false;
  bool _canTriggerDebugKeyPress = false;
  bool _draggedAFloor = false;
  int _screenWidth = 0;
  Vec2 _oldMousePosition{0};
};

/// The HUD's prompt to continue. A touch anywhere confirms, so the button has nothing left to do.
class QVDoSomethingButtonPressed final : public Component {
 public:
  void Tapped() {}
};

}  // namespace ondrevo
