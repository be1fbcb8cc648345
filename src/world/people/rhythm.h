#pragma once

#include <cmath>

#include "world/people/pose.h"

/// The wave forms that motions are written with. Each takes the time and a period, in seconds.
namespace ondrevo::motion {

/// From -1 to 1, starting upwards from 0, or `ahead` of that by a share of the period.
inline float Swing(float t, float period, float ahead = 0) {
  return std::sin(glm::radians(360 * (t / period + ahead)));
}
/// From 0 up to 1 and back.
inline float Pulse(float t, float period) { return 0.5F - 0.5F * Swing(t, period, 0.25F); }
/// Like `Swing`, but it lingers at each end, as a gaze does.
inline float Dwell(float t, float period) { return 2 * glm::smoothstep(-0.45F, 0.45F, Swing(t, period)) - 1; }
/// 0, but for a stretch from `start` to `end` of each period, over which it eases to 1 and back.
inline float Spell(float t, float period, float start, float end, float ease = 0.5F) {
  const float at = std::fmod(t, period);
  return glm::smoothstep(start, start + ease, at) - glm::smoothstep(end - ease, end, at);
}

}  // namespace ondrevo::motion
