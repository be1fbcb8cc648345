#pragma once

#include "world/building/plan.h"
#include "world/kit/shapes.h"

/// What stands about on pavements. Each stands on the origin and faces +z.
namespace ondrevo::street {

/// The same bench, darkly varnished in the past and bleached in the present.
Model Bench(Era era);
/// Where the light of a `StreetLamp` comes from.
inline constexpr Vec3 kLampBulb{0, 2.9F, 1.2F};
/// A post whose arm carries a lantern in the past, and a flat shade in the present.
Model StreetLamp(Era era);
/// A post with both, the lantern towards +z.
Model TwinLamp();
/// Deep, because it is added to blue air.
inline constexpr Color kLampColor = Rgb(0xffa040);
/// The cone of lit air under a `StreetLamp`, and its pool on the pavement.
Model LampGlow();
/// A disc that faces +z and fades from `color` in the middle to nothing at the rim.
Model SoftDisc(float radius, Color color, int sides = 14);

Model Hydrant(Era era);
Model Bin(Era era);
Model Bollard(Era era);
Model PostBox();
Model NewspaperStand(Era era);
Model BusStopSign();
Model DogHouse();
/// These three run along x, centred.
Model PicketFence(float length);
Model Railings(float length);
Model Hedge(float length);
Model FlowerBed(Color petals);
/// About `height` high. No two seeds give the same crown.
Model Tree(float height, Color leaves, unsigned seed);
Model Poplar(float height, Color leaves);

}  // namespace ondrevo::street
