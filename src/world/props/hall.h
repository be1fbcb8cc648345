#pragma once

#include "world/kit/shapes.h"

/// What a house's tenants share.
namespace ondrevo::props {

/// 3.4 long, climbing towards -x to the ceiling, with a banister on its +z side.
Model Staircase(Color carpet = palette::Wine);
/// For a wall.
Model LetterBoxes(Color metal = palette::Brass);
Model WashingMachine();

}  // namespace ondrevo::props
