/*
 * Builds a clip out of tracks, which are functions of time, and plays them together. The keyed
 * builders lengthen the clip to their last key and hand a sampling function to `Drive`, which also
 * collects the objects a cross-fade has to smooth.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace ondrevo {

Clip& Clip::Keyed(Object& object, Keys<Vec3> keys, Object& (Object::*set)(Vec3)) {
  // Needs at least one key, and must read it before the keys are moved into the track.
  _length = std::max(_length, keys.back().time);
  return Drive({&object}, [&object, keys = std::move(keys), set](float time) { (object.*set)(Sample(keys, time)); });
}

Clip& Clip::Move(Object& object, Keys<Vec3> localPositions) {
  return Keyed(object, std::move(localPositions), &Object::SetLocalPosition);
}

Clip& Clip::Turn(Object& object, Keys<Vec3> localEulers) {
  return Keyed(object, std::move(localEulers), &Object::SetLocalEuler);
}

Clip& Clip::Scale(Object& object, Keys<Vec3> localScales) {
  return Keyed(object, std::move(localScales), &Object::SetLocalScale);
}

Clip& Clip::Show(Object& object, Keys<bool> active) {
  _length = std::max(_length, active.back().time);
  return Drive({}, [&object, keys = std::move(active)](float time) {
    // The last key that has been reached wins. With on at 1 s and off at 3 s, a time of 2 gives
    // on, and so does 0, from the first key.
    bool on = keys.front().value;
    for (const Key<bool>& key : keys) {
      if (key.time <= time) on = key.value;
    }
    if (on != object.ActiveSelf()) object.SetActive(on);
  });
}

Clip& Clip::Value(Keys<float> values, std::function<void(float)> set) {
  _length = std::max(_length, values.back().time);
  return Drive({}, [keys = std::move(values), set = std::move(set)](float time) { set(Sample(keys, time)); });
}

Clip& Clip::Drive(const std::vector<Object*>& moved, Track track) {
  for (Object* object : moved) {
    // An object listed twice would be cross-faded twice per frame: at a share of 0.5 it would get
    // just a quarter of the way.
    if (std::ranges::find(_moved, object) == _moved.end()) _moved.push_back(object);
  }
  _tracks.push_back(std::move(track));
  return *this;
}

Clip& Clip::Add(Clip other, float start) {
  _length = std::max(_length, start + other._length);
  const std::vector<Object*> moved = std::move(other._moved);
  // With a start of 2 s, a time of 1.5 gives the part 0 and a time of 3 gives it 1. A looping part
  // goes on repeating, though it adds one round to the length.
  return Drive(moved, [part = std::move(other), start](float time) { part.Apply(std::max(time - start, 0.0F)); });
}

Clip& Clip::Loop() {
  _loops = true;
  return *this;
}

void Clip::Apply(float time) const {
  // With a length of 2 s, a time of 5 becomes 1, and exactly 2 becomes 0. An empty length is left
  // out because the remainder by 0 is not a number.
  if (_loops && _length > 0) time = std::fmod(time, _length);
  // Tracks run in the order they were added, so the later of two that set the same property
  // prevails.
  for (const Track& track : _tracks) track(time);
}

}  // namespace ondrevo
