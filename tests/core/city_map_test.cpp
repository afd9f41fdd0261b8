/*
 * Pins down the lookups over the city map with values chosen by hand. One table of cells fixes
 * typeAt and tileAt, a count over the raw mapType grid has to agree with kindOf and
 * isBuildingCode, and loopOf has to settle on one animation per tile. The tests share no state and
 * use no fixture, so their order does not matter.
 */
#include "core/city_map.h"

#include <gtest/gtest.h>

namespace korvash {
namespace {

TEST(CityMap, CellsShowThePicturesOfTheirKind)
{
    struct Case {
        const char* what;
        Cell cell;
        int type;
        int tile;
    };
    const Case cases[] = {
        {"car dealer, top left", {13, 4}, 100, 17},
        {"car dealer, bottom left", {13, 5}, 100, 19},
        {"town hall, bottom right", {23, 19}, 260, 84},
        {"grand villa", {12, 33}, 250, 85},
        {"ordinary villa", {15, 35}, 251, 77},
        {"control tower", {44, 12}, Blocked, 97},
        {"terminal", {45, 12}, 270, 98},
        {"apron", {45, 15}, 270, 104},
        {"lane", {2, 10}, LaneLeftwards, 12},
        {"plain corner", {45, 40}, CornerTopLeft, 2},
        {"planted corner", {3, 3}, CornerBottomRight, 130},
        {"left of the map", {0, 10}, 0, 0},
        {"below the map", {45, 41}, 0, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(typeAt(each.cell), each.type) << each.what;
        EXPECT_EQ(tileAt(each.cell), each.tile) << each.what;
    }
}

TEST(CityMap, EveryBuildingCodeAndNoOtherCoversItsCells)
{
    std::array<int, 300> cells{};
    for (const auto& row : mapType) {
        for (const int type : row) {
            // A map entry outside 0 to 299 makes at() throw, so it ends the test instead of
            // writing past the counters.
            ++cells.at(static_cast<std::size_t>(type));
        }
    }
    for (int code = HighwayCrossing + 1; code < 300; ++code) {
        const int size = kindOf(code) == BuildingKind::Airport ? 11 : 4;
        EXPECT_EQ(cells.at(static_cast<std::size_t>(code)), isBuildingCode(code) ? size : 0) << code;
    }
    EXPECT_FALSE(isBuildingCode(Crossroads));
}

TEST(CityMap, ATileWithTwoLoopsPlaysOnlyTheFirst)
{
    // The casino's slot machine and a beacon both name its tile; its beacon stays dark.
    ASSERT_NE(loopOf(53), nullptr);
    EXPECT_EQ(loopOf(53)->anim, 53);
    ASSERT_NE(loopOf(41), nullptr);
    // An anim number need not equal the tile it plays on: tile 53 runs anim 53, but tile 41 runs
    // anim 153.
    EXPECT_EQ(loopOf(41)->anim, 153);
    EXPECT_EQ(loopOf(54), nullptr);
}

} // namespace
} // namespace korvash
