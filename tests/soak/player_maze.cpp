// How the player gets through the mazes. The more skill he has today, the faster he runs and the more he pushes.
#include "encounters/maze_scene.h"
#include "soak/player.h"

#include <cstdlib>

namespace korvash::soak {
namespace {

using enum MazeCode;

constexpr int pushingMovesPerSkill = 50;

bool isOpen(MazeCode code)
{
    return looksLikeFloor(code) || code == Spot;
}

/// Stepping on the exit ends the run, so no way leads across it.
std::vector<Route> walks(const MazeLevel& level)
{
    return routesFrom(level.player, [&](Cell from, Direction direction) {
        const MazeCode next = level.cells[neighbour(from, direction)];
        return level.cells[from] != Exit && (isOpen(next) || next == Exit);
    });
}

std::optional<Direction> stepTo(const MazeLevel& level, const auto& isGoal)
{
    const auto route = nearest(walks(level), isGoal);
    return route ? std::optional(route->firstStep) : std::nullopt;
}

/// The way in which this box is to be pushed next, to bring it onto a spot.
std::optional<Direction> nextPush(const MazeGrid& cells, Cell box)
{
    const auto pushes = routesFrom(box, [&](Cell from, Direction direction) {
        const Cell behind = neighbour(from, opposite(direction));
        return isOpen(cells[neighbour(from, direction)]) && (behind == box || isOpen(cells[behind]));
    });
    const auto route = nearest(pushes, [&](Cell cell) { return cells[cell] == Spot; });
    return route ? std::optional(route->firstStep) : std::nullopt;
}

/// Pushes a box on, or walks to the nearest place from which he can.
std::optional<Direction> workOnBoxes(const MazeLevel& level)
{
    const auto pushFrom = [&](Cell place) -> std::optional<Direction> {
        for (const Direction direction : directions) {
            const Cell box = neighbour(place, direction);
            if (level.cells[place] != Exit && level.cells[box] == Box && nextPush(level.cells, box) == direction)
                return direction;
        }
        return std::nullopt;
    };
    if (const auto push = pushFrom(level.player))
        return push;
    return stepTo(level, [&](Cell place) { return pushFrom(place).has_value(); });
}

std::optional<Direction> flee(const MazeLevel& level)
{
    const auto safety = [&](const Route& route) {
        int distance = MazeGrid::columns + MazeGrid::rows;
        for (const MazeFigure& pursuer : level.opponents) {
            distance = std::min(distance, std::abs(pursuer.place.column - route.goal.column) +
                                              std::abs(pursuer.place.row - route.goal.row));
        }
        return distance;
    };
    auto routes = walks(level);
    std::erase_if(routes, [](const Route& route) { return route.length > 3; });
    return routes.empty() ? std::nullopt : std::optional(std::ranges::max(routes, {}, safety).firstStep);
}

std::optional<Direction> nextStep(const MazeScene& maze, bool keepsPushing)
{
    const MazeLevel& level = maze.level();
    switch (maze.type()) {
    case MAZE_FLUCHT: return flee(level);
    case MAZE_FANGEN: return stepTo(level, [&](Cell place) { return place == level.boy.place; });
    default:
        if (const auto step = keepsPushing ? workOnBoxes(level) : std::nullopt)
            return step;
        return stepTo(level, [&](Cell place) { return level.cells[place] == Exit; });
    }
}

} // namespace

void Player::runMaze(const View& view, const MazeScene& maze)
{
    const auto step = nextStep(maze, movesInScene <= skill * pushingMovesPerSkill);
    const MenuItem* end =
        view.withCaption(maze.type() == MAZE_ZUG ? spr("Fertig", "Ready") : spr("Aufgeben", "Give up"));
    if (end && (!step || dice.oneIn(500)))
        return tap(*end);

    tapArrow(view, step && skill > 0 ? *step : dice.pick(directions));
    wait(maze.type() == MAZE_FLUCHT || skill < 3 ? 0.25 : 0.05);
}

} // namespace korvash::soak
