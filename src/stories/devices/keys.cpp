/*
 * Handles the two keys from the tap to the moment they are put away, and blinks the yellow one. A
 * tap marks the key as held, dissolves the small key and flies a large copy up before the camera,
 * where it turns. DismissKey then sends the copy upwards, returns it to its old place and gives
 * the game back to the player.
 */
#include "stories/devices/keys.h"

#include <utility>

#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "scenery/dissolve.h"
#include "screens/messaging_manager.h"
#include "stories/story_actions.h"

namespace ondrevo {
namespace {

constexpr float kHeldDistance = 5;
constexpr float kFlightSeconds = 0.5F;
constexpr float kTurnSeconds = 10;

}  // namespace

void QVHighlightYellowKey::HighlightTheKey() {
  if (std::exchange(_shouldHighlight, true)) return;
  ChangeAfterDelay(true);
}

// Each change arms the next. With half a second per colour the key is white at 0.5 and yellow at
// 1. Once the flag is cleared, the pending change sets yellow and arms nothing more.
void QVHighlightYellowKey::ChangeAfterDelay(bool toWhite) {
  After(duration, [this, toWhite] {
    keyRenderer->material = toWhite && _shouldHighlight ? whiteMaterial : yellowMaterial;
    if (_shouldHighlight) ChangeAfterDelay(!toWhite);
  });
}

void KeyHandler::Tapped() {
  if (std::exchange(_hasBeenTapped, true)) return;
  PickedUp();
  CloseLookInsExcept("jim workshop");
  // The member pointer picks the progress flag that belongs to this key.
  Game().*_kind.isHeld = true;
  PlaySound(kAcceptSound);
  GetObject().Get<QVHideObjectWithEffect>()->HideObject(2);
  messagingManager->DisplayMessage(_kind.message, 0.5F, 2, Alignment::BottomCentre);
  HoldUp();
  SetState(State::IgnoreMe);
  // The waiting state comes after the flight, so the turn starts with the copy already in place.
  After(kFlightSeconds, [this] {
    tween::TurnLocal(*keyObject, kUp, 360, kTurnSeconds);
    SetState(_kind.waitsIn);
  });
}

void KeyHandler::HoldUp() {
  // Recorded before the copy is moved, because DismissKey puts it back from these.
  _keyHomeParent = keyObject->Parent();
  _keyHomeRotation = keyObject->Euler();
  _keyHomePosition = keyObject->Position();
  const Vec3 held = mainCamera->Position() + mainCamera->Forward() * kHeldDistance;
  keyObject->SetPosition(held - kUp * 2.0F).SetEuler({0, mainCameraHolderObject->Euler().y, 0}).SetActive(true);
  tween::Move(*keyObject, held, kFlightSeconds);
}

void KeyHandler::DismissKey() {
  SetState(State::IgnoreMe);
  tween::Cancel(*keyObject);
  tween::Move(*keyObject, keyObject->Position() + kUp * 5.0F, kFlightSeconds);
  PlaySound(kSwooshSound);
  After(kFlightSeconds, [this] {
    // The parent comes first, as changing it afterwards could disturb the restored position and
    // rotation.
    keyObject->SetParent(_keyHomeParent);
    keyObject->SetPosition(_keyHomePosition).SetEuler(_keyHomeRotation).SetActive(false);
    GetObject().SetActive(false);
    // Tapped sets the flag without saving, so the key is saved here.
    Game().SaveGameJSON();
    SetState(State::InGame);
  });
}

}  // namespace ondrevo
