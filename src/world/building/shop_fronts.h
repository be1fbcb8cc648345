#pragma once

#include "world/building/masonry.h"

/// The ground floor's fronts, in a quarter's frame.
namespace ondrevo {

/// The joinery of the entrance, the store and the bar, with their doors, lamps and awnings.
Model StreetFront(Quarter quarter, Era era);
/// What stands on the pavement against the wall, and stays when a look-in opens.
Model Doorstep(Quarter quarter, Era era);

}  // namespace ondrevo
