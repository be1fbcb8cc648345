#pragma once

#include <functional>

#include "world/devices/devices.h"
#include "world/stories/tappable.h"

/// The parts of `BuildDevices`, and what they share.
namespace ondrevo::devices {

void BuildKeys(Scene& scene);
void BuildPowerBoxes(Scene& scene);
/// After the boxes.
void BuildSecurityCameras(Scene& scene);
void BuildPhone(Scene& scene);
void BuildNewspapers(Scene& scene);

/// A collider at a spot of a quarter, which is there in both times. The box is in the collider's own space.
Tappable InBothTimes(std::string name, Quarter quarter, const Spot& spot, const Bounds& box);
/// Keeps the object active just while the condition holds.
void ShowWhile(Object& object, std::function<bool()> condition);

}  // namespace ondrevo::devices
