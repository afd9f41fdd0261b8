// Every level that ships can be won by someone who taps three times a second.
#include "encounters/maze_moves.h"
#include "engine/files.h"
#include "maze_fixture.h"

#include <sstream>

namespace korvash {
namespace {

/// The winning run that a level's source carries.
std::string solutionOf(std::string_view kind, int number)
{
    const std::string source = readFile(fmt::format("{}{}{}.txt", KORVASH_LEVEL_SOURCES, kind, number)).value();
    std::istringstream words(source.substr(0, source.find("\n\n")).substr(source.find("solution:")));
    std::string moves;
    std::string word;
    for (words >> word; words >> word && !word.ends_with(':');)
        moves += word;
    return moves;
}

class MazeLevels : public MazeTest, public testing::WithParamInterface<int> {
protected:
    void playSolution(MazeType type, std::string_view kind)
    {
        start(type, loadLevel(type, GetParam()));
        play(solutionOf(kind, GetParam()));
    }
};

using ContainerLevel = MazeLevels;
INSTANTIATE_TEST_SUITE_P(Maze, ContainerLevel, testing::Range(1, 11), testing::PrintToStringParamName());

TEST_P(ContainerLevel, IsWorthMoreThan2800)
{
    playSolution(MAZE_CONTAINER, "conti");
    EXPECT_TRUE(outcome());
    EXPECT_GT(container_bezahlung, 2800);
}

using GoodsLevel = MazeLevels;
INSTANTIATE_TEST_SUITE_P(Maze, GoodsLevel, testing::Range(1, 10), testing::PrintToStringParamName());

TEST_P(GoodsLevel, YieldsEightGoods)
{
    playSolution(MAZE_DIEBSTAHL, "diebst");
    EXPECT_TRUE(outcome());
    EXPECT_GE(container_anzahl, 8);
}

using TrainLevel = MazeLevels;
INSTANTIATE_TEST_SUITE_P(Maze, TrainLevel, testing::Range(1, 10), testing::PrintToStringParamName());

TEST_P(TrainLevel, StopsTheHeaviestTrain)
{
    playSolution(MAZE_ZUG, "zug");
    tap("Ready");
    script({0});
    tapYes();
    EXPECT_TRUE(outcome());
    EXPECT_GE(machine.sounds.size(), 13u);
}

/// How little a bot wants to be in each cell.
struct Costs {
    float& operator[](Cell place) { return values[MazeGrid::indexOf(place)]; }
    std::array<float, MazeGrid::columns * MazeGrid::rows> values{};
};

Cell stepped(const MazeGrid& cells, Cell place, Direction direction)
{
    const Cell next = neighbour(place, direction);
    return cells[next] == MazeCode::Floor ? next : place;
}

Direction cheapestStep(const MazeGrid& cells, Cell place, Costs& costs)
{
    return std::ranges::min(directions, {}, [&](Direction way) { return costs[stepped(cells, place, way)]; });
}

/// The number of steps from the nearest of these places, for every cell that can be reached.
Costs distancesFrom(MazeGrid unvisited, std::vector<Cell> queue)
{
    Costs steps;
    for (const Cell place : queue)
        unvisited.set(place, MazeCode::Wall);
    for (std::size_t done = 0; done < queue.size(); ++done) {
        const Cell here = queue[done];
        for (const Direction direction : directions) {
            if (const Cell next = stepped(unvisited, here, direction); next != here) {
                unvisited.set(next, MazeCode::Wall);
                steps[next] = steps[here] + 1;
                queue.push_back(next);
            }
        }
    }
    return steps;
}

/// The letter with which `play` taps this arrow.
char letterOf(Direction direction)
{
    return std::string_view("UDLR").at(direction - Up);
}

/// One of the shortest ways from the start to an exit.
std::string wayToExit(const MazeLevel& level)
{
    MazeGrid open = level.cells;
    std::vector<Cell> exits;
    for (const Cell place : MazeGrid::places()) {
        if (open[place] == MazeCode::Exit)
            exits.push_back(place);
        if (open[place] == MazeCode::Exit || looksLikeFloor(open[place]))
            open.set(place, MazeCode::Floor);
    }

    Costs distances = distancesFrom(open, exits);
    std::string moves;
    for (Cell place = level.player; distances[place] > 0;) {
        const Direction way = cheapestStep(open, place, distances);
        moves += letterOf(way);
        place = neighbour(place, way);
    }
    return moves;
}

using GuardedLevel = MazeLevels;
INSTANTIATE_TEST_SUITE_P(Maze, GuardedLevel, testing::Range(1, 10), testing::PrintToStringParamName());

TEST_P(GuardedLevel, CanBeCrossedUnseen)
{
    playSolution(MAZE_SCHLEICHEN, "schl");
    EXPECT_TRUE(outcome());
}

TEST_P(GuardedLevel, CannotBeRushed)
{
    MazeLevel level = loadLevel(MAZE_SCHLEICHEN, GetParam());
    const std::string way = wayToExit(level);
    start(MAZE_SCHLEICHEN, level);
    play(way);
    EXPECT_FALSE(outcome());

    level.opponents = sketch({}).opponents;
    start(MAZE_SCHLEICHEN, level);
    play(way);
    EXPECT_TRUE(outcome()) << "without the guards, the same way leads out";
}

Costs distancesToBoy(const MazeLevel& level)
{
    return distancesFrom(level.cells, {level.boy.place});
}

/// Imagines where the pursuers might go, then works back from the last step ahead to the safest way past them.
Costs risksOfCapture(const MazeLevel& level)
{
    constexpr int guesses = 10;
    std::array<Costs, 11> risksAhead;

    std::vector<Cell> places;
    for (const MazeFigure& pursuer : level.opponents) {
        places.push_back(pursuer.place);
        for (int guess = 0; guess < guesses; ++guess) {
            MazeFigure imagined = pursuer;
            float weight = 1;
            for (Costs& risks : risksAhead) {
                risks[imagined.place] += weight;
                auto_bewegung(level.cells, imagined, level.player, gang().status);
                risks[imagined.place] += weight;
                // They are a little quicker than the player, and now and then gain a step.
                for (const Direction direction : directions)
                    risks[neighbour(imagined.place, direction)] += 0.3f * weight * weight;
                weight *= 0.8f;
            }
        }
    }

    // Of equally safe ways, the one that ends farthest from them.
    Costs later = distancesFrom(level.cells, places);
    for (float& distance : later.values)
        distance *= -0.02f;
    for (auto risks = risksAhead.rbegin(); risks != risksAhead.rend(); later = *risks++) {
        for (const Cell place : MazeGrid::places()) {
            if (level.cells[place] == MazeCode::Floor)
                (*risks)[place] += later[stepped(level.cells, place, cheapestStep(level.cells, place, later))];
        }
    }
    return later;
}

/// Played by a bot that sees where everyone is, but not what the dice will say.
class ChaseLevel : public MazeLevels {
protected:
    bool winsOneOfAFewTries(MazeType type, Costs (*weigh)(const MazeLevel&))
    {
        for (int tries = 0; tries < 20; ++tries) {
            start(type, loadLevel(type, GetParam()));
            for (const MazeLevel& level = find<MazeScene>()->level(); takesInput();) {
                Costs costs = weigh(level);
                play(std::string{letterOf(cheapestStep(level.cells, level.player, costs))});
            }
            if (outcome())
                return true;
        }
        return false;
    }
};

INSTANTIATE_TEST_SUITE_P(Maze, ChaseLevel, testing::Range(1, 9), testing::PrintToStringParamName());

TEST_P(ChaseLevel, ThePursuersCanBeOutrun)
{
    EXPECT_TRUE(winsOneOfAFewTries(MAZE_FLUCHT, risksOfCapture));
}

TEST_P(ChaseLevel, TheBoyCanBeCaught)
{
    EXPECT_TRUE(winsOneOfAFewTries(MAZE_FANGEN, distancesToBoy));
}

} // namespace
} // namespace korvash
