#include "world/world.h"

namespace ondrevo {

void BuildWorld(Scene& /*scene*/, const GameFlavour& /*flavour*/) {}

}  // namespace ondrevo
