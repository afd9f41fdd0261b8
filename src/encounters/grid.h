// Steps on a grid whose rows count downwards.
#pragma once

#include "core/city_map.h"
#include "ui/buttons.h"

namespace korvash {

constexpr Cell neighbour(Cell cell, Direction direction)
{
    switch (direction) {
    case Up: return {cell.column, cell.row - 1};
    case Down: return {cell.column, cell.row + 1};
    case Left: return {cell.column - 1, cell.row};
    default: return {cell.column + 1, cell.row};
    }
}

} // namespace korvash
