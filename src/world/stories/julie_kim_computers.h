#pragma once

#include "world/rooms/julie.h"
#include "world/rooms/kim.h"

namespace ondrevo {

class Scene;
class QVKimsPCController;
class QVJuliesPCController;

/// Where the monitors stand on the desks: a little along from the middle, away from the desk lamps that would lean
/// into the view of their screens.
inline constexpr Spot kKimsMonitor{spots::kim::kComputer.position + Vec3(0.12F, 0, 0), 0};
inline constexpr Spot kJuliesMonitor{spots::julie::kComputer.position + Vec3(0.12F, 0, 0), 0};

/// Builds the monitors on Kim's and Julie's desks in the present, with their screens, cameras and buttons, and hands
/// them to the managers that open them.
QVKimsPCController& BuildKimsComputer(Scene& scene);
QVJuliesPCController& BuildJuliesComputer(Scene& scene, QVKimsPCController& kims);

}  // namespace ondrevo
