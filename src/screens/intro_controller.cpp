/*
 * Plays the opening as a timetable: ShowIntro queues every step at once, with delays counted from
 * that one call, and returns straight away. The steps do not wait for each other, so changing one
 * length means checking the start times after it. The last entry hands over to the stories.
 */
#include "screens/intro_controller.h"

#include "core/game.h"
#include "engine/render/renderer.h"
#include "engine/time/tween.h"
#include "screens/messaging_manager.h"

namespace ondrevo {

void QVIntroController::Started() {
  pastHighlightObject->SetActive(false);
  presentHighlightObject->SetActive(false);
}

void QVIntroController::ShowIntro() {
  SetState(State::IgnoreMe);
  QVMessagingManager& banner = *messagingManager;
  // A message lasts two fades plus its hold. This one would run from 1 to 8 seconds but is
  // replaced at 6, and the title then runs from 6 to 14, when the next begins.
  banner.DisplayMessageAfterDelay("一个有趣的游戏", 1, 5, Alignment::Centre, 1);
  banner.DisplayMessageAfterDelay(kTitleText, 1, 6, Alignment::Centre, 6);

  After(11, [this] { Game().VignetteFadeOut(vignetteFadeDuration); });
  MoveCameraAfterDelay(16, 0, 15, 11);
  banner.DisplayMessageAfterDelay("一栋楼，两段时光", 1, 5, Alignment::Centre, 14);

  // The moves must not overlap, as they drive the same rig: 11 to 26, 27 to 35 and 41 to 49
  // seconds.
  MoveCameraAfterDelay(16, 90, 8, 27);
  PulseAfterDelay(*pastHighlightObject, 34.5F);
  banner.DisplayMessageAfterDelay("过去", 1, 3, Alignment::BottomLeft, 35);
  PulseAfterDelay(*presentHighlightObject, 37.5F);
  banner.DisplayMessageAfterDelay("现在", 1, 3, Alignment::BottomRight, 38);

  MoveCameraAfterDelay(16.5F, 170, 8, 41);
  After(50, [] { Stories().StartStoriesFromMenu(); });
}

void QVIntroController::MoveCameraAfterDelay(float height, float yaw, float seconds, float delay) {
  After(delay, [=, this] {
    tween::Move(*mainCameraObject, {0, height, 0}, seconds).With(Ease::OutSine);
    tween::RotateLocal(*mainCameraObject, {0, yaw, 0}, seconds).With(Ease::OutSine);
  });
}

// Half a second up and half a second down, so the peak for a delay of 34.5 falls at 35, together
// with its caption.
void QVIntroController::PulseAfterDelay(Object& highlight, float delay) {
  constexpr float kBrightest = 0.05F;
  After(delay, [&highlight] {
    const auto setAlpha = [renderer = highlight.Get<Renderer>()](float alpha) {
      renderer->material.SetColor("_Color", {1, 1, 1, alpha});
    };
    // Made transparent before it is activated, so that no old alpha flashes up.
    setAlpha(0);
    highlight.SetActive(true);
    tween::Value(highlight, 0, kBrightest, 0.5F, setAlpha);
    tween::Value(highlight, kBrightest, 0, 0.5F, setAlpha).Delay(0.5F);
  });
  After(delay + 2, [&highlight] { highlight.SetActive(false); });
}

}  // namespace ondrevo
