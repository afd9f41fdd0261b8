/*
 * Plays whole mazes as a player would: a level is pushed as a scene, arrows and buttons are
 * tapped, and simulated time passes until the maze reports and closes. Results are read from the
 * globals maze_success, container_anzahl and container_bezahlung, which outlive a maze, so some
 * tests set them beforehand to prove that a maze changes them or leaves them alone. Other tests
 * look at the sprites on screen, at several screen sizes and frame rates. A test that starts
 * several mazes ends each one before the next, by playing it out or with loseMaze.
 */
#include "maze_fixture.h"
#include "support/mazes.h"

#include "engine/picture_scales.h"

namespace korvash {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Maze : public MazeTest {
protected:
    /// How long it takes from now until the maze has closed.
    double secondsToClose()
    {
        // Time is read from the simulated clock, and outcome() also checks that the maze reported
        // exactly once since it was started.
        const double since = machine.clock;
        outcome();
        return machine.clock - since;
    }

    // The time between the end of a maze and its scene being gone. Expected durations add it, so
    // 21 seconds of play are measured as 21.75.
    static constexpr double closingSeconds = 0.75;
};

TEST_F(Maze, ASceneStartsARandomLevelOrTheOneItAsksForAndHearsBackBeforeTheMazeCloses)
{
    push(createScene<HouseScene>());
    HouseScene& house = *find<HouseScene>();
    const auto boxesInLevel = [](int number) { return loadLevel(MAZE_CONTAINER, number).cells.count(MazeCode::Box); };
    // A report counts only while three scenes are stacked, that is, while the maze still lies on
    // top of the house. One that came after the maze was taken off would add nothing, and the
    // final count of 2 would fail.
    const auto onResult = [this] { reports += director().sceneCount() == 3; };

    // The roll of 10 picks level 1. The second maze names its level, so the number of rolls drawn
    // stays at 1.
    script({10});
    house.maze(MAZE_CONTAINER, onResult);
    frame();
    EXPECT_THAT(spritesOf(MazePicture::Box), SizeIs(boxesInLevel(1)));
    loseMaze(*this);
    EXPECT_EQ(container_anzahl, containerRunFailed);

    house.container(onResult, 3);
    frame();
    EXPECT_TRUE(shows(fmt::format("Time: {}\n", loadLevel(MAZE_CONTAINER, 3).timeLimit)));
    winMaze(*this, {.boxes = 4, .value = 900});
    EXPECT_EQ(container_bezahlung, 900);

    EXPECT_EQ(machine.rollsDrawn, 1);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(find<HouseScene>(), &house);
}

TEST_F(Maze, OutlastingThePursuersTakesTwentyOneSecondsFromTheFirstTap)
{
    // An escape has no boxes to count, so this value must still be there at the end.
    container_anzahl = 7;
    start(MAZE_FLUCHT, sketch({"PE#a "}));
    // The clock waits for the first tap, so two idle seconds cost nothing. The 60 seconds of the
    // sketch are not used here: an escape has 20, and it ends a second after the display would
    // reach zero, hence 21.
    wait(2);
    EXPECT_EQ(page(), "Time: 20\n");

    tapTag(Right); // an exit means nothing here
    EXPECT_NEAR(secondsToClose(), 21 + closingSeconds, 0.1);
    EXPECT_TRUE(maze_success);
    EXPECT_TRUE(earned(Achievement::Escape));
    EXPECT_TRUE(earned(Achievement::Escapes));
    EXPECT_EQ(container_anzahl, 7);
}

TEST_F(Maze, APursuerWhoReachesThePlayerEndsTheEscape)
{
    // Starts from the opposite of the expected result, so that a value left untouched would fail.
    maze_success = true;
    start(MAZE_FLUCHT, sketch({"a   P"}));
    // The tap goes against the edge and merely starts the clock. The pursuer is four cells away
    // and steps every 0.3 s, so he arrives within 1.2 s, and with 0.75 s for closing that is below
    // 3.
    tapTag(Up);
    EXPECT_LT(secondsToClose(), 3);
    EXPECT_FALSE(maze_success);
    EXPECT_FALSE(earned(Achievement::Escape));
}

TEST_F(Maze, TheBoyIsCaughtInADeadEndOrGetsAwayWithTime)
{
    start(MAZE_FANGEN, sketch({"P   b"}));
    play("RRRR");
    EXPECT_TRUE(outcome());

    // The wall keeps the two apart, so only the clock can end this. The boy's limit is 30 seconds
    // whatever the level says, plus the one after zero.
    start(MAZE_FANGEN, sketch({"P #b "}));
    tapTag(Right);
    EXPECT_NEAR(secondsToClose(), 31 + closingSeconds, 0.1);
    EXPECT_FALSE(maze_success);
}

TEST_F(Maze, TheSneakIsOverAtTheExitOrInAGuardsSight)
{
    const MazeLevel hall = sketch({"P###E", " ### ", "  1g1", "#### "});
    // The line of sight is the only sprite expected in pure red, and there must be exactly one.
    const auto showsRedLine = [] { return std::ranges::count(findAll<Sprite>(), colors::red, &Sprite::color) == 1; };

    // A row of wall hides the guard's path, so the player may wait and then leave. This kind of
    // maze has no time limit, and the page stays empty.
    start(MAZE_SCHLEICHEN, sketch({"P E", "###", "g11"}));
    EXPECT_EQ(page(), "");
    play("R......R");
    EXPECT_TRUE(outcome());

    start(MAZE_SCHLEICHEN, hall);
    // The second step down brings the player into the guard's row. Input ends as soon as he is
    // seen, but the red line waits until the guard has finished his step, which 0.35 s allows for.
    play("D");
    tapTag(Down);
    waitUntil([this] { return !takesInput(); }, 1);
    EXPECT_FALSE(showsRedLine()) << "the guard is still on his way to where he looks from";
    wait(0.35);
    EXPECT_TRUE(showsRedLine());
    EXPECT_FALSE(outcome());
}

TEST_F(Maze, PursuersGuardsAndTheBoyStepAsTimePassesAtTheScreensRateAndSteadilyThoughEachFrameIsEarlyOrLate)
{
    // A step comes with the first frame by which 0.3 s have passed, for the boy 0.21 s.
    const struct {
        // At 55 frames a second 0.3 s are 16.5 frames, so the step falls on the 17th, and the
        // boy's 0.21 s are 11.55, so the 12th. At 50, 60 and 120 the 0.3 s end exactly on a frame,
        // and one that comes slightly early must not delay the step by another.
        int rate;
        int pursuerFrames;
        int boyFrames;
    } screens[] = {{50, 15, 11}, {55, 17, 12}, {60, 18, 13}, {75, 23, 16}, {120, 36, 26}, {144, 44, 31}};
    // Frames on time, or each a little early or late as a real screen brings them: at sixty a second, by a fraction
    // of a millisecond, and by as large a part of a frame at the other rates.
    constexpr std::array<double, 7> jitter{0.6, -0.9, 0.3, -0.4, 0.8, -0.7, -0.5};
    // The player is sealed in at the top, so nobody can reach or see him. The runner has a
    // corridor of eight cells, and twelve steps make him turn around at least once.
    const MazeLevel chase = sketch({"P#", "##", "a       "});
    const MazeLevel sneak = sketch({"P#", "##", "g1111111"});
    const MazeLevel catchBoy = sketch({"P#", "##", "b       "});

    for (const auto& [rate, pursuerFrames, boyFrames] : screens) {
        for (const bool onTime : {true, false}) {
            int n = 0;
            double due = 0;
            const auto nextFrame = [&, rate, onTime] {
                due += 1.0 / rate;
                // The shift is added to the ideal time and not to the previous frame's, so errors
                // do not pile up. It shrinks with the frame: 0.6 ms at sixty frames a second
                // become 0.3 ms at 120.
                machine.clock = due + (onTime ? 0 : jitter.at(++n % jitter.size()) / 1000 * 60 / rate);
                director().advance();
            };
            for (const auto& [type, level, frames] : {std::tuple{MAZE_FLUCHT, chase, pursuerFrames},
                                                      {MAZE_SCHLEICHEN, sneak, pursuerFrames},
                                                      {MAZE_FANGEN, catchBoy, boyFrames}}) {
                SCOPED_TRACE(fmt::format("maze kind {} at {} frames a second, {}", static_cast<int>(type), rate,
                                         onTime ? "on time" : "each early or late"));
                start(type, level);
                due = machine.clock;
                for (int frame = 0; frame < 2 * rate; ++frame) // long enough to tell the screen's rate
                    nextFrame();
                const MazeScene& maze = *find<MazeScene>();
                const auto runner = [&] {
                    return type == MAZE_FANGEN ? maze.level().boy.place : maze.level().opponents[0].place;
                };

                tapTag(Up); // into the wall: the player stays, the others set off
                // The tap itself has moved the clock on, so the ideal times start afresh from
                // here.
                due = machine.clock;
                std::vector<int> stepFrames;
                // The upper bound leaves room for one step more than needed and ends the loop if
                // the runner stands still.
                for (int frame = 1; stepFrames.size() < 12 && frame <= 13 * frames; ++frame) {
                    const Cell before = runner();
                    nextFrame();
                    if (runner() != before)
                        stepFrames.push_back(frame);
                }
                ASSERT_THAT(stepFrames, SizeIs(12));
                // Compares the gaps between steps, eleven for twelve steps. How long the first one
                // takes after the tap is left open.
                for (std::size_t step = 1; step < stepFrames.size(); ++step)
                    EXPECT_EQ(stepFrames[step] - stepFrames[step - 1], frames) << "step " << step;
                loseMaze(*this);
            }
        }
    }
}

TEST_F(Maze, ABoxThatStartsOnItsSpotIsOnePictureWithNothingUnderItAndLaysNoTrack)
{
    const auto count = [](MazePicture picture) { return std::ssize(spritesOf(picture)); };
    const auto boxOnSpot = [] { return boxOnScreen(*spritesOf(MazePicture::BoxOnSpot).at(0)); };
    const auto picturesOnTheBox = [&] {
        // Counts the sprites that cover exactly the same rectangle as the box. A spot or track
        // laid under it would make two.
        return std::ranges::count(findAll<Sprite>(), boxOnSpot(),
                                  [](const Sprite* sprite) { return boxOnScreen(*sprite); });
    };

    start(MAZE_CONTAINER, sketch({"P*.E"}));
    EXPECT_EQ(picturesOnTheBox(), 1);
    EXPECT_EQ(count(MazePicture::Spot), 1) << "the empty spot's";
    loseMaze(*this);

    // The siding's right end starts with a box on it, and below that the track is an upper one again.
    start(MAZE_ZUG, sketch({"P", "..*", "..."}));
    EXPECT_EQ(picturesOnTheBox(), 1);
    // Five of the six spots get a track. Those with no track directly above them are upper ones:
    // two in the first row, and the one below the box.
    EXPECT_EQ(count(MazePicture::UpperTrack), 3);
    EXPECT_EQ(count(MazePicture::LowerTrack), 2);
    // The track ends where the box's left edge begins, since nothing is laid under the box.
    EXPECT_NEAR(find<MazeBoard>()->track().trackRight, boxOnSpot().x, 0.01);
    loseMaze(*this);
}

TEST_F(Maze, ABoxIsDrawnOverThePlayerUnlessItStartsOnItsSpot)
{
    start(MAZE_CONTAINER, sketch({"P*$."}));
    const DrawList list = drawList();
    // Quads are drawn in list order, so a larger index means further in front.
    const auto depth = [&](MazePicture picture) {
        const auto quad = std::ranges::find(list.quads(), director().atlas().frame(frameOf(picture)), &Quad::source);
        EXPECT_NE(quad, list.quads().end()) << frameOf(picture);
        return quad - list.quads().begin();
    };
    EXPECT_LT(depth(MazePicture::BoxOnSpot), depth(MazePicture::Player));
    EXPECT_GT(depth(MazePicture::Box), depth(MazePicture::Player));
}

class MazeOfLoot : public Maze, public testing::WithParamInterface<MazeType> {
protected:
    // The maze is already running when a test body begins, so any rolls drawn for its start have
    // been counted by then.
    MazeOfLoot() { start(GetParam(), sketch({"P$.*", "E$ ."})); }

