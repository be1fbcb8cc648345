#pragma once

#include "driver/driver.h"

/// Ways of trying to make a player lose the game. Each plays in `options.launch.dataDir`, from the saved game if there
/// is one. Each must end at the credits with all 68 photographs, with no error in the log, and without the game ever
/// having hung or left a floor askew. The seed decides everything, so a failure can be repeated.
namespace ondrevo::attack {

/// Takes the open puzzles' moves in a random order. A finished game only has to show the laid table and a full book.
Outcome PlayInAnyOrder(const DriverOptions& options);

/// The same, with bursts of random clicks, drags, keys, pad buttons and fingers after each move and between moves.
Outcome PlayRestlessly(const DriverOptions& options);

/// Plays in any order, and keeps a copy of the data folder, in a numbered folder below `into`, for each distinct saved
/// game: those that the game writes, and those that Quit would write at any frame at which the options can be opened.
Outcome HarvestSaves(const DriverOptions& options, const std::string& into);

/// Damages a saved game in that many ways and loads each. It may be refused or taken, but the game must run on.
Outcome FuzzSaves(const DriverOptions& options, int rounds);

}  // namespace ondrevo::attack
