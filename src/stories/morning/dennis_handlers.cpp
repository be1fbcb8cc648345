/*
 * Plays the scene at Dennis's window on timers that run beside one long animation, and sends him
 * onward from indoors when the step allows it.
 */
#include "stories/morning/dennis_handlers.h"

#include "engine/animation/animator.h"
#include "engine/render/breakable_glass.h"
#include "engine/time/tween.h"
#include "scenery/dissolve.h"
#include "stories/morning/leroy_dennis_story.h"

namespace ondrevo {
namespace {

constexpr float kSceneLength = 25;
constexpr float kSmashAt = 17.5F;
constexpr float kFatherGoesAt = 22;
// Starting at 22 seconds, a fade of 3 ends at 25, together with the scene.
constexpr float kFatherFadeSeconds = 3;

}  // namespace

void QVDennisWindowTapped::PlayScene() {
  // Skipping leaves out the animation, the smash and the father's exit, but the photograph below
  // is still revealed.
  if (!Stories().debugSkipAnimations) {
    dennisStartAnimation->enabled = true;
    dennisStartAnimation->Play("Scene", 0);
    After(kSmashAt, [this] { Smash(); });
    After(kFatherGoesAt, [this] { dennisFatherObject->Get<QVHideObjectWithEffect>()->HideObject(kFatherFadeSeconds); });
  }
  After(0, [] {
    PauseBeforePhoto(kSceneLength);
    RevealSecondHalf("2-0-0", StoryId::Dennis, QuestionMark::No);
  });
}

void QVDennisWindowTapped::Smash() {
  PlaySound("Glass Break");
  breakableWindowObject->SetActive(true);
  doorGlassObject->SetActive(false);
  auto& glass = *breakableWindowObject->Get<BreakableGlass>();
  glass.Break();
  After(glass.maxShardLife, [this] { breakableWindowObject->SetActive(false); });

  Object& door = *doorObject;
  // Rewrites z alone and reads the other angles afresh on each call.
  const auto set = [&door](float angle) {
    Vec3 angles = door.LocalEuler();
    angles.z = angle;
    door.SetLocalEuler(angles);
  };
  tween::Value(door, 0, -60, 1, set).With(Ease::InOutSine);
  // The delay equals the length of the first swing, so the door goes on from -60 without a jump.
  tween::Value(door, -60, QVStory2OnStart::kDoorOpenAngle, 1, set).Delay(1).With(Ease::InOutSine);
}

void QVDennisInsidePastTapped::Tapped(bool tappedFromArrow) {
  if (Step() == DennisStep::Inside) return ArrowHandler::Tapped(tappedFromArrow);
  React();
}

}  // namespace ondrevo
