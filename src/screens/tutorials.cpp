/*
 * Runs two staged lessons, one on tapping a door and one on collecting a key. Each sets IgnoreMe
 * first, aims the camera by the floor's state, and times its prompt and its blinking object for
 * the same moment, when the tutorial's own state takes over.
 */
#include "screens/tutorials.h"

#include "controls/block_manager.h"
#include "controls/look_inside_controller.h"
#include "core/game.h"
#include "screens/hud_control.h"
#include "screens/messaging_manager.h"

namespace ondrevo {
namespace {

/// Jim and Leroy live on this floor, which starts at this height.
constexpr int kFloor = 4;
constexpr float kHeight = 3;

// Mobile is tested first, so the touch wording wins there even with a pad selected.
std::string_view ForDevice(std::string_view touch, std::string_view pad, std::string_view mouse) {
  if (Game().isMobile) return touch;
  return IsPadSelected() ? pad : mouse;
}

}  // namespace

void QVOpenDoorTutorial::ShowTutorial() {
  constexpr float kLeadIn = 2;
  SetState(State::IgnoreMe);
  const int floorState = Blocks().FloorState(kFloor);
  if (floorState == 1 || floorState == 2) Game().MoveTheCamera(kHeight, floorState == 1 ? 130 : -130, true, kLeadIn);

  if (IsPadSelected()) Stories().hudControl->TogglePadTutorialA(true);
  messagingManager->DisplayPromptAfterDelay(
      ForDevice("点击可使角色产生交互.", "PRESS A to interact with objects.", "CLICK to interact with objects."),
      kLeadIn);
  After(kLeadIn, [this] {
    highlightLeroyDoor->HighlightTheDoor();
    SetState(State::DoorTutorial);
  });
}

void QVShowKeyTutorial::ShowTutorial() {
  constexpr float kTurnSeconds = 4;
  constexpr float kLeadIn = 5;
  SetState(State::IgnoreMe);
  // Read before the rotation, because the angle below depends on where the floor stood: 0 gives
  // -65, 1 gives 25, and a higher state leaves the camera alone.
  const int formerState = Blocks().FloorState(kFloor);
  Blocks().RotateFloorTrailer(*Blocks().floors[kFloor], QVBlockManager::kClockwise, 0);
  if (formerState <= 1) Game().MoveTheCamera(kHeight, formerState == 0 ? -65 : 25, true, kTurnSeconds);

  // The workshop opens one second before the prompt and the blinking key, which wait for 5.
  After(kTurnSeconds, [this] { jimWorkShopLookInsideController->Tapped(false); });
  messagingManager->DisplayPromptAfterDelay(
      ForDevice("Find the YELLOW key. TAP to collect it.", "Find the YELLOW key. 'A' to collect it.",
                "Find the YELLOW key. CLICK to collect it."),
      kLeadIn);
  After(kLeadIn, [this] {
    highlightYellowKey->HighlightTheKey();
    SetState(State::KeyTutorial);
  });
}

}  // namespace ondrevo
