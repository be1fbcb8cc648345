#pragma once

#include "world/kit/shapes.h"

/// The fittings of a corner shop.
namespace ondrevo::props {

/// `plenty` is the share of the places on its shelves that hold something.
Model StockedShelves(float width, Color wood, float plenty = 1, int seed = 0);
Model ProduceCrate(Color produce = palette::Red);
Model Sack(Color color = palette::Sand);
Model Till(Color color = palette::Brass);
Model Scales();
Model DrinksCooler();
Model FlowerBucket(Color petals = palette::Yellow);

}  // namespace ondrevo::props
