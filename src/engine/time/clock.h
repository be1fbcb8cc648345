#pragma once

#include <cstdint>

/// Game time, which starts from 0 with each scene.
namespace ondrevo::clock {

double Now();
/// The length of this frame in seconds.
float Delta();
std::int64_t FrameCount();

}  // namespace ondrevo::clock
