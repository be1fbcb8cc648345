#pragma once

#include "world/kit/shapes.h"

/// Beds are 2 long, with the head at -z and the top at `kBedHeight`.
namespace ondrevo::props {

Model Bed(Color blanket = palette::Denim, Color wood = palette::Oak, float width = 0.95F);
Model IronBed(Color blanket = palette::Rose, Color metal = palette::Brass, float width = 0.95F);
/// 0.6 by 1.1, with a star hanging over it.
Model Cot(Color wood = palette::White, Color blanket = palette::Butter);
Model DogBasket(Color cushion = palette::Red);

}  // namespace ondrevo::props
