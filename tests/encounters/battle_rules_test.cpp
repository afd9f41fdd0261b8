/*
 * Checks the battle rules on bare gangs, without a scene or figures: where a gang lines up, how
 * rolls become damage, and what the computer decides for a member. Several tests script the rolls
 * and also compare how many were drawn, so a rule that takes one roll too many fails even when its
 * result is right. The last test swaps worked cases for shuffled boards and checks only where the
 * walks lead.
 */
#include "core/tables.h"
#include "encounters/battle_rules.h"
#include "engine/platform.h"
#include "support/game_test.h"

namespace korvash {
namespace {

using namespace Weapon;
using BattleRules = GameTest;

// Members count from 1, so anzahl is raised before it is used as an index: the first cell goes to
// member 1, the leader.
bandentyp standingOn(const std::vector<Cell>& cells, int weapon = Hands)
{
    bandentyp team{.anzahl = 0};
    for (const Cell cell : cells) {
        setCell(team, ++team.anzahl, cell);
        team.mitglied[team.anzahl].waffe = weapon;
    }
    return team;
}

TEST_F(BattleRules, EveryLineUpGivesEachMemberACellOfHisOwnAndMirrorsTheSecondGang)
{
    for (int count = 1; count <= maxMembers; ++count) {
        bandentyp first{.anzahl = count};
        bandentyp second{.anzahl = count};
        // The last member has fallen, yet memberAt must still find him on his cell.
        first.mitglied[count].ko = true;
        lineUp(first, 1);
        lineUp(second, 2);
        for (int member = 1; member <= count; ++member) {
            const Cell cell = cellOf(first, member);
            EXPECT_EQ(memberAt(first, cell), member);
            EXPECT_THAT(cell.column, testing::AnyOf(2, 3, 4, 5));
            // Columns 2 to 5 map to 14 to 11, so the axis is column 8 and not the middle of the
            // sixteen columns.
            EXPECT_EQ(cellOf(second, member), (Cell{16 - cell.column, cell.row}));
        }
    }
}

TEST_F(BattleRules, PrecisionDecidesTheHitAndEffectTheDamage)
{
    // A miss takes one roll and a hit two, the second for the damage.
    const auto damage = [this](int weapon, std::initializer_list<int> rolls) {
        script(rolls);
        const int drawn = machine.rollsDrawn;
        const int result = rollDamage(weapon);
        EXPECT_EQ(machine.rollsDrawn - drawn, std::ssize(rolls));
        return result;
    };
    EXPECT_EQ(damage(Hands, {5}), 0);
    EXPECT_EQ(damage(Hands, {4, 3}), 4);
    // With Hands a second roll of 3 gives 4, but 4 gives 1: the value wraps round at four before
    // one is added.
    EXPECT_EQ(damage(Hands, {8, 4}), 1);
    EXPECT_EQ(damage(HandGrenades, {7}), 0);
    EXPECT_EQ(damage(HandGrenades, {6, 27}), 28);
}

TEST_F(BattleRules, TheComputerFollowsItsRulesInOrder)
{
    constexpr bool walks = true;
    constexpr bool attacks = false;
    const struct {
        const char* situation;
        int weapon;
        std::vector<Cell> team; // the first acts
        std::vector<Cell> opponents;
        std::deque<int> rolls;
        Decision expected;
    } cases[] = {
        {"a neighbour below", Knife, {{8, 3}}, {{8, 4}}, {1}, {attacks, Down}},
        {"left before up", Knife, {{8, 3}}, {{8, 2}, {7, 3}}, {3}, {attacks, Left}},
        {"one chance only", Knife, {{8, 3}}, {{8, 2}, {7, 3}}, {4}, {attacks, Left}},
        {"two cells off", Hands, {{8, 3}}, {{6, 3}}, {1}, {walks, Left}},
        {"a blow into the air", Hands, {{8, 3}}, {{6, 3}}, {5}, {attacks, Left}},
        {"just in range", Rifle, {{12, 3}}, {{4, 3}}, {1}, {attacks, Left}},
        {"holds his fire", Rifle, {{12, 3}}, {{4, 3}}, {0, 1}, {walks, Left}},
        {"just out of range", Rifle, {{13, 3}}, {{4, 3}}, {1}, {walks, Left}},
        {"exactly at the range", ThrowingStars, {{8, 5}}, {{8, 0}}, {1}, {walks, Up}},
        {"through his own gang", Pistol, {{8, 3}, {9, 3}}, {{11, 3}}, {2}, {attacks, Right}},
        {"equal rows, even", Hands, {{8, 3}}, {{2, 1}, {2, 5}}, {2}, {walks, Down}},
        {"equal rows, odd", Hands, {{8, 3}}, {{2, 1}, {2, 5}}, {1}, {walks, Up}},
        {"round a friend at the edge", Hands, {{8, 0}, {7, 0}}, {{2, 0}}, {}, {walks, Down}},
        {"the nearer row", Hands, {{8, 3}}, {{2, 1}, {2, 4}}, {}, {walks, Down}},
        {"the nearer row is barred", Hands, {{8, 3}, {8, 2}}, {{2, 2}, {2, 6}}, {}, {walks, Left}},
        {"boxed in", Hands, {{0, 0}, {1, 0}, {0, 1}}, {{9, 5}}, {}, {attacks, Left}},
    };
    for (const auto& [situation, weapon, team, opponents, rolls, expected] : cases) {
        machine.rolls = rolls;
        const int drawn = machine.rollsDrawn;
        EXPECT_EQ(autoplay(standingOn(team, weapon), 1, standingOn(opponents)), expected) << situation;
        // From row 3, rows 1 and 5 are equally far, so one roll breaks the tie, even for down and
        // odd for up. Rows 1 and 4 are not, and no roll may be drawn.
        EXPECT_EQ(machine.rollsDrawn - drawn, std::ssize(rolls)) << situation;
    }
}

TEST_F(BattleRules, TheComputerIgnoresTheFallen)
{
    // The fallen man stands next door and would be struck if he counted. Instead the computer
    // walks towards the one at column 2, onto the fallen man's cell.
    bandentyp opponents = standingOn({{7, 3}, {2, 3}});
    opponents.leader().ko = true;
    script({1});
    EXPECT_EQ(autoplay(standingOn({{8, 3}}), 1, opponents), (Decision{true, Left}));
}

TEST_F(BattleRules, OnACrowdedBoardTheComputerNeverWalksOffItOrIntoAnyone)
{
    // Twenty members crowd into twenty-five cells, in a corner or in the open.
    int walks = 0;
    for (int board = 0; board < 300; ++board) {
        // Each block is five by five, so the last one covers columns 11 to 15 and rows 2 to 6, the
        // corner opposite the first.
        const Cell corner = std::array<Cell, 3>{{{0, 0}, {5, 1}, {11, 2}}}[board % 3];
        std::vector<Cell> cells;
        for (int n = 0; n < 25; ++n)
            cells.push_back({corner.column + n % 5, corner.row + n / 5});
        std::ranges::shuffle(cells, machine.generator);
        // Only occupied cells stay in the list, which leaves five gaps in the block and lets the
        // check below cover friends and opponents alike.
        cells.resize(20);
        const bandentyp team = standingOn({cells.begin(), cells.begin() + 10}, 1 + roll(weaponCount));
        const bandentyp opponents = standingOn({cells.begin() + 10, cells.end()});

        for (int member = 1; member <= team.anzahl; ++member) {
            if (const Decision decision = autoplay(team, member, opponents); decision.walks) {
                ++walks;
                const Cell goal = neighbour(cellOf(team, member), decision.direction);
                ASSERT_THAT(cells, Not(testing::Contains(goal)));
                ASSERT_TRUE(goal.column >= 0 && goal.column < 16 && goal.row >= 0 && goal.row < 7);
            }
        }
    }
    // Without enough walks the checks above would pass without having tested anything.
    EXPECT_GT(walks, 100);
}

} // namespace
} // namespace korvash
