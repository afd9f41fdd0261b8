/*
 * Plays the city map by tapping its arrows and captions, then checks the game's state and the
 * screen. driveOut puts the gang on a cell and opens City; press and move steer from there, and
 * wait gives the charge for a move, the scrolling and the change of turn time to come about. The
 * tests set and read the game's global variables, such as schritte, haus and current_gang. The
 * picture tests start the game again for each window and look at single pixels, some of them with
 * chosen nodes drawn alone on red.
 */
#include "buildings/building_scene.h"
#include "buildings/entrance.h"
#include "core/savestate.h"
#include "core/tables.h"
#include "engine/picture_scales.h"
#include "support/game_test.h"
#include "turn/city.h"
#include "turn/city_tiles.h"
#include "turn/collect_ransom_scene.h"
#include "turn/next_month_scene.h"
#include "turn/police_control_scene.h"
#include "ui/map_layer.h"
#include "ui/window.h"

#include <cmath>
#include <set>
#include <typeindex>

namespace korvash {
namespace {

class Town : public GameTest {
protected:
    // The gang is set up before City is created, so that the scene opens on its cell, and one
    // frame runs before the first tap. Entering the city starts the count of steps again and
    // clears verbrechen, so a test that needs a certain number of steps sets it after this call.
    void driveOut(Cell cell = {25, 20}, int vehicle = Vehicle::Feet)
    {
        anzahl_spieler = 3;
        gang().xpos = cell.column;
        gang().ypos = cell.row;
        gang().fahrzeug = vehicle;
        director().replaceScene(create<City>());
        frame();
    }

    // Queues no roll: for a refused move, for walking into a building, or after a roll that the
    // test has scripted itself.
    void press(Direction direction) { tapPicture(arrowFrame(direction)); }

    /// A move that meets no road check.
    void move(Direction direction)
    {
        script({1});
        press(direction);
    }

