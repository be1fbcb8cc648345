#pragma once

#include "world/building/plan.h"

namespace ondrevo {

class Building;

/// Puts the walls, windows and fittings of one time into the quarter's empty cell, and lists them in the directory.
void DressCell(Building& building, Quarter quarter, Era era);

/// A cell's place in its floor's lists of cells.
int CellIndexOnFloor(Quarter quarter);

}  // namespace ondrevo
