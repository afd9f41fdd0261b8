// Which moves the city's roads allow, and what they cost.
#pragma once

#include "core/city_map.h"

namespace korvash {

/// The side through which a car that moves this way enters a cell, as `kommt` records it.
char entrySide(Direction direction);

/// Whether a move from this cell leads onto a road that takes it. Buildings are entered, not driven onto.
bool roadAllows(Cell from, Direction direction, bool onFoot);

/// In steps.
float costOfMoveOnto(Cell cell, bool onFoot);
/// In steps, for a visit to a building or a stop on the road.
int costOfVisit(double seconds);

} // namespace korvash
