#pragma once

#include "world/kit/shapes.h"

/// Toys and games.
namespace ondrevo::props {

Model Teddy(Color fur = palette::Ochre);
Model Ball(Color color = palette::Red, float radius = 0.13F);
Model ToyBricks();
/// Centred on the origin, flying along +z.
Model ToyPlane(Color color = palette::Red);
/// Runs along +x.
Model ToyTrain();
/// Faces +x.
Model RockingHorse(Color color = palette::Cream);
Model DollsHouse();
/// For a wall.
Model Kite(Color color = palette::Red);
/// Leaning back against a wall.
Model Skateboard(Color color = palette::Turquoise);
/// Hangs from the ceiling at the origin.
Model Punchbag();

}  // namespace ondrevo::props
