#pragma once

#include "world/building/masonry.h"

/// Balconies, fire escapes and drain pipes, in a quarter's frame. Each is empty for a quarter that has none.
namespace ondrevo {

/// The floor of the balcony or landing.
Model Deck(Quarter quarter, Era era);
Model Railings(Quarter quarter, Era era);
/// The flight of the fire escape that climbs from this quarter's deck.
Model Stair(Quarter quarter, Era era);
/// The slab of the deck alone, to cast its shadow.
Model DeckShadowCaster(Quarter quarter);
Model DrainPipe(Quarter quarter);

/// Where the lowest length of the drain pipe hangs from.
inline constexpr Vec3 kDrainPipePivot = kDrainPipeFoot + Vec3(0, kStoreyHeight - 0.1F, 0);

}  // namespace ondrevo
