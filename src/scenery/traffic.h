#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace ondrevo {

class Animator;

/// Brings the bus to the stop by day while May's story runs, and makes her watch it come and go.
class QVBusManager final : public Component {
 public:
  /// May waits at the stop for this many steps of her story.
  static constexpr size_t kWaitingSteps = 5;

  Link<Object> busObject;
  /// All in seconds; the frequency is the time between tries.
  float busFrequency = 0;
  float busArriveDuration = 0;
  float busStopDuration = 0;
  float busLeaveDuration = 0;
  /// Local positions.
  Vec3 busStartPoint{0};
  Vec3 busStopPoint{0};
  Vec3 busEndPoint{0};
  Link<Object> busSmoke1;
  Link<Object> busSmoke2;
  /// By step; a step without her stays empty. Her head turns about its local x axis.
  std::array<Object*, kWaitingSteps> busStopMayHeadObject{};
  std::array<Animator*, kWaitingSteps> busStopMayAnimator{};

  /// Sends the bus away, and keeps it away for a minute.
  void ExitTheBusNow();

 private:
  void Started() override;
  /// The bus does one thing at a time: this replaces whatever it was waiting to do.
  void Next(float delay, void (QVBusManager::*step)());
  void StartTheBus();
  void Leave();
  void Park();
  void LetMayWatch();
  void SetSmoke(bool on);

  bool _busIsOnABreak = false;
  int _stepKey = 0;
};

/// Turns the wheels of one car about the z axis.
class QVCarWheelManager final : public Component {
 public:
  std::vector<Object*> wheels;
  /// Degrees in one run.
  float wheelSpeed = 0;

  void StartWheels();
  void StopWheels();
};

/// Now and then, by day, drives one of several cars down the street.
class QVTaxiManager final : public Component {
 public:
  /// Carries all the cars.
  Link<Object> taxiObject;
  std::vector<Object*> carModels;
  std::vector<QVCarWheelManager*> carWheelManagers;
  /// Seconds between tries, and for one run.
  float taxiFrequency = 0;
  float taxiSpeed = 0;
  /// Local positions.
  Vec3 taxiStartPoint{0};
  Vec3 taxiEndPoint{0};
  std::vector<Object*> taxiSmoke;

 private:
  void Started() override;
  void TryAfterDelay();
  void Drive();
  void ShowCar(size_t index, bool show);

  size_t _carIndex = 0;
};

/// Decides by the toss of a coin, once, whether this chimney smokes.
class QVSmokeParticlesToggle final : public Component {
 private:
  void Started() override;
};

}  // namespace ondrevo
