/*
 * Makes the air conditioner and the drain pipe shake and pour, and moves the story on when the
 * floors stand right. The air conditioner drips on every tap, but it wets the plant and advances
 * the story only at the Drip step with the bedroom aligned. The pipe answers a single tap, in the
 * rain and with its own alignment. Timers stop the water again.
 */
#include "stories/afternoon/tom_jess_water.h"

#include <cmath>
#include <limits>
#include <utility>

#include "controls/block_manager.h"
#include "engine/render/particles.h"
#include "engine/scene/collider.h"
#include "engine/time/tween.h"
#include "stories/afternoon/tom_jess_story.h"

namespace ondrevo {
namespace {

constexpr float kSplashOnPlantSeconds = 10;
constexpr float kSplashOnSillSeconds = 2;
constexpr float kDripSeconds = 2;
constexpr float kPourSeconds = 6;

/// Steps that follow a scene of water are entered without a save: the cut scene that they start is never restored.
void AdvanceWithoutSaving() {
  // The flag goes up before the step changes, and the bracket lasts until the function returns, so
  // the whole advance falls inside it.
  Stories().anAnimationIsPlaying = true;
  const UpdateBracket bracket;
  Advance(StoryId::TomJess);
}

}  // namespace

void QVLeakyAirconTapped::Started() {
  // The shake moves to one side of its starting point, so the unit first steps back by the full
  // offset.
  leakyAirconObject->SetLocalPosition(leakyAirconObject->LocalPosition() - Vec3(shakeOffset, 0, 0));
  leakyAirconCollider->enabled = shouldShake;
  Shake();
  for (const Water* water : {&splashDennis, &splashJack, &splashJess, &waterAircon}) water->Stop();
}

void QVLeakyAirconTapped::StartShaking() {
  shouldShake = true;
  leakyAirconCollider->enabled = true;
  Shake();
}

void QVLeakyAirconTapped::Shake() {
  if (shouldShake) {
    ShakeNow();
  } else {
    tween::Cancel(*leakyAirconObject);
  }
}

void QVLeakyAirconTapped::ShakeNow() {
  Object& unit = *leakyAirconObject;
  // The resting x is read once, before the motion. With an offset of 0.01 the unit is at x when t
  // is -1, at x + 0.01 when t is 0 and at x again when t is 1, so the repeats join without a jump.
  const float x = unit.LocalPosition().x;
  // Out and back in one motion that repeats for as long as the unit leaks, so that its shaking allocates nothing.
  tween::Value(unit, -1, 1, shakeDuration, [&unit, x, offset = shakeOffset](float t) {
    Vec3 at = unit.LocalPosition();
    at.x = x + offset * (1 - std::abs(t));
    unit.SetLocalPosition(at);
  }).Repeat(std::numeric_limits<int>::max());
}

bool QVLeakyAirconTapped::IsBedroomAligned() { return IsBedroomAlignedForDrip(); }

void QVLeakyAirconTapped::TurnOffThisParticleObjectAfterDelay(const Water& water, float delay) {
  // Keeps a reference until the timer fires, so the water must be a member or something else that
  // lives as long.
  After(delay, [&water] { water.Stop(); });
}

void QVLeakyAirconTapped::Tapped() {
  PlaySound(kClickSound);
  float fall = longFall;
  if (IsBedroomAligned() && StepOf(StoryId::TomJess) == TomJessStep::Drip) {
    SetState(State::IgnoreMe);
    splashJess.Play();
    TurnOffThisParticleObjectAfterDelay(splashJess, kSplashOnPlantSeconds);
    // A further tap that still finds the step at Drip replays the splash but cannot advance the
    // story a second time.
    if (!std::exchange(_hasDrippedOnPlant, true)) AdvanceWithoutSaving();
  } else {
    const auto states = Blocks().ReturnFloorStates();
    const std::pair sills{states[1], states[2]};
    const Water* sill = nullptr;
    // The pairs are the two states below the roof: {3, 3} wets Dennis's sill and {3, 0} Jack's. A
    // pair such as {1, 2} matches neither, so the drops take the long fall with no splash.
    if (sills == std::pair{0, 0} || sills == std::pair{3, 3}) sill = &splashDennis;
    if (sills == std::pair{0, 1} || sills == std::pair{3, 0}) sill = &splashJack;
    if (sill) {
      sill->Play();
      TurnOffThisParticleObjectAfterDelay(*sill, kSplashOnSillSeconds);
      fall = shortFall;
    }
  }
  waterAircon.Play();
  // Set on every tap, because the systems still hold the lifetime from the tap before.
  for (ParticleSystem* drops : waterAircon.systems) drops->startLifetime = fall;
  TurnOffThisParticleObjectAfterDelay(waterAircon, kDripSeconds);
}

bool QVDrainPipesController::IsBedroomAligned() { return IsBedroomAlignedForPipe(); }

void QVDrainPipesController::CheckIfDrainPipesAreAligned() {
  if (Game().rainOn && IsBedroomAligned()) {
    // Turning floors may call this again while the pipe is already shaking. The flag keeps a
    // second shake from starting on top of the first.
    if (!std::exchange(_pipeShouldShake, true)) ShakePipeNow();
  } else {
    _pipeShouldShake = false;
    tween::Cancel(*drainpipeHolder);
  }
}

void QVDrainPipesController::ShakePipeNow() {
  if (!_pipeShouldShake) return;
  constexpr float kHalf = 0.25F;
  tween::RotateLocal(*drainpipeHolder, {-1, 0, 0}, kHalf);
  // One shake takes half a second, a quarter out and a quarter back. ShakeOver then starts the
  // next, until the flag is cleared.
  tween::RotateLocal(*drainpipeHolder, {0, 0, 0}, kHalf).Delay(kHalf).Then([this] { ShakeOver(); });
}

void QVDrainPipesController::ShakeOver() {
  if (!_pipeShouldShake) return;
  tween::Cancel(*drainpipeHolder);
  ShakePipeNow();
}

void QVDrainPipesController::Tapped() {
  // The latch below is set only once all of this holds, so a tap that comes too early does not use
  // up the single pour.
  if (_hasTappedDrainpipe || !Game().rainOn || !IsBedroomAligned()) return;
  _hasTappedDrainpipe = true;
  SetState(State::IgnoreMe);
  // The shake has to end before the tilt, since both turn the same object and ShakeOver would
  // cancel the tilt.
  _pipeShouldShake = false;
  tween::Cancel(*drainpipeHolder);
  tween::RotateLocal(*drainpipeHolder, {-10, 0, 0}, 1).With(Ease::InSine);
  waterPipe.PlayFor(*this, kPourSeconds);
  // The story is not held back for the pour, which runs on for its six seconds.
  ProgressStoryAfterDelay(0);
}

void QVDrainPipesController::ProgressStoryAfterDelay(float delay) {
  After(delay, [] { AdvanceWithoutSaving(); });
}

}  // namespace ondrevo
