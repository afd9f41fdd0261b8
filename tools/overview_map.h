// The small map on which the player picks a building. It is made from the city's own tiles, so the two always agree.
#pragma once

#include "atlas.h"

#include "core/grid.h"

namespace korvash::bake {

// Units for each cell of the map.
inline constexpr int overviewCell = 10;

// In units from the map's top left, what the roof of the block with this top left cell covers: the block, and to the
// right a little more where the block's label runs to its edge.
Rect roofArea(Cell corner);

// Ten units for each cell, toned so that roads, buildings and white labels stand out, with `density` pixels to a unit.
// Needs the tiles to be in the atlas already.
Image drawOverviewMap(const Atlas& atlas, double density = 1);

} // namespace korvash::bake
