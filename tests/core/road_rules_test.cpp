/*
 * Walks the road network to show that roadAllows, canStandOn and the map fit together. reachFrom
 * explores what a gang can get to from a cell, on foot or by car, and the first test runs it from
 * the start and again from each cell found. The other tests go over the whole grid and over single
 * moves picked by hand. All of it is computed from the map, with no game state.
 */
#include "core/road_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace korvash {
namespace {

constexpr Cell start{25, 20};

struct Reach {
    std::vector<Cell> cells;
    std::set<int> buildings;
};

// Searches breadth first: the list of cells doubles as the queue, and next marks how far it has
// been worked off. A building is noted when it lies next to a reached cell but is not entered, so
// no path leads through one.
Reach reachFrom(Cell origin, bool onFoot)
{
    Reach reach{.cells = {origin}};
    MapGrid seen{};
    seen[origin.row - 1][origin.column - 1] = 1;
    for (std::size_t next = 0; next < reach.cells.size(); ++next) {
        // Copied, not referenced, because push_back below may move the vector's contents.
        const Cell from = reach.cells[next];
        for (const Direction direction : directions) {
            // This may lie off the map. The grid of seen cells is indexed only after roadAllows
            // has agreed, so that function has to refuse such a step; row 0 would give index -1.
            const Cell to = neighbour(from, direction);
            if (isBuildingCode(typeAt(to)))
                reach.buildings.insert(typeAt(to));
            else if (roadAllows(from, direction, onFoot) && seen[to.row - 1][to.column - 1]++ == 0)
                reach.cells.push_back(to);
        }
    }
    return reach;
}

TEST(RoadRules, EveryBuildingCanBeReachedAndNoCellIsATrap)
{
    for (const bool onFoot : {true, false}) {
        const Reach reach = reachFrom(start, onFoot);
        EXPECT_EQ(reach.buildings.size(), 64) << "on foot: " << onFoot;
        for (const Cell cell : reach.cells) {
            // Lanes run one way, so reaching a cell does not mean there is a way back. A fresh
            // search from each cell has to find the start again.
            const auto onward = reachFrom(cell, onFoot).cells;
            EXPECT_NE(std::ranges::find(onward, start), onward.end()) << cell.column << ", " << cell.row;
        }
    }
}

TEST(RoadRules, AWalkerCanGoOnWhereverACarCanBeTakenFromHim)
{
    // Off the highway a gang that loses its car walks on from where it stood; on it, it is sent back to the start.
    for (int row = 1; row <= mapRows; ++row) {
        for (int column = 1; column <= mapColumns; ++column) {
            const Cell cell{column, row};
            // The expectation below is an implication: a cell where the car may not be lost passes
            // at once, and otherwise a walker must be able to stand there.
            const bool carMayBeLost = canStandOn(cell, false) && !isHighway(typeAt(cell));
            EXPECT_TRUE(!carMayBeLost || canStandOn(cell, true)) << column << ", " << row;
        }
    }
}

TEST(RoadRules, RoadsAreEnteredThroughTheirOpenSidesAndLanesWithTheTraffic)
{
    // In the upper lane traffic runs to the left. From the crossing at {16, 10} a car may
    // therefore go Left but not Right, and a walker may do neither, though he can cross downwards.
    // A move between two neighbouring lanes is refused as well.
    const struct {
        const char* what;
        Cell from;
        Direction direction;
        bool byCar;
        bool onFoot;
    } moves[] = {
        {"along a road", start, Left, true, true},
        {"off the map", {1, 12}, Left, false, false},
        {"into a park", {16, 12}, Left, false, false},
        {"from the highway onto a road that runs alongside", {41, 25}, Right, false, false},
        {"onto a crossing from a side road", {16, 9}, Down, true, true},
        {"over a crossing", {16, 10}, Down, true, true},
        {"onto a lane with the traffic", {16, 10}, Left, true, false},
        {"onto a lane against the traffic", {16, 10}, Right, false, false},
        {"from one lane to the other", {20, 10}, Down, false, false},
        {"backwards from a lane into a crossing", {15, 10}, Right, false, false},
        {"backwards through a wide crossing", {3, 10}, Right, false, false},
        {"backwards from a lane into its corner", {3, 4}, Up, false, false},
    };
    for (const auto& [what, from, direction, byCar, onFoot] : moves) {
        // The last argument means on foot, so false asks for the car.
        EXPECT_EQ(roadAllows(from, direction, false), byCar) << what;
        EXPECT_EQ(roadAllows(from, direction, true), onFoot) << what;
    }
}

} // namespace
} // namespace korvash
