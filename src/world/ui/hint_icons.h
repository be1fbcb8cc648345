#pragma once

#include "screens/helper_icon_controller.h"

namespace ondrevo {

/// A bobbing marker whose tip, at its lowest, is at `localPosition`. It is about 0.45 high.
QVHelperIconController& AddHintIcon(Object& parent, Vec3 localPosition);

/// What an information icon says is wrong.
enum class Sign { NoPower, NoMusic, NoYellowKey, NoGreenKey, Broken };

/// A sign about 0.7 across, centred on `localPosition`. Its object starts inactive.
QVInformationIcon& AddInformationIcon(Object& parent, Vec3 localPosition, Sign sign);

}  // namespace ondrevo
