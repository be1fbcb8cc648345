#pragma once

#include <array>

#include "world/building/plan.h"
#include "world/kit/shapes.h"

/// Vehicles stand on the origin and drive towards +x.
namespace ondrevo::street {

inline constexpr float kWheelRadius = 0.33F;
inline constexpr std::array<Vec3, 4> kCarHubs{{{1.15F, kWheelRadius, 0.68F},
                                               {1.15F, kWheelRadius, -0.68F},
                                               {-1.1F, kWheelRadius, 0.68F},
                                               {-1.1F, kWheelRadius, -0.68F}}};

/// Centred on its hub, with the axle along z.
Model Wheel();
/// Without wheels: a rounded saloon in the past, a small hatchback in the present.
Model CarBody(Era era, Color paint, bool isTaxi = false);
Model ParkedCar(Era era, Color paint);
/// The bus of the past, 6 long, with its door towards -z.
Model Bus();

}  // namespace ondrevo::street
