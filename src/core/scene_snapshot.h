#pragma once

#include "core/save_data.h"

namespace ondrevo {

/// Fills the save's three lists from the floors, stories and photographs as they are now. Every floor is re-dressed
/// for its state on the way.
void SnapshotScene(SaveData& save);

}  // namespace ondrevo
