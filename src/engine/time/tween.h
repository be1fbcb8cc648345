#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/object.h"

namespace ondrevo {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCirc };

/// The eased fraction for a fraction of the time, both from 0 to 1.
float Eased(Ease ease, float t);

/// A motion under way. It belongs to an object, runs whether or not that is active, and dies with it. It first acts on
/// the frame after the one that started it, also when it takes no time. Use the reference only to finish describing it.
class Tween {
 public:
  /// Takes the eased fraction.
  using Step = std::function<void(float)>;
  /// Called when the delay is over: reads where things stand and returns the step.
  using Opening = std::function<Step()>;

  Tween(Object& owner, float seconds, Opening opening);

  Tween& With(Ease ease);
  Tween& Delay(float seconds);
  /// Runs the whole motion this many times, each from its start.
  Tween& Repeat(int times);
  /// Runs after the last step, unless the tween is cancelled.
  Tween& Then(std::function<void()> completion);

 private:
  friend class Scheduler;

  void Run();

  Ref<Object> _owner;
  double _start;
  std::int64_t _startFrame;
  float _seconds;
  int _times = 1;
  Ease _ease = Ease::Linear;
  Opening _opening;
  Step _step;
  std::function<void()> _completion;
  bool _over = false;
};

/// The motions. Each starts from where its object stands when its delay ends, and is linear unless given an ease.
namespace tween {

Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween& Tint(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> set);

Tween& Move(Object& object, Vec3 to, float seconds);
Tween& MoveY(Object& object, float to, float seconds);
Tween& MoveLocal(Object& object, Vec3 to, float seconds);
Tween& MoveLocalX(Object& object, float to, float seconds);
Tween& MoveLocalY(Object& object, float to, float seconds);
Tween& MoveLocalZ(Object& object, float to, float seconds);

/// To Euler angles, each by the shorter way.
Tween& Rotate(Object& object, Vec3 to, float seconds);
Tween& RotateLocal(Object& object, Vec3 to, float seconds);
/// By exactly `degrees` about an axis of the object's own.
Tween& TurnLocal(Object& object, Vec3 axis, float degrees, float seconds);
/// By exactly `degrees` about an axis of the world.
Tween& Turn(Object& object, Vec3 axis, float degrees, float seconds);

Tween& Scale(Object& object, Vec3 to, float seconds);
Tween& ScaleY(Object& object, float to, float seconds);
Tween& ScaleZ(Object& object, float to, float seconds);

/// Ends the object's tweens where they are, without their completions.
void Cancel(const Object& object);
bool IsRunning(const Object& object);

}  // namespace tween
}  // namespace ondrevo
