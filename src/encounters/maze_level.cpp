#include "encounters/maze_level.h"

#include "core/amounts.h"
#include "engine/files.h"
#include "engine/platform.h"

#include <charconv>

namespace korvash {
namespace {

struct LevelSet {
    const char* prefix;
    int count;
};

// By MazeType. Escaping and catching take place in the same streets.
constexpr std::array<LevelSet, 6> levelSets{
    {{"flucht", 8}, {"flucht", 8}, {"conti", 10}, {"diebst", 9}, {"zug", 9}, {"schl", 9}}};

// A file holds the time limit as its distance from this number.
constexpr std::int64_t timeBase = 700;

/// Takes the first line off the text and returns the number that it starts with, or 0.
int takeNumber(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));

    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.starts_with('+'))
        line.remove_prefix(1);
    int number = 0;
    std::from_chars(line.data(), line.data() + line.size(), number);
    return number;
}

/// A place far outside the grid comes to lie just outside it, where stepping on from it cannot overflow.
Cell takePlace(std::string_view& text)
{
    const int column = takeNumber(text);
    const int row = takeNumber(text);
    return {std::clamp(column, 0, MazeGrid::columns + 1), std::clamp(row, 0, MazeGrid::rows + 1)};
}

} // namespace

const std::vector<Cell>& MazeGrid::places()
{
    static const auto all = [] {
        std::vector<Cell> list;
        for (int row = 1; row <= rows; ++row) {
            for (int column = 1; column <= columns; ++column)
                list.push_back({column, row});
        }
        return list;
    }();
    return all;
}

int MazeGrid::count(MazeCode code) const
{
    return static_cast<int>(std::ranges::count(codes, code));
}

MazeLevel parseLevel(std::string_view text)
{
    MazeLevel level;
    for (const Cell place : MazeGrid::places())
        level.cells.set(place, MazeCode{takeNumber(text)});
    level.player = takePlace(text);
    for (MazeFigure& opponent : level.opponents)
        opponent = {takePlace(text), Right};
    level.boy = {takePlace(text), Down};
    level.timeLimit = capped(timeBase - takeNumber(text));
    level.payment = takeNumber(text);
    return level;
}

MazeLevel loadLevel(MazeType type, int level)
{
    const auto [prefix, count] = levelSets.at(type);
    const int number = level >= 1 ? level : roll(count) + 1;
    return parseLevel(readFile(assetPath(fmt::format("{}{}.lev", prefix, number))).value_or(""));
}

} // namespace korvash
