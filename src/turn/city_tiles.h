// The pictures of the city's cells, and the small loops that play over some of them.
#pragma once

#include "core/city_map.h"
#include "engine/sprite.h"

namespace korvash {

// In map units, which are the tiles' own pixels.
inline constexpr Size tileSize{51, 53};
inline constexpr Size mapSize{tileSize.width * mapColumns, tileSize.height* mapRows};

/// The cell's box on the map.
Rect boxOf(Cell cell);

/// Adds the tile with this picture id, with its loop if it has one. `corner` is its bottom left. The names of the
/// frames that show them begin with `frames`: the city's have nothing before "tile16.png", and those of a window that
/// shows them at another size name it.
void addTile(BatchNode& batch, int id, Vec2 corner, float scale, std::string_view frames = {});

/// The frames of a loop in the order in which they play.
std::vector<AnimationFrame> createAnimationFramesForAni(const animationtyp& loop, std::string_view frames = {});

} // namespace korvash