    static Cell position() { return {gang().xpos, gang().ypos}; }
};

TEST_F(Town, MovesAreChargedWhenTheCarArrivesAndTheHighwayCostsHalf)
{
    // Left over as if from an earlier turn. If entering the city kept the 9, the first move would
    // bring the count to 10 instead of 1.
    schritte = 9;
    verbrechen = 132;
    driveOut({16, 8}, 2);
    EXPECT_EQ(verbrechen, 0);

    move(Down);
    // The car is still on its way and nothing is charged yet, so all 27 steps show.
    EXPECT_THAT(page(), HasSubstr("27 Steps"));
    wait(0.4);
    press(Left);
    wait(0.4);
    EXPECT_EQ(schritte, 1) << "a refused move is free";

    move(Down);
    move(Left);
    move(Left);
    wait(0.4);
    EXPECT_EQ(position(), (Cell{14, 10}));
    EXPECT_EQ(gang().kommt, Side::Right);
    // The first move cost 1 and the three after it half a step each. Of 27 steps 24.5 are left,
    // which the dashboard shows as 24.
    EXPECT_EQ(schritte, 2.5);
    EXPECT_THAT(page(), HasSubstr("24 Steps"));
    EXPECT_TRUE(showsPicture("car1.png"));
    EXPECT_NE(find<ParticleSystem>(), nullptr);
}

// All four taps come before the first wait and all move gang 1, from column 25 to 21. A second
// handover would make it gang 3's turn, and a tap that reached the next gang would move bande[2]
// off column 25.
TEST_F(Town, QuickTapsHandTheTurnOverOnlyOnce)
{
    driveOut();
    schritte = 24;
    for (const Direction direction : {Left, Left, Left, Left})
        move(direction);
    wait(1);
    EXPECT_NE(find<NextMonthScene>(), nullptr);
    EXPECT_EQ(current_gang, 2);
    EXPECT_EQ(bande[1].xpos, 21);
    EXPECT_EQ(bande[2].xpos, 25);
}

TEST_F(Town, AVisitCostsItsTimeAndIsSavedAndMayEndTheTurn)
{
    driveOut();
    press(Down);
    EXPECT_EQ(haus, 132);
    machine.clock += 95;
    // Changed during the visit, so that a game saved on the way in would bring back the old sum
    // when the file is read below.
    gang().geld = 4711;
    tap("Nothing.");
    EXPECT_EQ(schritte, 5);
    EXPECT_EQ(position(), (Cell{25, 20}));
    ASSERT_TRUE(gGamestate->savestate->readCurrentGame(currentGameFile));
    EXPECT_EQ(gang().geld, 4711);

    // The charge for this move is still to come when the visit uses up the steps.
    move(Right);
    press(Down);
    useUpSteps();
    tap("Nothing.");
    wait(1);
    EXPECT_EQ(current_gang, 2);
    EXPECT_EQ(director().sceneCount(), 1);
}

TEST_F(Town, ARideCostsSixMoreStepsAndBringsTheCarBackIntoView)
{
    driveOut();
    press(Down);
    // Stands in for the ride: the gang comes out of the building at a distant cell, with ubahn
    // set.
    gang().xpos = 45;
    gang().ypos = 38;
    ubahn = true;
    tap("Nothing.");
    wait(0.5);
    // Six for the ride and 2 for the visit itself.
    EXPECT_EQ(schritte, 8);
    EXPECT_FALSE(ubahn);

    const Rect walker = director().atlas().frame("foot1.png");
    const auto sprites = findAll<Sprite>();
    const auto found = std::ranges::find(sprites, walker, &Sprite::source);
    ASSERT_NE(found, sprites.end());
    // The gang's cell has changed by a leap, so the map must have followed for the walker to lie
    // inside its window.
    EXPECT_TRUE(Rect({46, 37}, {817, 566}).contains(boxOnScreen(**found).centre()));
}

TEST_F(Town, ARoadCheckOrAWaitingRansomStopsTheCar)
{
    driveOut();
    // A roll of 86 brings the road check, where the 1 in move does not. The car is stopped before
    // it leaves its cell.
    script({86});
    press(Left);
    EXPECT_NE(find<PoliceControlScene>(), nullptr);
    EXPECT_EQ(position(), (Cell{25, 20}));

    director().popScene();
    frame();
    // Building 132 is the one below this cell, so the ransom waits where the next press leads.
    gang().deport_pol = 132;
    gang().lgeld_pol = 1000;
    press(Down);
    EXPECT_NE(find<CollectRansomScene>(), nullptr);
}

TEST_F(Town, EachKindOfBuildingHasASceneAndATitlePictureOfItsOwn)
{
    gGamestate->titleMode = TitleMode::FirstVisit;
    std::set<std::type_index> scenes;
    // The loop counts with the game's own variable, so haus names the building whose scene is up.
    // From 100 to 270 in tens makes 18 kinds.
    for (haus = 100; haus <= 270; haus += 10) {
        push(createBuildingScene(kindOf(haus)));
        const BuildingScene& building = *find<BuildingScene>();
        // On a reference, typeid gives the class of the object itself and not BuildingScene. The
        // set keeps each class once, so two kinds that shared a scene would leave fewer than 18.
        scenes.insert(typeid(building));
        tapAnywhere();
    }
    EXPECT_EQ(std::ranges::count(showTitles, true), 18);
    EXPECT_EQ(scenes.size(), 18);
}

TEST_F(Town, ALongGangNameStaysOnTheDashboard)
{
    gang().name = "The Incredible Safe-Crackers of Wanne-Eickel";
    driveOut();
    const auto labels = findAll<Label>();
    // Looks for the whole name, so a label that cut it short would not be found.
    const auto name = std::ranges::find(labels, gang().name, &Label::text);
    ASSERT_NE(name, labels.end());
    EXPECT_LT(boxOnScreen(**name).right(), machine.screen.safeArea.right());
}

TEST_F(Town, ItsTilesHaveATexelForEachPixelInEveryWindowThatTheGameOpensAlsoAsTheMapScrolls)
{
    for (const float scale : pictureScales) {
        SCOPED_TRACE(fmt::format("{} times the page", scale));
        machine.screen = {{pageWidth * scale, pageHeight * scale}};
        startBare();
        driveOut();
        // Four tiles about the walker, of both kinds of column and row, as the rounding gives them pixels.
        const auto tilesNearby = [] {
            std::vector<const Sprite*> tiles;
            for (const Sprite* sprite : findAll<Sprite>()) {
                for (const Cell cell : {Cell{24, 19}, Cell{25, 19}, Cell{24, 20}, Cell{25, 20}}) {
                    if (sprite->position == boxOf(cell).origin() && sprite->size == tileSize)
                        tiles.push_back(sprite);
                }
            }
            return tiles;
        };
        EXPECT_EQ(tilesNearby().size(), 4u);
        EXPECT_EQ(unlikeTexels(tilesNearby(), scale), 0);

        const Rect before = boxOnScreen(*tilesNearby().front());
        move(Left);
        // Long enough for the scroll to begin and too short for it to end.
        wait(0.15);
        const Rect scrolling = boxOnScreen(*tilesNearby().front());
        EXPECT_GT(scrolling.x, before.x);
        const Vec2 offset = tilesNearby().front()->parent()->parent()->position; // of the map's layer
        EXPECT_EQ(offset.x, std::round(offset.x)) << "the map's offset falls on whole pixels";
        EXPECT_EQ(offset.y, std::round(offset.y));
        EXPECT_EQ(unlikeTexels(tilesNearby(), scale), 0);
        wait(1);
        // The tile has moved on since, which proves that the checks before caught the map in
        // motion and not at rest.
        EXPECT_GT(boxOnScreen(*tilesNearby().front()).x, scrolling.x);
    }
}

TEST_F(Town, TheBuildingInfoShowsTilesAndLoopsWithATexelForEachPixelInEveryWindowThatTheGameOpens)
{
    for (const float scale : pictureScales) {
        SCOPED_TRACE(fmt::format("{} times the page", scale));
        machine.screen = {{pageWidth * scale, pageHeight * scale}};
        startBare();
        driveOut();
        tap("Map");
        // In the page's window each picture, of which the villa has two and the airport shows one quarter, and in the
        // others the hotel and the department store, whose loops are its neon sign and its lift.
        std::vector<int> codes{130, 240};
        if (scale == 1) {
            codes.clear();
            std::set<int> pictured;
            for (const auto& marker : find<MapLayer>()->pickable()) {
                // insert tells whether the first tile was new, so buildings that share a picture
                // are visited once.
                if (pictured.insert(firstTileOf(marker->tag)).second)
                    codes.push_back(marker->tag);
            }
            // Eighteen kinds of building, and the villa's second picture.
            EXPECT_EQ(codes.size(), 19u);
        }
        std::size_t loopsShown = 0;
        for (const int code : codes) {
            SCOPED_TRACE(fmt::format("building {}", code));
            tapBuilding(code);
            // The window's frame is a batch too; the building's is the one with tiles in it.
            std::vector<const Sprite*> tiles;
            std::vector<const Sprite*> loops;
            for (BatchNode* batch : findAll<BatchNode>(*findAll<Window>().at(0))) {
                const auto sprites = findAll<Sprite>(*batch);
                if (std::ranges::none_of(sprites, [](const Sprite* sprite) { return sprite->size == tileSize; }))
                    continue;
                for (const Sprite* sprite : sprites)
                    (sprite->size == tileSize ? tiles : loops).push_back(sprite);
            }
            EXPECT_EQ(tiles.size(), 4u);
            EXPECT_EQ(unlikeTexels(tiles, scale), 0);
            EXPECT_EQ(unlikeTexels(loops, scale), 0);
            loopsShown += loops.size();
            tapOk();
        }
        // A building without loops passes the check above with an empty list, so the total proves
        // that there were loops to look at. In the larger windows it is one each for 130 and 240.
        EXPECT_EQ(loopsShown, scale == 1 ? 10u : 2u);
    }
}

TEST_F(Town, TheFrameLeavesTheMapOpenJustInsideItsWindowOnEveryScreen)
{
    for (const Screen& screen : {screens::page, screens::fullHd, screens::wideWithCutOut}) {
        machine.screen = screen;
        startBare();
        driveOut();
        const auto sprites = findAll<Sprite>();
        const Rect frameArea = director().atlas().frame("rahmen.png");
        const auto frame = std::ranges::find(sprites, frameArea, &Sprite::source);
        ASSERT_NE(frame, sprites.end());
        // Drawn alone, the frame leaves red wherever it is open, whatever the map beneath it
        // shows.
        const sdl::Surface alone = drawAlone({*frame});

        // The window lies from x 26 to 486 and from y 28 to 452 of the picture, counted from its bottom left.
        const auto shown = [&](float x, float y) { return colourAt(alone, (*frame)->toScreen().point({x, y})); };
        // At 3 the points lie inside the opening and at -3 on the frame: at the left edge x is 29,
        // which must be red, then 23, which must not. The other coordinates, 240 and 256, are the
        // middles of the opening.
        for (const float inset : {3.0f, -3.0f}) {
            const bool open = inset > 0;
            for (const Vec2 edge :
                 {Vec2{26 + inset, 240}, Vec2{486 - inset, 240}, Vec2{256, 28 + inset}, Vec2{256, 452 - inset}})
                EXPECT_EQ(shown(edge.x, edge.y) == colors::red, open) << edge.x << ", " << edge.y;
        }
    }
}

TEST_F(Town, TheMapsExplainTheBuildingsOnEveryScreen)
{
    for (const Screen& screen : {screens::page, screens::fullHd, screens::wideWithCutOut}) {
        machine.screen = screen;
        startBare();
        driveOut({41, 15}, 5);
        wait(1);
        tap("Police");
        tap("Airport");
        EXPECT_TRUE(offers("Airport"));

        tap("Map");
        EXPECT_EQ(buttons().size(), 1);
        for (const int code : {270, 190}) {
            tapBuilding(code);
            EXPECT_THAT(page(), HasSubstr(helpText[code / 10][1]));
            tapOk();
        }
        // The OK in the loop closes a building's window, this one the map. The move after it shows
        // that the city takes taps again.
        tapOk();
        move(Up);
        EXPECT_EQ(position(), (Cell{41, 14}));
    }
}

/// As white text is measured against its ground, from 1 (alike) to 21 (black).
double contrastWithWhite(Color colour)
{
    const auto linear = [](std::uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // Black gives 1.05 / 0.05 = 21 and white 1.05 / 1.05 = 1. A grey of 128 in each channel gives
    // about 3.95, still above the 3 that the map's test asks for.
    return 1.05 / (0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b) + 0.05);
}

TEST_F(Town, TheFullMapIsDrawnTexelForPixelWithEveryLetterOnItsRoofInEveryWindowThatTheGameOpensInBothLanguages)
{
    // The outline round each roof, of a colour that nothing else on the map has.
    constexpr Color outline{0x0e, 0x0a, 0x14};
    for (const float scale : pictureScales) {
        for (const char* language : {"de", "en"}) {
            SCOPED_TRACE(fmt::format("{} times the page, in {}", scale, language));
            machine.screen = {{pageWidth * scale, pageHeight * scale}};
            machine.language = language;
            startBare();
            driveOut();
            tap(spr("Karte", "Map"));
            MapLayer& map = *find<MapLayer>();

            std::vector<const Sprite*> picture;
            for (const Sprite* sprite : findAll<Sprite>()) {
                // Both must match, as the page tells which picture a sprite draws from and the
                // frame which part of it.
                if (sprite->picture() == director().atlas().page("karte.jpg") &&
                    sprite->source() == director().atlas().frame("karte.jpg"))
                    picture.push_back(sprite);
            }
            ASSERT_EQ(picture.size(), 1u);
            EXPECT_EQ(unlikeTexels(picture, scale), 0);
            const sdl::Surface ground = drawAlone({picture.front()});

            // Each letter and the pixels around it lie on the dark of its roof, clear of its outline and of every
            // light ornament.
            const std::vector<Label*> labels = findAll<Label>(map);
            ASSERT_EQ(labels.size(), 63u + 3u);
            // Letters and ground are drawn apart, so that a pixel of a letter is known by not
            // being red and the ground can be read beneath it.
            const sdl::Surface letters = drawAlone({labels.begin(), labels.end()});
            for (const Label* label : labels) {
                const Rect box = boxOnScreen(*label);
                int ink = 0;
                int astray = 0;
                // Two pixels wider on each side than the label's box, to catch ink that reaches
                // beyond it.
                for (int y = static_cast<int>(box.y) - 2; y < static_cast<int>(box.top()) + 2; ++y) {
                    for (int x = static_cast<int>(box.x) - 2; x < static_cast<int>(box.right()) + 2; ++x) {
                        const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                        if (colourAt(letters, middle) == colors::red)
                            continue;
                        ++ink;
                        // The pixel and its eight neighbours, so one pixel of ink can add up to
                        // nine to astray.
                        for (const Vec2 step : {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{0, 0},
                                                Vec2{1, 0}, Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}}) {
                            const Color under = colourAt(ground, middle + step);
                            astray += under == outline || contrastWithWhite(under) < 3;
                        }
                    }
                }
                // Without ink nothing would be compared, and a label that was not drawn would
                // pass.
                EXPECT_GT(ink, 0);
                EXPECT_EQ(astray, 0) << label->text() << " at " << box.x << ", " << box.y;
            }
            tapOk();
        }
    }
}

} // namespace
} // namespace korvash
