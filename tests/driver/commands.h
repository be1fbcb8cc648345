#pragma once

#include <string>

#include "driver/driver.h"

namespace ondrevo {

/// Runs one line of the driver's language (docs/driver.md). A line that is not understood changes nothing.
Outcome RunCommand(Driver& driver, const std::string& line);
/// The line of JSON that reports an outcome and how the game stands. It takes the sounds started since the last one.
std::string Answer(const Driver& driver, const Outcome& outcome);

}  // namespace ondrevo
