#pragma once

#include "world/building/masonry.h"

/// The fabric of a storey, in a quarter's frame.
namespace ondrevo {

/// The outsides of both outer walls, mapped for `WallTexture`.
Model OuterWalls(Quarter quarter);
/// The rest of the outer walls: their insides, reveals, skirting course and quoins.
Model WallDressings(Quarter quarter, Era era);
/// What stays when a look-in opens: the base, the cornice, the ceiling and the ends of the inner walls.
Model StoreyRing(Quarter quarter, Era era);
/// Plain inner walls and floor.
Model BareRoom();
/// The quarter's sector of the round pavement, mapped for `PavingTexture`, and the kerb around it.
Model Pavement();
Model Kerb(Era era);
/// A plain stand-in that casts the quarter's shadow.
Model ShadowCaster(Quarter quarter);

}  // namespace ondrevo
