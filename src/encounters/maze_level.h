// The kinds of maze, their grid of cells, and the level files that fill it.
#pragma once

#include "core/grid.h"
#include "ui/house_scene.h"

#include <array>
#include <string_view>

namespace korvash {

/// The codes of the level files. Any other code is a wall, and the number of its picture.
enum class MazeCode {
    Floor = 0,
    Wall = 1,
    Spot = 16, ///< where boxes belong; for the mail train, its track
    Box = 17,
    Exit = 18,
    Track = 23,      ///< the part that nobody may enter
    FirstPath = 101, ///< each guard has a path of his own, which looks like floor
    LastPath = 104,
    BoxOnSpot = 217,
};

constexpr bool looksLikeFloor(MazeCode code)
{
    return code == MazeCode::Floor || (code >= MazeCode::FirstPath && code <= MazeCode::LastPath);
}

class MazeGrid {
public:
    static constexpr int columns = 27;
    static constexpr int rows = 20;

    static constexpr bool contains(Cell place)
    {
        return place.column >= 1 && place.column <= columns && place.row >= 1 && place.row <= rows;
    }

    /// All places, row by row from the top left.
    static const std::vector<Cell>& places();
    /// Where a place of the grid stands among them.
    static std::size_t indexOf(Cell place) { return (place.row - 1) * columns + (place.column - 1); }

    /// Everything outside the grid is wall.
    MazeCode operator[](Cell place) const { return contains(place) ? codes[indexOf(place)] : MazeCode::Wall; }
    void set(Cell place, MazeCode code) { codes.at(indexOf(place)) = code; }
    int count(MazeCode code) const;

private:
    std::array<MazeCode, columns * rows> codes{};
};

/// A pursuer, a guard or the boy.
struct MazeFigure {
    Cell place;
    Direction heading = Right; ///< his last step
};

struct MazeLevel {
    MazeGrid cells;
    Cell player;
    std::array<MazeFigure, 4> opponents; ///< the pursuers or the guards
    MazeFigure boy;
    int timeLimit = 0; ///< in seconds
    int payment = 0;   ///< for each box on a spot
};

/// Reads one number from each line. Whatever the text lacks is 0.
MazeLevel parseLevel(std::string_view text);

/// A level of this kind from the assets; a random one if `level` is below 1.
MazeLevel loadLevel(MazeType type, int level);

} // namespace korvash
