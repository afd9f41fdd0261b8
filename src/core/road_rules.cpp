#include "core/road_rules.h"

#include "core/game.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace korvash {
namespace {

/// By kind of road: the sides through which it can be entered (o top, u bottom, l left, r right).
constexpr std::array<std::string_view, HighwayCrossing + 1> entrances{
    "",                                  // blocked
    "or",  "ol",  "ur",   "ul",          // corners
    "lr",  "ou",  "oulr",                // straights and crossroads
    "olr", "ulr", "our",  "oul",         // junctions
    "r",   "l",   "o",    "u",   "oulr", // lanes and their crossings
};

/// The lane on which a move this way would be against the traffic.
RoadKind oncomingLane(Direction direction)
{
    constexpr std::array lanes{LaneDownwards, LaneUpwards, LaneRightwards, LaneLeftwards};
    return lanes[direction - Up];
}

bool isAgainstTraffic(Cell from, Direction direction, int road)
{
    // A lane keeps its direction through a crossing, which may be two cells wide.
    if (road == HighwayCrossing && typeAt(from) == HighwayCrossing)
        from = neighbour(from, opposite(direction));
    return typeAt(from) == oncomingLane(direction);
}

/// The cells that the moves above lead to from the start, where every gang begins. The stations' exits are among them,
/// and every one of them leads back there.
MapGrid reachFromStart(bool onFoot)
{
    const Cell start = bandentyp{}.cell();
    MapGrid reached{};
    reached[start.row - 1][start.column - 1] = 1;
    for (std::vector<Cell> open{start}; !open.empty();) {
        const Cell from = open.back();
        open.pop_back();
        for (const Direction direction : directions) {
            const Cell to = neighbour(from, direction);
            if (roadAllows(from, direction, onFoot) && std::exchange(reached[to.row - 1][to.column - 1], 1) == 0)
                open.push_back(to);
        }
    }
    return reached;
}

} // namespace

char entrySide(Direction direction)
{
    constexpr std::array sides{Side::Bottom, Side::Top, Side::Right, Side::Left};
    return sides[direction - Up];
}

bool roadAllows(Cell from, Direction direction, bool onFoot)
{
    const int road = typeAt(neighbour(from, direction));
    if (road > HighwayCrossing || entrances[road].find(entrySide(direction)) == std::string_view::npos)
        return false;
    if (onFoot && isHighway(road) && road != HighwayCrossing)
        return false;
    return !isAgainstTraffic(from, direction, road);
}

bool canStandOn(Cell cell, bool onFoot)
{
    static const std::array reached{reachFromStart(false), reachFromStart(true)};
    return isOnMap(cell) && reached[onFoot ? 1 : 0][cell.row - 1][cell.column - 1] != 0;
}

float costOfMoveOnto(Cell cell, bool onFoot)
{
    return !onFoot && isHighway(typeAt(cell)) ? 0.5f : 1;
}

int costOfVisit(double seconds)
{
    return 2 + static_cast<int>(seconds) / 30;
}

} // namespace korvash
