/*
 * Plays the ending on timers that all start in `GameFinished`: the scene is set behind the black,
 * the camera travels in two stages, the black returns, and the end message and card appear on it.
 * Input is ignored until the last timer hands over to the puzzle-complete state.
 * `FinishStoryComplete` then clears the card and asks for the credits.
 */
#include "screens/game_finished.h"

#include "controls/block_manager.h"
#include "core/game.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"
#include "screens/messaging_manager.h"

namespace ondrevo {

void QVGameFinished::GameFinished() {
  SetState(State::IgnoreMe);
  // First of all, so that quitting during the ending still unlocks the title's credits.
  Game().haveFinishedTheGame = true;
  Preferences::Get().SetInt("haveFinishedTheGame", 1);
  Preferences::Get().Save();
  Game().SaveSwitchSettingsJSON();

  SetTheScene();
  Game().VignetteFadeOut(vignetteFadeDuration);
  After(0, [this] { AnimateCamera(); });

  // With the default lengths the path ends at 20 s, the screen is black at 21 s, and the wait for
  // the player begins at 29 s.
  const float pathOver = 2 * mainCameraMoveDuration;
  const float black = pathOver + vignetteFadeDuration;
  After(pathOver, [this] { Game().VignetteFadeIn(vignetteFadeDuration); });
  After(black, [this] {
    // Waits for full black, so that nobody is seen to vanish.
    for (Object* guest : {carrieObject, dennisObject, jimObject}) guest->SetActive(false);
  });
  messagingManager->DisplayMessageAfterDelay("The End", 1, 5, Alignment::Centre, black);
  if (endCard) After(black, [this] { ShowEndCard(); });
  After(black + 8, [] {
    Stories().ShowPuzzleCompleteWaitIconFor(0);
    Game().puzzleJustCompleteId = kEndingPuzzleId;
    Game().gameState = State::IgnoreMePuzzleComplete;
  });
}

void QVGameFinished::SetTheScene() const {
  constexpr int kVerasFloor = 1;
  Blocks().floors[kVerasFloor]->SetLocalEuler({0, 180, 0});
  // The parent comes first, because the start pose below is local to the new holder.
  mainCamera->SetParent(newMainCameraHolder);
  mainCamera->SetLocalPosition(cameraStartPosition).SetLocalEuler(cameraStartRotation);
  mainCamera->Get<Camera>()->fieldOfView = 60;
  // Her dining room is small: a wall nearer than the fade's usual place would show through the black.
  constexpr float kNearFade = 0.35F;
  Game().vignetteCameraBlocker->SetLocalPosition({0, 0, kNearFade});

  for (Object* object : {jimObject, leroyObject, johnObject, carrieObject, dennisObject, mayObject, tomJessObject,
                         veraObject, tableDressingFull, photoAlbumObject}) {
    object->SetActive(true);
  }
  tableDressingEmpty->SetActive(false);
  for (Object* drape : drapes) drape->SetActive(false);
  Game().ToggleSnow(false);
}

void QVGameFinished::AnimateCamera() const {
  // The second turn begins this long before the second move, so that the camera never comes to rest between them.
  constexpr float kLead = 2;
  const float stage = mainCameraMoveDuration;
  Object& camera = *mainCamera;
  tween::MoveLocal(camera, cameraEndPosition, stage).With(Ease::InOutSine);
  tween::RotateLocal(camera, cameraEndRotation, stage - kLead).With(Ease::InOutSine);
  tween::MoveLocal(camera, cameraFinalPosition, stage).With(Ease::InOutSine).Delay(stage);
  // With a stage of 10, the first turn runs from 0 to 8 s, the second from 8 to 20 s, and the
  // second move from 10 to 20 s. A stage under 2 would make this delay negative.
  tween::RotateLocal(camera, cameraFinalRotation, stage + kLead).With(Ease::InOutSine).Delay(stage - kLead);
}

void QVGameFinished::ShowEndCard() const {
  constexpr float kFade = 1;
  endCard->SetActive(true);
  for (const auto& child : endCard->Children()) {
    Widget* widget = child->Get<Widget>();
    if (!widget) continue;
    // The full colour must be read before the alpha is cleared, since it is the fade's target.
    // Children without a widget are skipped and appear at once.
    const Color full = widget->color;
    widget->color.a = 0;
    tween::Tint(*endCard, widget->color, full, kFade, [widget](Color color) { widget->color = color; });
  }
}

void QVGameFinished::FinishStoryComplete() const {
  UpdateHUD();
  if (endCard) endCard->SetActive(false);
  Game().ShowTheCredits(false, false);
}

}  // namespace ondrevo
