/*
 * Turns a scene part, written as cues, into tracks of pose, place, yaw and visibility that can be
 * asked for any moment. Cues are kept sorted by start, and the constructor of `Performance` relies
 * on that as it lets a later cue cut short what an earlier one has under way. A cue with both a
 * motion and a spot is a walk and touches several tracks at once; the others feed only what they
 * carry. The queries change nothing, so times may be asked in any order.
 */
#include "world/people/acting.h"

#include <algorithm>
#include <cmath>

namespace ondrevo {
namespace {

/// Seconds to fall into step and out of it, and to turn onto the way.
constexpr float kSetOff = 0.35F;

/// Holds the last value until `start`, then goes to `value`. A change that is still under way is cut short.
template <class T>
void Change(Keys<T>& keys, float start, float end, T value, Ease ease) {
  const T from = Sample(keys, start);
  // As cues come sorted by start, only the last key can lie after `start`. A move from 5 to 8 that
  // is cut at 7 ends at 7, with the value it had reached.
  if (keys.back().time > start) keys.back() = {start, from, keys.back().ease};
  keys.push_back({start, from});
  keys.push_back({end, value, ease});
}

}  // namespace

Acting& Acting::Add(Cue cue) {
  // Cues with the same start keep the order in which they were added.
  _cues.insert(std::ranges::upper_bound(_cues, cue.start, {}, &Cue::start), std::move(cue));
  return *this;
}

Acting& Acting::At(float time, Motion motion, float ease) {
  return Add({.start = time, .end = time + ease, .motion = std::move(motion)});
}

Acting& Acting::WalkTo(float start, float end, Vec3 spot, Motion gait) {
  return Add({.start = start, .end = end, .motion = std::move(gait), .spot = spot});
}

Acting& Acting::SlideTo(float start, float end, Vec3 spot) { return Add({.start = start, .end = end, .spot = spot}); }

Acting& Acting::Face(float time, float yaw, float seconds) {
  return Add({.start = time, .end = time + seconds, .yaw = yaw});
}

Acting& Acting::JumpTo(float time, Vec3 spot, float yaw) {
  return Add({.start = time, .end = time, .spot = spot, .yaw = yaw});
}

Acting& Acting::Vanish(float time) { return Add({.start = time, .end = time, .seen = false}); }
Acting& Acting::Appear(float time) { return Add({.start = time, .end = time, .seen = true}); }
Acting& Acting::Until(float time) { return Add({.start = time, .end = time}); }

Performance::Performance(const Acting& acting, Vec3 spot, float yaw, float pace)
    : _stretches{{0, 0, motion::Stand()}}, _spots{{0, spot}}, _yaws{{0, yaw}} {
  for (const Acting::Cue& cue : acting._cues) {
    _length = std::max(_length, cue.end);
    if (cue.motion && cue.spot) {
      Walk(cue, pace);
      continue;
    }
    if (cue.motion) {
      // It takes the place of the return to an earlier motion that a walk has left at or after this time.
      while (!_stretches.empty() && _stretches.back().start >= cue.start) _stretches.pop_back();
      _stretches.push_back({cue.start, cue.end - cue.start, *cue.motion});
    }
    if (cue.spot) Change(_spots, cue.start, cue.end, *cue.spot, Ease::InOutSine);
    if (cue.yaw) Turn(cue.start, cue.end, *cue.yaw);
    if (cue.seen) _seen.push_back({cue.start, *cue.seen});
  }
}

void Performance::Turn(float start, float end, float yaw) {
  const float from = Sample(_yaws, start);
  // Keys may run past a full turn: from 350 to 10 the new key is 370.
  Change(_yaws, start, end, from + AngleBetween(from, yaw), Ease::InOutSine);
}

void Performance::Walk(const Acting::Cue& cue, float pace) {
  const Vec3 way = *cue.spot - Sample(_spots, cue.start);
  const float seconds = std::max(cue.end - cue.start, kSetOff);
  Change(_spots, cue.start, cue.end, *cue.spot, Ease::Linear);
  // A way straight up or down has no heading, and atan2(0, 0) would turn the figure to yaw 0.
  if (way.x != 0 || way.z != 0) Turn(cue.start, cue.start + kSetOff, glm::degrees(std::atan2(way.x, way.z)));

  // Read before stretches are dropped. After a walk that is cut short the last one is its return,
  // so the figure goes back to the motion from before both.
  Motion before = _stretches.back().motion;
  if (before.At(0).seated > 0) before = motion::Stand();
  while (!_stretches.empty() && _stretches.back().start >= cue.start) _stretches.pop_back();
  // Six units in 3 seconds at a pace of 1.5 ask for 6 / 3 / 1.5 = 1.33.
  _stretches.push_back({cue.start, kSetOff, motion::AtPace(*cue.motion, glm::length(way) / seconds / pace)});
  _stretches.push_back({cue.end, kSetOff, std::move(before)});
}

Pose Performance::PoseOf(size_t stretch, float time) const {
  const auto& [start, ease, motion] = _stretches[stretch];
  const Pose pose = motion.At(time - start);
  // An ease of 0 always ends here, so the division below never meets it.
  if (stretch == 0 || time >= start + ease) return pose;
  return Between(PoseOf(stretch - 1, time), pose, Eased(Ease::InOutSine, (time - start) / ease));
}

Pose Performance::PoseAt(float time) const {
  size_t stretch = 0;
  while (stretch + 1 < _stretches.size() && _stretches[stretch + 1].start <= time) ++stretch;
  return PoseOf(stretch, time);
}

std::optional<Vec3> Performance::SpotAt(float time) const {
  return _spots.size() > 1 ? std::optional(Sample(_spots, time)) : std::nullopt;
}

std::optional<float> Performance::YawAt(float time) const {
  return _yaws.size() > 1 ? std::optional(Sample(_yaws, time)) : std::nullopt;
}

std::optional<bool> Performance::SeenAt(float time) const {
  if (_seen.empty()) return std::nullopt;
  // Before the first cue the figure is the opposite of what that cue makes it.
  bool seen = !_seen.front().value;
  for (const Key<bool>& key : _seen) {
    if (key.time <= time) seen = key.value;
  }
  return seen;
}

}  // namespace ondrevo
