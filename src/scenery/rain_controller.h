#pragma once

#include "engine/scene/component.h"

namespace ondrevo {

/// On the head of Tom and Jess's story: starts the rain that the drain pipe needs.
class QVRainController final : public Component {
 public:
  /// Starts the rain, unless it is raining or the pipe's lengths are already in line.
  void CheckIfItShouldStartRaining();
  /// Whether the three lengths of the drain pipe stand above one another.
  static bool IsBedroomAligned();
};

}  // namespace ondrevo