    void expectFailure()
    {
        // A failed run is marked by a special count, and nothing is paid, however many boxes stood
        // on spots.
        EXPECT_FALSE(maze_success);
        EXPECT_EQ(container_anzahl, containerRunFailed);
        EXPECT_EQ(container_bezahlung, 0);
    }
};

INSTANTIATE_TEST_SUITE_P(ContainersAndGoods, MazeOfLoot, testing::Values(MAZE_CONTAINER, MAZE_DIEBSTAHL),
                         [](const auto& maze) { return maze.param == MAZE_CONTAINER ? "Containers" : "Goods"; });

TEST_P(MazeOfLoot, TheExitPaysForEveryBoxOnASpot)
{
    EXPECT_EQ(machine.rollsDrawn, GetParam() == MAZE_DIEBSTAHL ? 2 : 0);
    // The push right puts a box on the spot at {3, 1}, next to the one that started on its own.
    // Back left and down is the exit. Two boxes at 500 make 1000; the box in the second row is on
    // no spot and earns nothing.
    play("RLD");
    EXPECT_TRUE(outcome());
    EXPECT_EQ(container_anzahl, 2);
    EXPECT_EQ(container_bezahlung, 1000);
}

TEST_P(MazeOfLoot, RunningOutOfTimeLosesEverything)
{
    // After this push two boxes stand on spots, yet without reaching the exit they are worth
    // nothing. Of the 60 seconds and the one after zero, 31 are left after the wait.
    tapTag(Right);
    wait(30);
    EXPECT_NEAR(secondsToClose(), 31 + closingSeconds, 0.1);
    expectFailure();
}

TEST_P(MazeOfLoot, TheQuestionStopsTheClockAndGivingUpIsFinal)
{
    // The two moves take about two thirds of a second. Had the three seconds at the question
    // counted as well, the display would be well below 59.
    play("RL");
    tap("Give up");
    wait(3);
    tapNo();
    EXPECT_TRUE(shows("Time: 59"));

    tap("Give up");
    tapYes();
    EXPECT_THAT(buttons(), IsEmpty());
    // Once confirmed, the buttons are gone at once, and the maze lingers for a second before it
    // closes.
    EXPECT_NEAR(secondsToClose(), 1 + closingSeconds, 0.1);
    expectFailure();
}

TEST_F(Maze, AMissingLevelOrAStartOutsideTheGridEndsByItself)
{
    for (const MazeType type : {MAZE_FLUCHT, MAZE_FANGEN, MAZE_CONTAINER, MAZE_DIEBSTAHL, MAZE_ZUG, MAZE_SCHLEICHEN}) {
        start(type, loadLevel(type, 77));
        EXPECT_FALSE(outcome());
    }

    MazeLevel odd = sketch({"P E"});
    // One opponent stands just left of the grid and another just beyond its bottom right corner,
    // which is {27, 20}. Neither they nor an unknown cell code may keep the player from winning.
    odd.opponents.fill({{0, 1}, Left});
    odd.opponents[1].place = {28, 21};
    odd.cells.set({5, 5}, MazeCode{999});
    start(MAZE_SCHLEICHEN, odd);
    play("R..R");
    EXPECT_TRUE(outcome());

    start(MAZE_ZUG, sketch({"P"})); // without any track
    tap("Ready");
    tapYes();
    EXPECT_FALSE(outcome());
}

/// A siding with this many boxes on it, and one more that the player can push there.
MazeLevel siding(int boxes)
{
    // Spots are swapped for boxes from the second one on, so the row stays 15 long and the first
    // spot is free for the player's box. With 11 boxes it is one empty spot, eleven boxes and
    // three empty spots. There is room for 14 at most.
    std::string spots(15, '.');
    spots.replace(1, boxes, boxes, '*');
    return sketch({"P", "$", spots, "==============="});
}

TEST_F(Maze, TheTrainStopsOnlyWhenTheBoxesBrakeItByMoreThanAHundred)
{
    const struct {
        // Each roll is tried with the largest number of boxes that fails and the smallest that
        // succeeds. If every box brakes by the same whole number, that is 8 at roll 0, 10 at roll
        // 2 and 12 at roll 4: 12 x 8 = 96 fails and 13 x 8 = 104 stops the train, while 10 x 10 is
        // exactly 100 and not enough.
        int roll, boxes;
        bool stops;
    } runs[] = {{0, 12, false}, {0, 13, true}, {2, 10, false}, {2, 11, true}, {4, 8, false}, {4, 9, true}};

    for (const auto& [roll, boxes, stops] : runs) {
        machine.sounds.clear();
        // One box fewer is laid out because the step down pushes the last one into place.
        start(MAZE_ZUG, siding(boxes - 1));
        play("D");
        tap("Ready");
        script({roll});
        tapYes();
        EXPECT_THAT(buttons(), IsEmpty());
        EXPECT_EQ(outcome(), stops) << boxes << " boxes";
        // One bang for each box on the siding, whether the train stops or not. The list is cleared
        // before each run because it would otherwise keep growing.
        EXPECT_EQ(machine.sounds, std::vector<std::string>(boxes, "handgranate.wav"));
    }
}

TEST_F(Maze, TheGridIsCentredWhereAUnitIsAPixelAndACutOutMovesItLeftByHalfItsWidthInUnits)
{
    // On 2400 x 1080 with a cut-out of 80 pixels the safe area is 2320 / 1.6875 = 1374.81 units wide, and the grid's
    // left edge lies (1374.81 - 800) / 2 - 80 / 2 = 247.41 units right of the cut-out, at pixel 80 + 247.41 x 1.6875.
    const struct {
        Screen screen;
        // A cell is 28.75 units wide, which at 1.6875 pixels to the unit makes 48.515625.
        float left, cell; ///< pixels
    } screens[] = {
        {screens::page, 168, 28.75}, {screens::fullHd, 285, 48.515625}, {screens::wideWithCutOut, 497.5, 48.515625}};

    for (const auto& [screen, left, cell] : screens) {
        SCOPED_TRACE(fmt::format("{} pixels wide", screen.size.width));
        machine.screen = screen;
        startBare();
        start(MAZE_CONTAINER, sketch({"P$.", "  E"}));
        // Columns count from 1, so on the page column 3 begins at 168 + 2 x 28.75 = 225.5.
        const auto expectInColumn = [&](MazePicture picture, int column) {
            EXPECT_NEAR(boxOnScreen(*spritesOf(picture).at(0)).x, left + cell * (column - 1), 0.01) << frameOf(picture);
        };
        expectInColumn(MazePicture::Player, 1);
        expectInColumn(MazePicture::Box, 2);
        expectInColumn(MazePicture::Spot, 3);

        play("R");
        expectInColumn(MazePicture::Player, 2);
        expectInColumn(MazePicture::Box, 3);
        loseMaze(*this);
    }
}

TEST_F(Maze, TheFloorsFlagstonesLieUnderTheCellsOnScreensOfItsShape)
{
    // The floor is baked sharper than the page, but its flagstones, a cell wide, still alternate from cell to cell.
    for (const Screen& screen : {screens::page, screens::fullHd}) {
        SCOPED_TRACE(fmt::format("{} pixels wide", screen.size.width));
        machine.screen = screen;
        startBare();
        start(MAZE_CONTAINER, sketch({"P$.", "  E"}));
        const auto sprites = findAll<Sprite>();
        const auto floor = std::ranges::find(sprites, director().atlas().page("fluchtbg.jpg"), &Sprite::picture);
        ASSERT_NE(floor, sprites.end());
        // The floor is drawn without the other sprites, so the colours read below are its own.
        const sdl::Surface drawn = drawAlone({*floor});

        const Rect player = boxOnScreen(*spritesOf(MazePicture::Player).at(0));
        // The player's picture serves as the measure of a cell: the colour is taken that many
        // widths to the right of its centre.
        const auto lightness = [&](int cells) {
            const Color colour = colourAt(drawn, player.centre() + Vec2{player.width * cells, 0});
            return colour.r + colour.g + colour.b;
        };
        // If one flagstone is darker than the next, that one must be lighter than its successor. A
        // plain floor, or stones of another width that put two alike side by side, would break the
        // alternation.
        for (int column = 0; column < 6; ++column) {
            EXPECT_NE(lightness(column) < lightness(column + 1), lightness(column + 1) < lightness(column + 2))
                << column;
        }
        loseMaze(*this);
    }
}

TEST_F(Maze, ItsTilesHaveATexelForEachPixelInEveryWindowThatTheGameOpens)
{
    for (const float scale : pictureScales) {
        SCOPED_TRACE(fmt::format("{} times the page", scale));
        machine.screen = {{pageWidth * scale, pageHeight * scale}};
        startBare();
        start(MAZE_CONTAINER, sketch({"P$.", "  E"}));
        std::vector<const Sprite*> tiles;
        for (const Sprite* sprite : findAll<Sprite>()) {
            if (sprite->picture() == director().atlas().page("flucht1.png"))
                tiles.push_back(sprite);
        }
        // Makes sure that there are tiles to compare, since an empty list would have no unlike
        // texels either.
        EXPECT_GT(tiles.size(), 4u); // the walls about the player, the box, the spot and the exit
        EXPECT_EQ(unlikeTexels(tiles, scale), 0);
        loseMaze(*this);
    }
}

class MazeOnScreen : public Maze, public testing::WithParamInterface<Screen> {
protected:
    // The screen is set before the game is started on it, so the mazes below are laid out for that
    // size.
    MazeOnScreen()
    {
        machine.screen = GetParam();
        startBare();
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, MazeOnScreen,
                         testing::Values(screens::page, screens::fullHd, screens::wideWithCutOut),
                         testing::PrintToStringParamName());

TEST_P(MazeOnScreen, StandingNextToSomeoneIsNotTouching)
{
    // Walks down the grid diagonally, from {2, 3} to {26, 19}, so that rounding to pixels is tried
    // at many places. All is wall, so the four pursuers cannot step onto the player, and only a
    // touch between neighbouring cells could end the maze.
    for (int x = 2; x < MazeGrid::columns; x += 3) {
        MazeLevel level = sketch({});
        level.player = {x, 2 + x * 2 / 3};
        for (const Direction side : directions)
            level.opponents.at(side - Up).place = neighbour(level.player, side);
        start(MAZE_FLUCHT, level);
        play("U.");
        EXPECT_TRUE(takesInput()) << "in column " << x;
        loseMaze(*this);
    }
}

// The train's steps are one cell long, so its tail always comes to rest exactly on the end of the track.
TEST_P(MazeOnScreen, TheTrainComesWhenTimeIsUpShowsOnlyOverItsTrackAndGetsThrough)
{
    MazeLevel level = siding(0);
    // A limit of one second is over after two, as the second after zero counts too. No button is
    // pressed: the train sets off by itself.
    level.timeLimit = 1;
    start(MAZE_ZUG, level);
    const auto track = spritesOf(MazePicture::LowerTrack);
    // The lower row of track runs the full length of the siding, so its first and last pictures
    // mark where the train may be seen.
    const float left = boxOnScreen(*track.front()).x;
    const float right = boxOnScreen(*track.back()).right();

    tapTag(Up);
    waitUntil([] { return find<MailTrain>(); }, 2.1);
    EXPECT_THAT(buttons(), IsEmpty());

    const double since = machine.clock;
    Node& train = *find<MailTrain>();
    float widest = 0;
    waitUntil([&] {
        // Has to come first, because the train goes with the maze and must not be looked at
        // afterwards.
        if (hasLeft())
            return true;
        for (const Sprite* picture : findAll<Sprite>(train)) {
            const Rect shown = boxOnScreen(*picture);
            EXPECT_GT(shown.x, left - 0.1f);
            EXPECT_LT(shown.right(), right + 0.1f);
            widest = std::max(widest, shown.width / train.size.width);
        }
        return false;
    });
    // At some moment the whole train was in view. Without this, a train that stayed hidden would
    // pass the checks above.
    EXPECT_NEAR(widest, 1, 0.001);
    // The front crosses 15 cells of track, and 6 more steps take the tail to the end, at 0.2 s
    // each: 4.2 s, and 4.95 with the closing.
    EXPECT_NEAR(machine.clock - since, (15 + 6) * 0.2 + closingSeconds, 0.4);
    EXPECT_FALSE(outcome());
}

} // namespace
} // namespace korvash
