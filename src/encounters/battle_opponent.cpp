// The computer's choice in a battle: four rules, of which the first that decides holds.
#include "encounters/battle_rules.h"

#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr std::array preferredDirections{Left, Up, Down, Right};
constexpr float nobody = 100000;
/// Just enough for a neighbour in the same row or column.
constexpr float armsLength = 55 * boardScale;

Decision walk(Direction direction)
{
    return {true, direction};
}

Decision attack(Direction direction)
{
    return {false, direction};
}

/// The board as the acting member sees it. Distances are design units.
struct Outlook {
    Cell here;
    const bandentyp& team;
    const bandentyp& opponents;

    bool canWalk(Direction direction) const { return isFree(neighbour(here, direction), team, opponents); }

    /// To the nearest opponent straight ahead.
    float distanceInLine(Direction direction) const { return nearest(direction, true); }
    /// To the nearest row above or below that holds an opponent.
    float distanceInRows(Direction direction) const { return nearest(direction, false); }

    float nearest(Direction direction, bool inLineOnly) const
    {
        const bool alongRow = direction == Left || direction == Right;
        const float cellLength = alongRow ? boardCell.width : boardCell.height;
        float least = nobody;
        for (int member = 1; member <= opponents.anzahl; ++member) {
            const Cell there = cellOf(opponents, member);
            const int ahead = cellsAhead(here, direction, there);
            const bool inLine = alongRow ? there.row == here.row : there.column == here.column;
            if (!opponents.mitglied[member].ko && ahead > 0 && (inLine || !inLineOnly))
                least = std::min(least, ahead * cellLength);
        }
        return least;
    }
};

std::optional<Decision> attackWithinReach(const Outlook& outlook, int weapon)
{
    const auto shot = shotOf(weapon);
    const float reach = shot ? shot->range : armsLength;
    for (const Direction direction : preferredDirections) {
        if (outlook.distanceInLine(direction) < reach)
            return roll(4) != 0 ? std::optional(attack(direction)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Decision> closeInAlongLine(const Outlook& outlook)
{
    for (const Direction direction : preferredDirections) {
        if (outlook.canWalk(direction) && outlook.distanceInLine(direction) != nobody)
            return roll(5) == 0 ? attack(direction) : walk(direction);
    }
    return std::nullopt;
}

std::optional<Decision> closeInByRows(const Outlook& outlook)
{
    const float above = outlook.distanceInRows(Up);
    const float below = outlook.distanceInRows(Down);
    const bool up = above <= below && outlook.canWalk(Up);
    const bool down = below <= above && outlook.canWalk(Down);
    if (up && down)
        return walk(roll(2) == 0 ? Down : Up);
    if (up || down)
        return walk(up ? Up : Down);
    return std::nullopt;
}

} // namespace

Decision autoplay(const bandentyp& team, int member, const bandentyp& opponents)
{
    const Outlook outlook{cellOf(team, member), team, opponents};
    if (const auto decision = attackWithinReach(outlook, team.mitglied[member].waffe))
        return *decision;
    if (const auto decision = closeInAlongLine(outlook))
        return *decision;
    if (const auto decision = closeInByRows(outlook))
        return *decision;
    // The computer's team starts on the right, so its opponents are most likely to the left.
    return outlook.canWalk(Left) ? walk(Left) : attack(Left);
}

} // namespace korvash
