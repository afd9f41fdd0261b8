// The shortest ways across a grid, for the city and the mazes alike.
#pragma once

#include "core/city_map.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace korvash::soak {

struct Route {
    Cell goal;
    int length;
    Direction firstStep;
};

/// A route to every other cell that can be reached, the nearest first. `allows(cell, direction)` says which steps
/// there are, and must keep them within the city's size, which is the largest grid.
std::vector<Route> routesFrom(Cell start, const auto& allows)
{
    std::array<std::array<bool, mapColumns + 1>, mapRows + 1> reached{};
    reached.at(start.row).at(start.column) = true;

    std::vector<Route> routes{{start, 0, Up}};
    for (std::size_t index = 0; index < routes.size(); ++index) {
        const Route from = routes[index];
        for (const Direction direction : directions) {
            const Cell next = neighbour(from.goal, direction);
            if (allows(from.goal, direction) && !std::exchange(reached.at(next.row).at(next.column), true))
                routes.push_back({next, from.length + 1, index == 0 ? direction : from.firstStep});
        }
    }
    routes.erase(routes.begin());
    return routes;
}

/// The shortest of them whose goal will do.
std::optional<Route> nearest(const std::vector<Route>& routes, const auto& isGoal)
{
    const auto found = std::ranges::find_if(routes, isGoal, &Route::goal);
    return found == routes.end() ? std::nullopt : std::optional(*found);
}

} // namespace korvash::soak
