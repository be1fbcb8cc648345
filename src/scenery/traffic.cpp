/*
 * Runs the street's vehicles as chains of delayed steps. The bus goes from parked to arriving,
 * leaving and parked again, and a try that is refused simply waits for the next. The taxi either
 * drives or waits, and each way leads back to waiting. Both set out only by day and while the game
 * is being played.
 */
#include "scenery/traffic.h"

#include "core/game.h"
#include "engine/animation/animator.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"

namespace ondrevo {
namespace {

bool IsOpenToTraffic() { return Game().isDayTime && Game().gameState == State::InGame; }

}  // namespace

void QVBusManager::Started() {
  busObject->SetLocalPosition(busStartPoint);
  Park();
}

void QVBusManager::Next(float delay, void (QVBusManager::*step)()) {
  // Each call takes a new key, and a waiting step runs only if its key is still the latest. If
  // step 7 waits and step 8 is scheduled, 7 wakes up and does nothing.
  After(delay, [this, step, key = ++_stepKey] {
    if (key == _stepKey) (this->*step)();
  });
}

void QVBusManager::StartTheBus() {
  if (!IsOpenToTraffic() || !StoryOf(StoryId::May).storyIsActive || _busIsOnABreak) {
    return Next(busFrequency, &QVBusManager::StartTheBus);
  }
  busObject->SetLocalPosition(busStartPoint);
  SetSmoke(true);
  tween::MoveLocal(*busObject, busStopPoint, busArriveDuration).With(Ease::OutSine);
  LetMayWatch();
  Next(busArriveDuration + busStopDuration, &QVBusManager::Leave);
}

void QVBusManager::Leave() {
  tween::MoveLocal(*busObject, busEndPoint, busLeaveDuration).With(Ease::InSine);
  Next(busLeaveDuration, &QVBusManager::Park);
}

void QVBusManager::Park() {
  SetSmoke(false);
  Next(busFrequency, &QVBusManager::StartTheBus);
}

void QVBusManager::ExitTheBusNow() {
  constexpr float kBreakSeconds = 60;
  _busIsOnABreak = true;
  tween::Cancel(*busObject);
  Leave();
  // This wait goes through `After`, since `Next` would replace the step that parks the bus.
  After(kBreakSeconds, [this] { _busIsOnABreak = false; });
}

void QVBusManager::LetMayWatch() {
  constexpr float kGlance = 40;
  constexpr float kGlanceSeconds = 2;
  const auto step = size_t(StepOf(StoryId::May));
  // A negative step becomes a huge number in the cast and is turned away as well.
  if (step >= kWaitingSteps || !busStopMayHeadObject[step] || !busStopMayAnimator[step]) return;
  busStopMayAnimator[step]->enabled = false;
  Object& head = *busStopMayHeadObject[step];
  tween::TurnLocal(head, kRight, -kGlance, kGlanceSeconds);
  tween::TurnLocal(head, kRight, 2 * kGlance, kGlanceSeconds).Delay(4);
  // The turns of -40, 80 and -40 degrees add up to 0, so the head ends as it began, 18 seconds
  // after the start.
  tween::TurnLocal(head, kRight, -kGlance, kGlanceSeconds).Delay(16).Then([this] {
    const auto stepNow = size_t(StepOf(StoryId::May));
    if (stepNow < kWaitingSteps && busStopMayAnimator[stepNow]) busStopMayAnimator[stepNow]->enabled = true;
  });
}

void QVBusManager::SetSmoke(bool on) {
  busSmoke1->SetActive(on);
  busSmoke2->SetActive(on);
}

void QVCarWheelManager::StartWheels() {
  constexpr float kRunSeconds = 5;
  for (Object* wheel : wheels) tween::TurnLocal(*wheel, kForward, wheelSpeed, kRunSeconds);
}

void QVCarWheelManager::StopWheels() {
  for (const Object* wheel : wheels) tween::Cancel(*wheel);
}

void QVTaxiManager::Started() {
  // Models, smoke and wheel managers share one index, so the other two lists must be at least as
  // long as `carModels`.
  for (size_t i = 0; i < carModels.size(); ++i) ShowCar(i, false);
  taxiObject->SetLocalPosition(taxiStartPoint);
  TryAfterDelay();
}

void QVTaxiManager::TryAfterDelay() {
  // Only one wait is ever pending, because `Drive` asks for the next try when its run is over.
  // That keeps a second car from taking over `_carIndex` on the way.
  After(taxiFrequency, [this] { IsOpenToTraffic() && !random::Coin() ? Drive() : TryAfterDelay(); });
}

void QVTaxiManager::Drive() {
  taxiObject->SetLocalPosition(taxiStartPoint);
  _carIndex = size_t(random::Int(0, int(carModels.size())));
  ShowCar(_carIndex, true);
  tween::MoveLocal(*taxiObject, taxiEndPoint, taxiSpeed);
  carWheelManagers[_carIndex]->StartWheels();
  // `taxiSpeed` is a duration, so a larger value makes a slower car; this wait matches the move
  // above.
  After(taxiSpeed, [this] {
    carWheelManagers[_carIndex]->StopWheels();
    ShowCar(_carIndex, false);
    TryAfterDelay();
  });
}

void QVTaxiManager::ShowCar(size_t index, bool show) {
  carModels[index]->SetActive(show);
  taxiSmoke[index]->SetActive(show);
}

void QVSmokeParticlesToggle::Started() { GetObject().SetActive(Game().smokeParticlesOn && random::Coin()); }

}  // namespace ondrevo
