#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/time/tween.h"

namespace ondrevo {

/// A value at a moment of a clip, and the ease of the way there from the key before.
template <class T>
struct Key {
  float time = 0;
  T value{};
  Ease ease = Ease::InOutSine;
};

/// In order of time. The first value holds before them and the last one after.
template <class T>
using Keys = std::vector<Key<T>>;

/// What `keys`, of which there must be one or more, give at `time`.
template <class T>
T Sample(const Keys<T>& keys, float time) {
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  if (next == 0) return keys.front().value;
  const Key<T>& from = keys[next - 1];
  if (next == keys.size()) return from.value;
  const Key<T>& to = keys[next];
  return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
}

/// The motion of any set of objects over time: a door, a fan or a whole acted scene. The objects must outlive it.
class Clip {
 public:
  /// Puts things where they are at a time of the clip.
  using Track = std::function<void(float)>;

  /// A clip lasts until its last key, and at least `length` seconds.
  explicit Clip(float length = 0) : _length(length) {}

  Clip& Move(Object& object, Keys<Vec3> localPositions);
  /// The angles are taken as written, so 0 to 720 is two turns.
  Clip& Turn(Object& object, Keys<Vec3> localEulers);
  Clip& Scale(Object& object, Keys<Vec3> localScales);
  /// Switches the object on and off.
  Clip& Show(Object& object, Keys<bool> active);
  Clip& Value(Keys<float> values, std::function<void(float)> set);
  /// A track that works out its own poses. `moved` are the objects that a cross-fade should smooth.
  Clip& Drive(const std::vector<Object*>& moved, Track track);
  /// Plays `other` as part of this clip, from `start` on. Until then it shows its first moment.
  Clip& Add(Clip other, float start = 0);
  Clip& Loop();

  float Length() const { return _length; }
  const std::vector<Object*>& Moved() const { return _moved; }
  bool Loops() const { return _loops; }
  void Apply(float time) const;

 private:
  Clip& Keyed(Object& object, Keys<Vec3> keys, Object& (Object::*set)(Vec3));

  float _length;
  bool _loops = false;
  std::vector<Track> _tracks;
  std::vector<Object*> _moved;
};

}  // namespace ondrevo
