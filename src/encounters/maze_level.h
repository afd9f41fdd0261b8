// The kinds of maze, their grid of cells, and the level files that fill it.
#pragma once

#include "ui/house_scene.h"

#include <array>
#include <string_view>

namespace korvash {

/// A column and a row, counted from 1 at the top left; or the step from one such place to another.
struct MazePlace {
    int x = 0;
    int y = 0;

    friend constexpr MazePlace operator+(MazePlace a, MazePlace b) { return {a.x + b.x, a.y + b.y}; }
    constexpr MazePlace operator-() const { return {-x, -y}; }
    bool operator==(const MazePlace&) const = default;
};

constexpr MazePlace stepTowards(Direction direction)
{
    constexpr std::array<MazePlace, 4> steps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return steps.at(direction - Up);
}

/// The codes of the level files. Any other code is a wall, and the number of its picture.
enum class MazeCell {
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

constexpr bool looksLikeFloor(MazeCell code)
{
    return code == MazeCell::Floor || (code >= MazeCell::FirstPath && code <= MazeCell::LastPath);
}

class MazeGrid {
public:
    static constexpr int columns = 27;
    static constexpr int rows = 20;

    static constexpr bool contains(MazePlace place)
    {
        return place.x >= 1 && place.x <= columns && place.y >= 1 && place.y <= rows;
    }

    /// All places, row by row from the top left.
    static const std::vector<MazePlace>& places();
    /// Where a place of the grid stands among them.
    static std::size_t indexOf(MazePlace place) { return (place.y - 1) * columns + (place.x - 1); }

    /// Everything outside the grid is wall.
    MazeCell operator[](MazePlace place) const { return contains(place) ? codes[indexOf(place)] : MazeCell::Wall; }
    void set(MazePlace place, MazeCell code) { codes.at(indexOf(place)) = code; }
    int count(MazeCell code) const;

private:
    std::array<MazeCell, columns * rows> codes{};
};

/// A pursuer, a guard or the boy.
struct MazeFigure {
    MazePlace place;
    MazePlace heading; ///< his last step
};

struct MazeLevel {
    MazeGrid cells;
    MazePlace player;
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
