/*
 * Checks the maze's rules by calling them directly on sketched levels, without a running maze or
 * its clock. The step functions change the cells or the figure handed to them, and the tests
 * compare what is left behind. Where chance decides, the rolls are scripted first, and two
 * neighbouring numbers with different results show where a threshold lies.
 */
#include "encounters/maze_moves.h"

#include "maze_fixture.h"

namespace korvash {
namespace {

using MazeRules = GameTest;

TEST_F(MazeRules, ALevelFileIsReadLineByLineAndWhatItLacksIsZero)
{
    std::string text = " 17 box\r\n+16\nnothing\n-3\n";
    for (int cell = 5; cell <= 540; ++cell)
        text += cell == 28 ? "18\n" : "1\n";
    text += "2\n3\n4\n5\n6\n7\n8\n9\n2147483647\n-9\n12\n13\n580\n250";

    const MazeLevel level = parseLevel(text);
    EXPECT_EQ((level.cells[{1, 1}]), MazeCode::Box);
    EXPECT_EQ((level.cells[{2, 1}]), MazeCode::Spot);
    EXPECT_EQ((level.cells[{3, 1}]), MazeCode::Floor);
    EXPECT_EQ((level.cells[{1, 2}]), MazeCode::Exit);
    EXPECT_EQ(level.player, (Cell{2, 3}));
    EXPECT_EQ(level.opponents[2].place, (Cell{8, 9}));
    // No int follows 2147483647, yet the neighbour asked for must still be a place outside the
    // grid.
    EXPECT_FALSE(MazeGrid::contains(neighbour(level.opponents[3].place, Right)));
    EXPECT_EQ(level.boy.place, (Cell{12, 13}));
    EXPECT_EQ(level.timeLimit, 120);
    EXPECT_EQ(level.payment, 250);

    const MazeLevel cutOff = parseLevel("1\n1");
    EXPECT_EQ(cutOff.cells.count(MazeCode::Floor), 538);
    EXPECT_EQ(cutOff.player, Cell{});
    EXPECT_EQ(cutOff.timeLimit, 700);
}

TEST_F(MazeRules, ABoxMovesOnlyOntoOpenGround)
{
    // Two equal sketches mean that nothing may move. A box leaves its spot behind, but a path it
    // is pushed onto becomes plain box.
    const std::pair<std::string_view, std::string_view> pushes[] = {
        {"P$ ", " P$"}, {"P$.", " P*"}, {"P$4", " P$"}, {"P* ", " .$"}, {"P*.", " .*"}, {"P$$", "P$$"},
        {"P$*", "P$*"}, {"P$#", "P$#"}, {"P$E", "P$E"}, {"P$=", "P$="}, {"P= ", "P= "},
    };
    for (const auto& [before, after] : pushes) {
        MazeLevel level = sketch({before});
        const MazeGrid expected = sketch({after}).cells;
        stepPlayer(level.cells, level.player, Right, true);
        EXPECT_EQ(level.player.column, before == after ? 1 : 2) << before;
        for (int x = 1; x <= 3; ++x)
            EXPECT_EQ((level.cells[{x, 1}]), (expected[{x, 1}])) << before;
    }

    // To the left the box would leave the grid, and upwards the player would. To the right there
    // is room, but the last argument forbids pushing.
    MazeLevel edge = sketch({"$P$ "});
    EXPECT_EQ(stepPlayer(edge.cells, edge.player, Left, true), PlayerMove::Blocked);
    EXPECT_EQ(stepPlayer(edge.cells, edge.player, Up, true), PlayerMove::Blocked);
    EXPECT_EQ(stepPlayer(edge.cells, edge.player, Right, false), PlayerMove::Blocked);
}

TEST_F(MazeRules, APursuerHomesInMoreSurelyOnAHigherRankAndTurnsBackOnlyAtAWall)
{
    const auto step = [this](MazeLevel level, int rank, std::initializer_list<int> rolls) {
        script(rolls);
        const int drawnBefore = machine.rollsDrawn;
        auto_bewegung(level.cells, level.opponents[0], level.player, rank);
        EXPECT_EQ(machine.rollsDrawn - drawnBefore, std::ssize(rolls));
        return level.opponents[0].heading;
    };

    // The pursuer heads right and the player is straight above. With the second roll fixed at 1,
    // he homes in if the first exceeds 25 at rank 0, or 15 at rank 10.
    const MazeLevel turning = sketch({"#P#", "# #", " a "});
    EXPECT_EQ(step(turning, 0, {26, 1}), Up);
    EXPECT_EQ(step(turning, 0, {25, 1}), Right);
    EXPECT_EQ(step(turning, 10, {16, 1}), Up);
    EXPECT_EQ(step(turning, 10, {15, 1}), Right);

    // With open floor ahead he goes on, even away from the player. An exit stops him like a wall,
    // so he turns back.
    EXPECT_EQ(step(sketch({"P a "}), 0, {0}), Right);
    EXPECT_EQ(step(sketch({"P aE"}), 0, {99, 0}), Left);
}

TEST_F(MazeRules, TheBoyRunsAnyWayButTowardsThePlayerUnlessHeLosesHisHead)
{
    const auto step = [this](int whim, int choice) {
        MazeLevel level = sketch({"# ##", " b P", "# ##"});
        script({whim, choice});
        stepBoy(level.cells, level.boy, level.player);
        return level.boy.heading;
    };
    // From a whim of 14 the way to the player is left out, so choice 3 means Up; at 13 it is
    // included, and the same choice means Right.
    EXPECT_EQ(step(14, 1), Down);
    EXPECT_EQ(step(14, 2), Left);
    EXPECT_EQ(step(14, 3), Up);
    EXPECT_EQ(step(13, 3), Right);
}

TEST_F(MazeRules, AGuardKeepsToHisOwnPathAndTurnsAtItsEnds)
{
    // The branch above {2, 2} is on his path too, but he passes it and turns back only before the
    // cell of another path.
    MazeLevel level = sketch({"#1##", "g114"});
    std::vector<Cell> round;
    for (int steps = 0; steps < 5; ++steps) {
        stepGuard(level.cells, level.opponents[0], pathOfGuard(0));
        round.push_back(level.opponents[0].place);
    }
    EXPECT_EQ(round, (std::vector<Cell>{{2, 2}, {3, 2}, {2, 2}, {1, 2}, {2, 2}}));
}

TEST_F(MazeRules, AGuardLooksAheadAndAsideUntilSomethingIsInTheWay)
{
    const auto sees = [](const MazeLevel& level) { return gesehen(level.cells, level.opponents[0], level.player); };
    // Floor, other paths and an exit do not block his view. Below, he misses a player behind his
    // back, and a wall, a box or even an empty spot hides one.
    EXPECT_TRUE(sees(sketch({"g1 4EP"})));
    EXPECT_TRUE(sees(sketch({"P", " ", "g"})));
    EXPECT_TRUE(sees(sketch({"g", " ", "P"})));
    for (const std::string_view hidden : {"P g", "g#P", "g$P", "g.P"})
        EXPECT_FALSE(sees(sketch({hidden}))) << hidden;

    const MazeLevel level = sketch({"g"});
    EXPECT_TRUE(gesehen(level.cells, level.opponents[0], {1, 1}));
}

TEST_F(MazeRules, WhoeverIsWalledInAtTheEdgeStaysPut)
{
    const MazeGrid cells = sketch({" #P"}).cells;
    MazeFigure figure{{1, 1}, Left};
    auto_bewegung(cells, figure, {3, 1}, 0);
    stepBoy(cells, figure, {3, 1});
    stepGuard(cells, figure, pathOfGuard(0));
    EXPECT_EQ(figure.place, (Cell{1, 1}));
}

} // namespace
} // namespace korvash
