#include "encounters/maze_moves.h"

#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

using Steps = std::vector<MazePlace>;
using enum MazeCell;

constexpr std::array allSteps{stepTowards(Up), stepTowards(Down), stepTowards(Left), stepTowards(Right)};

bool takesBox(MazeCell code)
{
    return looksLikeFloor(code) || code == Spot;
}

bool letsSightThrough(MazeCell code)
{
    return looksLikeFloor(code) || code == Exit;
}

/// The steps that lead onto this kind of ground, in the order up, down, left, right.
Steps stepsOnto(MazeCell ground, const MazeGrid& cells, MazePlace from)
{
    Steps steps(allSteps.begin(), allSteps.end());
    std::erase_if(steps, [&](MazePlace step) { return cells[from + step] != ground; });
    return steps;
}

bool leadsTowards(MazePlace target, MazePlace from, MazePlace step)
{
    return (target.x - from.x) * step.x + (target.y - from.y) * step.y > 0;
}

void walk(MazeFigure& figure, MazePlace step)
{
    figure = {figure.place + step, step};
}

/// Takes a random one of the preferred steps, or with the given chance in 100 of all the possible ones.
template <class Preference>
void wander(MazeFigure& figure, const Steps& possible, int whimChance, Preference prefers)
{
    if (possible.empty())
        return;
    Steps preferred;
    std::ranges::copy_if(possible, std::back_inserter(preferred), prefers);
    const Steps& choice = preferred.empty() || roll(100) < whimChance ? possible : preferred;
    walk(figure, choice[roll(static_cast<int>(choice.size()))]);
}

bool seesAlong(const MazeGrid& cells, MazePlace from, MazePlace step, MazePlace player)
{
    for (MazePlace place = from + step; letsSightThrough(cells[place]); place = place + step) {
        if (place == player)
            return true;
    }
    return false;
}

} // namespace

PlayerMove stepPlayer(MazeGrid& cells, MazePlace& player, MazePlace step, bool mayPush)
{
    const MazePlace next = player + step;
    const MazeCell there = cells[next];
    if (takesBox(there) || there == Exit) {
        player = next;
        return PlayerMove::Walked;
    }

    const MazePlace beyond = next + step;
    if (!mayPush || (there != Box && there != BoxOnSpot) || !takesBox(cells[beyond]))
        return PlayerMove::Blocked;
    cells.set(beyond, cells[beyond] == Spot ? BoxOnSpot : Box);
    cells.set(next, there == BoxOnSpot ? Spot : Floor);
    player = next;
    return PlayerMove::Pushed;
}

void auto_bewegung(const MazeGrid& cells, MazeFigure& pursuer, MazePlace player, int rank)
{
    constexpr int whimChanceAtLowestRank = 26;

    const MazePlace from = pursuer.place;
    Steps possible = stepsOnto(Floor, cells, from);
    if (cells[from + pursuer.heading] == Floor)
        std::erase(possible, -pursuer.heading);
    wander(pursuer, possible, whimChanceAtLowestRank - rank,
           [=](MazePlace step) { return leadsTowards(player, from, step); });
}

void stepBoy(const MazeGrid& cells, MazeFigure& boy, MazePlace player)
{
    constexpr int whimChance = 14;

    const MazePlace from = boy.place;
    wander(boy, stepsOnto(Floor, cells, from), whimChance,
           [=](MazePlace step) { return !leadsTowards(player, from, step); });
}

MazeCell pathOfGuard(std::size_t index)
{
    return MazeCell{static_cast<int>(FirstPath) + static_cast<int>(index)};
}

void stepGuard(const MazeGrid& cells, MazeFigure& guard, MazeCell path)
{
    Steps possible = stepsOnto(path, cells, guard.place);
    if (possible.size() > 1)
        std::erase(possible, -guard.heading);
    // At a fork he likes right best, then left, then down.
    if (!possible.empty())
        walk(guard, possible.back());
}

bool gesehen(const MazeGrid& cells, const MazeFigure& guard, MazePlace player)
{
    return guard.place == player || std::ranges::any_of(allSteps, [&](MazePlace step) {
               return step != -guard.heading && seesAlong(cells, guard.place, step, player);
           });
}

} // namespace korvash
