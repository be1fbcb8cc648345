#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

/// Keeps its object upright with its +z towards the player, however the camera orbits and the floors turn.
class CameraFacer final : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace ondrevo
