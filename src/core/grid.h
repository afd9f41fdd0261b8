// Cells and the steps between them, for the city map, the battle board and the mazes.
#pragma once

#include <array>

namespace korvash {

/// Counted from the top left: from 1 in the city and the mazes, from 0 on the battle board.
struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// Also the tags of arrow buttons, wherever they appear.
enum Direction : int { Up = 1, Down = 2, Left = 3, Right = 4 };

inline constexpr std::array directions{Up, Down, Left, Right};

constexpr Direction opposite(Direction direction)
{
    constexpr std::array opposites{Down, Up, Right, Left};
    return opposites[direction - Up];
}

constexpr Cell neighbour(Cell cell, Direction direction)
{
    switch (direction) {
    case Up: return {cell.column, cell.row - 1};
    case Down: return {cell.column, cell.row + 1};
    case Left: return {cell.column - 1, cell.row};
    default: return {cell.column + 1, cell.row};
    }
}

/// How many cells the target lies ahead of someone who looks this way, however far to the side. Negative behind him.
constexpr int cellsAhead(Cell from, Direction direction, Cell target)
{
    const Cell step = neighbour({}, direction);
    return (target.column - from.column) * step.column + (target.row - from.row) * step.row;
}

} // namespace korvash
