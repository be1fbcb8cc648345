#pragma once

#include "world/building/plan.h"

namespace ondrevo {

class Scene;
class QVKimsPCController;
class QVJuliesPCController;

/// Builds the monitors on Kim's and Julie's desks in the present, with their screens, cameras and buttons, and hands
/// them to the managers that open them.
QVKimsPCController& BuildKimsComputer(Scene& scene);
QVJuliesPCController& BuildJuliesComputer(Scene& scene, QVKimsPCController& kims);

}  // namespace ondrevo
