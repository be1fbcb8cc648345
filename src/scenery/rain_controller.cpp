/*
 * Turns the rain on when the pipe is out of line.
 */
#include "scenery/rain_controller.h"

#include "controls/block_manager.h"
#include "core/game.h"

namespace ondrevo {

void QVRainController::CheckIfItShouldStartRaining() {
  if (!Game().rainOn && !IsBedroomAligned()) Game().ToggleRain(true);
}

bool QVRainController::IsBedroomAligned() {
  const auto states = Blocks().ReturnFloorStates();
  // Entry 0 plays no part: 1, 2, 0 is in line, 1, 2, 3 is not.
  const std::array pipeFloors{states[1], states[2], states[3]};
  return pipeFloors == std::array{1, 2, 0} || pipeFloors == std::array{2, 3, 1};
}

}  // namespace ondrevo
