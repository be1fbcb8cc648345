/*
 * Changes a property of an object, or a plain value, over time. A motion function builds an
 * opening, which reads the start value when the motion first acts and returns a step that writes
 * the value for a given fraction. The tween then goes to the scheduler, and the returned reference
 * lets the caller set ease, delay, repeats and completion. Run turns clock time into the eased
 * fraction and finishes with a step of 1.
 */
#include "engine/time/tween.h"

#include <cmath>
#include <numbers>

#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace ondrevo {

float Eased(Ease ease, float t) {
  constexpr float kHalfTurn = std::numbers::pi_v<float>;
  // Makes the end exactly 1, whatever the trigonometric curves would round to, and keeps InCirc
  // from taking the root of a negative number.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfTurn / 2);
    case Ease::OutSine:
      return std::sin(t * kHalfTurn / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kHalfTurn)) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // Two parabolas that meet at 0.5: 0.25 gives 0.125, and 0.75 gives 1 - 2 * 0.0625 = 0.875.
      return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
  }
  return t;
}

Tween::Tween(Object& owner, float seconds, Opening opening)
    : _owner(&owner),
      _start(clock::Now()),
      _startFrame(clock::FrameCount()),
      _seconds(seconds),
      _opening(std::move(opening)) {}

Tween& Tween::With(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  // Moves the start into the future, so Run sees a negative elapsed time until the delay is over.
  // Several calls add up.
  _start += seconds;
  return *this;
}

Tween& Tween::Repeat(int times) {
  _times = times;
  return *this;
}

Tween& Tween::Then(std::function<void()> completion) {
  _completion = std::move(completion);
  return *this;
}

void Tween::Run() {
  // A tween whose owner is gone ends here, before a step that holds a plain reference to the
  // object could be called.
  _over |= !_owner;
  const double elapsed = clock::Now() - _start;
  if (_over || _startFrame == clock::FrameCount() || elapsed < -Scheduler::kSlack) return;
  // Opened once and late, so the start value includes changes made to the object during the delay.
  // Repeats reuse this step and its start value.
  if (!_step) _step = _opening();
  // With 2 seconds and 3 runs, an elapsed time of 5 leaves a remainder of 1, a fraction of 0.5. A
  // duration of 0 fails this test, so nothing is divided by it. The slack lets a tween begin
  // slightly early, hence the floor at 0.
  if (elapsed + Scheduler::kSlack < double(_seconds) * _times) {
    _step(Eased(_ease, float(std::fmod(std::max(elapsed, 0.0), _seconds) / _seconds)));
    return;
  }
  // Set before the callbacks, so that they run with the tween already over.
  _over = true;
  _step(1);
  if (_completion) _completion();
}

namespace tween {
namespace {

using Getter = Vec3 (Object::*)() const;
using Setter = Object& (Object::*)(Vec3);

Tween& Start(Object& owner, float seconds, Tween::Opening opening) {
  return Scheduler::Get().Start(std::make_unique<Tween>(owner, seconds, std::move(opening)));
}

Tween& Vector(Object& object, Getter get, Setter set, Vec3 to, float seconds) {
  return Start(object, seconds, [&object, get, set, to] {
    return [&object, set, to, from = (object.*get)()](float t) { (object.*set)(glm::mix(from, to, t)); };
  });
}

Tween& OneAxis(Object& object, Getter get, Setter set, int axis, float to, float seconds) {
  return Start(object, seconds, [&object, get, set, axis, to] {
    return [&object, get, set, axis, to, from = (object.*get)()[axis]](float t) {
      // Reading the vector afresh and replacing one component lets tweens on different axes of one
      // object run side by side.
      Vec3 value = (object.*get)();
      value[axis] = glm::mix(from, to, t);
      (object.*set)(value);
    };
  });
}

Tween& Angles(Object& object, Getter get, Setter set, Vec3 to, float seconds) {
  return Start(object, seconds, [&object, get, set, to] {
    const Vec3 from = (object.*get)();
    const Vec3 turn{AngleBetween(from.x, to.x), AngleBetween(from.y, to.y), AngleBetween(from.z, to.z)};
    // Counting back from the target makes the last step land on `to` itself. From 350 to 10 with a
    // turn of 20, the angle runs from -10 to 10.
    return [&object, set, to, turn](float t) { (object.*set)(to - turn * (1 - t)); };
  });
}

/// Turns are applied as they accrue, so that several on one object add up.
Tween& Accrue(Object& object, float degrees, float seconds, std::function<void(float)> turnBy) {
  return Start(object, seconds, [degrees, turnBy = std::move(turnBy)] {
    return [degrees, turnBy, done = 0.0F](float t) mutable {
      // The differences add up to `degrees`: for 90 degrees, fractions of 0.4 and then 1 turn by
      // 36 and 54.
      turnBy(degrees * (t - done));
      done = t;
    };
  });
}

}  // namespace

Tween& Value(Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Start(owner, seconds,
               [from, to, set = std::move(set)] { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

Tween& Tint(Object& owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return Value(owner, 0, 1, seconds, [from, to, set = std::move(set)](float t) { set(glm::mix(from, to, t)); });
}

Tween& Move(Object& object, Vec3 to, float seconds) {
  return Vector(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween& MoveY(Object& object, float to, float seconds) {
  return OneAxis(object, &Object::Position, &Object::SetPosition, 1, to, seconds);
}

Tween& MoveLocal(Object& object, Vec3 to, float seconds) {
  return Vector(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween& MoveLocalX(Object& object, float to, float seconds) {
  return OneAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, 0, to, seconds);
}

Tween& MoveLocalY(Object& object, float to, float seconds) {
  return OneAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, 1, to, seconds);
}

Tween& MoveLocalZ(Object& object, float to, float seconds) {
  return OneAxis(object, &Object::LocalPosition, &Object::SetLocalPosition, 2, to, seconds);
}

Tween& Rotate(Object& object, Vec3 to, float seconds) {
  return Angles(object, &Object::Euler, &Object::SetEuler, to, seconds);
}

Tween& RotateLocal(Object& object, Vec3 to, float seconds) {
  return Angles(object, &Object::LocalEuler, &Object::SetLocalEuler, to, seconds);
}

Tween& TurnLocal(Object& object, Vec3 axis, float degrees, float seconds) {
  // Multiplying on the right turns about the object's own axis; Turn multiplies on the left for a
  // world axis.
  return Accrue(object, degrees, seconds,
                [&object, axis](float by) { object.SetLocalRotation(object.LocalRotation() * AboutAxis(axis, by)); });
}

Tween& Turn(Object& object, Vec3 axis, float degrees, float seconds) {
  return Accrue(object, degrees, seconds,
                [&object, axis](float by) { object.SetRotation(AboutAxis(axis, by) * object.Rotation()); });
}

Tween& Scale(Object& object, Vec3 to, float seconds) {
  return Vector(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween& ScaleY(Object& object, float to, float seconds) {
  return OneAxis(object, &Object::LocalScale, &Object::SetLocalScale, 1, to, seconds);
}

Tween& ScaleZ(Object& object, float to, float seconds) {
  return OneAxis(object, &Object::LocalScale, &Object::SetLocalScale, 2, to, seconds);
}

void Cancel(const Object& object) { Scheduler::Get().CancelTweens(object); }

bool IsRunning(const Object& object) { return Scheduler::Get().HasTweens(object); }

}  // namespace tween
}  // namespace ondrevo
