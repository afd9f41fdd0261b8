// The small map on which the player picks a building. It is made from the city's own tiles, so the two always agree.
#pragma once

#include "atlas.h"

namespace korvash::bake {

// Ten pixels for each cell, toned so that roads, buildings and white labels stand out. Needs the tiles to be in the
// atlas already.
Image drawOverviewMap(const Atlas& atlas);

} // namespace korvash::bake
