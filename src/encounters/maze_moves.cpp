/*
 * Works out single steps on the grid's codes alone, without sprites or time. stepPlayer() is the
 * only function here that changes the grid; the others read it and move just their figure.
 * Pursuers and the boy gather their possible steps and let wander() choose with some chance,
 * whereas guards follow fixed rules. Since everything outside the grid reads as wall, neighbouring
 * cells can be looked up without a check of the border.
 */
#include "encounters/maze_moves.h"

#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

using Steps = std::vector<Direction>;
using enum MazeCode;

bool takesBox(MazeCode code)
{
    return looksLikeFloor(code) || code == Spot;
}

bool letsSightThrough(MazeCode code)
{
    return looksLikeFloor(code) || code == Exit;
}

/// The steps that lead onto this kind of ground, in the order up, down, left, right.
Steps stepsOnto(MazeCode ground, const MazeGrid& cells, Cell from)
{
    Steps steps(directions.begin(), directions.end());
    std::erase_if(steps, [&](Direction step) { return cells[neighbour(from, step)] != ground; });
    return steps;
}

// The heading is stored along with the place because the next step needs it to tell which way is
// back.
void walk(MazeFigure& figure, Direction step)
{
    figure = {neighbour(figure.place, step), step};
}

/// Takes a random one of the preferred steps, or with the given chance in 100 of all the possible ones.
template <class Preference>
void wander(MazeFigure& figure, const Steps& possible, int whimChance, Preference prefers)
{
    // Without this, roll() would be asked for one of no steps and the choice below would index an
    // empty list.
    if (possible.empty())
        return;
    Steps preferred;
    std::ranges::copy_if(possible, std::back_inserter(preferred), prefers);
    // A whim draws from all possible steps, the preferred ones included. With a chance of 14 and
    // one preferred step out of two, the other is taken in about 7 cases of 100.
    const Steps& choice = preferred.empty() || roll(100) < whimChance ? possible : preferred;
    walk(figure, choice[roll(static_cast<int>(choice.size()))]);
}

bool seesAlong(const MazeGrid& cells, Cell from, Direction step, Cell player)
{
    for (Cell place = neighbour(from, step); letsSightThrough(cells[place]); place = neighbour(place, step)) {
        if (place == player)
            return true;
    }
    return false;
}

} // namespace

PlayerMove stepPlayer(MazeGrid& cells, Cell& player, Direction step, bool mayPush)
{
    const Cell next = neighbour(player, step);
    const MazeCode there = cells[next];
    if (takesBox(there) || there == Exit) {
        player = next;
        return PlayerMove::Walked;
    }

    const Cell beyond = neighbour(next, step);
    // Only one box moves at a time: a second box, a wall or the exit behind the first does not
    // take it.
    if (!mayPush || (there != Box && there != BoxOnSpot) || !takesBox(cells[beyond]))
        return PlayerMove::Blocked;
    // BoxOnSpot keeps the spot under a box in mind. A box pushed from one spot to the next leaves
    // Spot behind and becomes BoxOnSpot again.
    cells.set(beyond, cells[beyond] == Spot ? BoxOnSpot : Box);
    cells.set(next, there == BoxOnSpot ? Spot : Floor);
    player = next;
    return PlayerMove::Pushed;
}

void auto_bewegung(const MazeGrid& cells, MazeFigure& pursuer, Cell player, int rank)
{
    constexpr int whimChanceAtLowestRank = 26;

    const Cell from = pursuer.place;
    Steps possible = stepsOnto(Floor, cells, from);
    // Turning back is ruled out only while the way ahead is free, so at least that step remains.
    if (cells[neighbour(from, pursuer.heading)] == Floor)
        std::erase(possible, opposite(pursuer.heading));
    wander(pursuer, possible, whimChanceAtLowestRank - rank,
           [=](Direction step) { return cellsAhead(from, step, player) > 0; });
}

void stepBoy(const MazeGrid& cells, MazeFigure& boy, Cell player)
{
    constexpr int whimChance = 14;

    const Cell from = boy.place;
    wander(boy, stepsOnto(Floor, cells, from), whimChance,
           [=](Direction step) { return cellsAhead(from, step, player) <= 0; });
}

MazeCode pathOfGuard(std::size_t index)
{
    // Index 0 gives 101 and index 3 gives 104, the last path; a higher index has none.
    return MazeCode{static_cast<int>(FirstPath) + static_cast<int>(index)};
}

void stepGuard(const MazeGrid& cells, MazeFigure& guard, MazeCode path)
{
    Steps possible = stepsOnto(path, cells, guard.place);
    if (possible.size() > 1)
        std::erase(possible, opposite(guard.heading));
    // At a fork he likes right best, then left, then down.
    if (!possible.empty())
        walk(guard, possible.back());
}

bool gesehen(const MazeGrid& cells, const MazeFigure& guard, Cell player)
{
    // The guard's own cell is compared separately, since seesAlong() starts one cell away from
    // him.
    return guard.place == player || std::ranges::any_of(directions, [&](Direction step) {
               return step != opposite(guard.heading) && seesAlong(cells, guard.place, step, player);
           });
}

} // namespace korvash
