#pragma once

#include "world/world.h"

namespace ondrevo {

/// Every camera sequence with what it shows: the demo's flythrough, the slow ending, the trailer's shots with their
/// birds, benches, backdrop and staged figures; and, for a developer who asked for one at launch, its starter.
void StageSequences(Scene& scene, const GameFlavour& flavour);

}  // namespace ondrevo
