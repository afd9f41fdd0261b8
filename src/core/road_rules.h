// Which moves the city's roads allow, and what they cost.
#pragma once

#include "core/city_map.h"

namespace korvash {

/// The side through which a car that moves this way enters a cell, as `kommt` records it.
char entrySide(Direction direction);

/// Whether a move from this cell leads onto a road that takes it. Buildings are entered, not driven onto.
bool roadAllows(Cell from, Direction direction, bool onFoot);

/// Whether a gang, in a car or on foot, can stand here: on a cell that it can reach from the start. Anywhere else it
/// could never have come, and could never leave; a walker inside one of the two crossings that the highway's lanes ring
/// on every side, for instance.
bool canStandOn(Cell cell, bool onFoot);

/// In steps.
float costOfMoveOnto(Cell cell, bool onFoot);
/// In steps, for a visit to a building or a stop on the road.
int costOfVisit(double seconds);

} // namespace korvash
