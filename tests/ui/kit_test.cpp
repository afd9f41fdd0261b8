/*
 * Puts widgets on a bare page, taps them and checks where they stand, what the page reads and
 * which tags they report. A Kit test starts with a game on the screen under test and a blank scene
 * on top, then hands widgets the callback from record(), which gathers reports in answers for the
 * test to compare. Positions are turned into design units first, so one expected number holds for
 * three screens. ButtonBox stands apart: it opens its own windows and reads the drawn pixels.
 */
#include "core/gamestate.h"
#include "core/savestate.h"
#include "engine/files.h"
#include "engine/picture_scales.h"
#include "support/game_test.h"
#include "ui/house_scene.h"
#include "ui/input.h"
#include "ui/map_layer.h"
#include "ui/mini_map_layer.h"
#include "ui/utils.h"

namespace korvash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The title is its sole content, so page() has a known text once a widget has cleared itself away;
// the member picker's test compares against it whole.
class BlankScene : public HouseScene {
public:
    BlankScene() { pageTitle = std::string("A blank page"); }
};

/// Every widget is tried on a plain screen, a larger one and a wide one with a cut-out.
class Kit : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    Kit()
    {
        // The screen is set before the game starts and the scene is pushed, so both see the size
        // under test.
        machine.screen = GetParam();
        startBare();
        push(createScene<BlankScene>());
        scene = find<BlankScene>();
        scene->clearScreen();
    }

    TargetCallback record()
    {
        // The callback keeps a pointer to the fixture and appends, so answers holds the reports in
        // the order of the taps until a test clears it.
        return [this](int tag) { answers.push_back(tag); };
    }

    /// The node's top left corner, in design units.
    Vec2 cornerOf(const Node& node) const
    {
        const Rect box = boxOnScreen(node);
        // Screen y runs upwards and design y downwards from the window's top, hence height minus
        // top. With a height of 960, a scale of 2 and a box whose top is at 680, y is (960 - 680)
        // / 2 = 140. The safe area shifts x alone, so a cut-out at the left does not change the
        // expected x.
        return Vec2{box.x - machine.screen.safeArea.x, machine.screen.size.height - box.top()} * (1 / uiScale());
    }

    HouseScene* scene = nullptr;
    // Tests compare the whole list, so a report too many fails as surely as one that is missing.
    std::vector<int> answers;
};

// The printed parameter becomes part of the test's name, so a screen must print as a distinct name
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, Kit, testing::Values(screens::page, screens::fullHd, screens::wideWithCutOut),
                         testing::PrintToStringParamName());

class ButtonBox : public GameTest {};

TEST_F(ButtonBox, ItsSidesRunOnStraightFromItsCornersInEveryWindowThatTheGameOpens)
{
    for (const float scale : pictureScales) {
        SCOPED_TRACE(fmt::format("{} times the page", scale));
        machine.screen = {{pageWidth * scale, pageHeight * scale}};
        startBare();
        push(createScene<BlankScene>());
        // Its frame's corners are 15 units square and drawn as they are; the sides between them are stretched.
        const auto box = find<BlankScene>()->add(create<NineSlice>("grey_button04.png", Rect{{15, 15}, {15, 15}}));
        // The corners take 30 of the 70 units of height, which leaves 40 of stretched side with
        // the box's centre row in it.
        box->size = {300, 70};
        box->setScale(uiScale());
        box->position = Vec2{100, 100} * uiScale();
        const sdl::Surface drawn = drawAlone({box.get()});

        const Rect area = boxOnScreen(*box);
        // This is the middle of the last unit of the upper corners: at a scale of 2 it lies 29
        // pixels below the top, inside a corner 30 pixels high. Its colours must match those of
        // the centre row, or a step would show where the corner meets the side.
        const float cornerEnds = area.top() - 14.5f * uiScale();
        // Starting at a half keeps the samples at pixel centres; at a scale of 2 they run from 0.5
        // to 29.5, which covers the corner's 30 columns.
        for (float inset = 0.5f; inset < 15 * uiScale(); ++inset) {
            for (const float x : {area.x + inset, area.right() - inset})
                EXPECT_EQ(colourAt(drawn, {x, cornerEnds}), colourAt(drawn, {x, area.centre().y})) << x;
        }
    }
}

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y;
    // Positions come from float scaling, so the distance is held to a hundredth of a unit instead
    // of asking for equality.
    return (arg - Vec2{x, y}).length() < 0.01f;
}

TEST_P(Kit, ButtonsStandWhereThePageIsLaidOutAndReportTheirTags)
{
    // Both captions belong to one button with one tag: a tap on "Second" below reports 1.
    const auto row = scene->offer(Buttons::hausbutton(1, {"", "First"}, {"", "Second"}, Symbol::Room, record()));
    const auto entry = scene->offer(Buttons::lbutton(3, {70, 140}, 200, {"", "Entry"}, record()));
    scene->offer(Buttons::symbutton(4, {70, 300}, 250, {"", "Symbol"}, Symbol::Escape, record()));
    scene->offer(Buttons::genbuttonLink(5, {400, 300}, {"", "A link"}, record()));
    scene->offer(Buttons::sbutton(6, {400, 220}, {70, 70}, arrowFrame(Up), record()));
    scene->offer(Buttons::spritebutton(7, {600, 230}, {200, 200}, "mainMenu2e.png", uiScale(), record()));
    scene->add(Buttons::eins2vier({70, 400}, {"", "How many players want to join in?"}, record()));

    EXPECT_THAT(cornerOf(*row), IsAt(70, 140));
    // The row spans the page, so its right edge keeps the same 70 units from the safe area as its
    // left.
    EXPECT_NEAR(boxOnScreen(*row).right(), machine.screen.safeArea.right() - 70 * uiScale(), 0.01);
    EXPECT_THAT(cornerOf(*entry), IsAt(70, 240));
    for (const char* caption : {"Second", "Entry", "Symbol", "A link", "2"})
        tap(caption);
    // These two buttons have no caption to tap, so they are found by their picture.
    tapPicture(arrowFrame(Up));
    tapPicture("mainMenu2e.png");
    // The 2 in fifth place is the number of players chosen in eins2vier, which is given no tag;
    // the others are the tags passed above.
    EXPECT_THAT(answers, ElementsAre(1, 3, 4, 5, 2, 6, 7));
}

TEST_P(Kit, APromptTakesOneAnswer)
{
    scene->askYesNo(100, {"", "Well?"}, record());
    EXPECT_NEAR(cornerOf(*buttons().front()).x, 60, 0.01);
    tapNo();
    EXPECT_THAT(answers, ElementsAre(No));
    // The answer takes the prompt's buttons away, so a second one cannot be given.
    EXPECT_THAT(buttons(), IsEmpty());
}

TEST_P(Kit, ALineWithALongNameShrinksToThreeFifthsAndThenCutsTheName)
{
    std::string umlauts;
    // The letter takes three bytes in UTF-8, so this stops at 201 bytes, or 67 characters. A cut
    // at an arbitrary byte would mostly fall inside one of them.
    while (umlauts.size() < 200)
        umlauts += "Ẅ";
    const std::string names[] = {"Al", std::string(50, 'W'), std::string(200, 'W'), umlauts};
    // A label's height stands in for its letter size: dividing a line's height by this gives 1 for
    // usual letters and about 0.6 for the smallest.
    const float usualHeight = Graph::createLabel(std::string("Al"))->size.height;
    const float pageRight = machine.screen.safeArea.right();
    const std::string before = "Perhaps ", after = " should have a suitable";

    std::vector<float> sizes;
    std::vector<bool> cut;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        scene->clearScreen();
        const auto line =
            scene->say(40, {{"Vielleicht sollte {} erstmal eine", "Perhaps {} should have a suitable", name}});
        const std::string& text = line->text();
        const float size = line->size.height / usualHeight;
        sizes.push_back(size);
        cut.push_back(text.find("…") != std::string::npos);

        EXPECT_LE(boxOnScreen(*line).right(), pageRight - 20 * uiScale() + 0.5f);
        EXPECT_GE(size, 0.55f);
        // This has to stop the test on failure, as the subtraction of lengths below would wrap
        // around if the text were shorter than the words around the name.
        ASSERT_TRUE(text.starts_with(before) && text.ends_with(after)) << text;
        const std::string shown = text.substr(before.size(), text.size() - before.size() - after.size());
        if (cut.back()) {
            // Only a name that does not fit in the smallest letters is cut, and only between its characters.
            EXPECT_NEAR(size, 0.6f, 0.05f);
            const std::string kept = shown.substr(0, shown.size() - std::string("…").size());
            // The first byte left out must not be a UTF-8 continuation byte, whose top two bits
            // are 10. The letter above is E1 BA 84: a cut after 30 bytes leaves out E1 first and
            // passes, one after 31 leaves out BA, and BA & C0 is 80.
            EXPECT_TRUE(name.starts_with(kept) && (name[kept.size()] & 0xC0) != 0x80) << shown;
        } else {
            EXPECT_EQ(shown, name);
        }
    }
    EXPECT_FLOAT_EQ(sizes.front(), 1);
    EXPECT_FALSE(cut.front());
    EXPECT_TRUE(cut[2]);
}

TEST_P(Kit, AQuestionWithALongNameKeepsBothAnswersOnThePageAndKeepsItsOwnWords)
{
    scene->askYesNo(
        40, {"{}, willst du den Laden immer noch kaufen?", "{}, still buy the shop?", std::string(200, 'W')}, record());
    // The name gives way, not the question: the words after it must survive in full.
    EXPECT_THAT(page(), HasSubstr("W…, still buy the shop?"));
    for (const MenuItem* answer : buttons())
        EXPECT_LE(boxOnScreen(*answer).right(), machine.screen.safeArea.right());
    tapNo();
    EXPECT_THAT(answers, ElementsAre(No));
}

TEST_P(Kit, TheKeypadReportsOnlyNumbersInItsRange)
{
    scene->askNumber(80, {"", "How much (1 - 20000)?"}, 1, 20000, record());
    // An empty field is no number, so confirming it reports nothing.
    tap("=");
    typeNumber(25000);
    EXPECT_THAT(answers, IsEmpty());

    // The refused 25000 is still in the field; taking off its last digit leaves 2500, which is in
    // range.
    tap("<");
    tap("=");
    EXPECT_THAT(answers, ElementsAre(2500));
    // An accepted number closes the keypad but stays readable on the page.
    EXPECT_EQ(find<Input>(), nullptr);
    EXPECT_THAT(page(), HasSubstr("\n2500\n"));
}

TEST_P(Kit, TheKeypadNeitherOverflowsNorLeavesThePlayerStuck)
{
    scene->showKeypad({300, 80}, 0, 2147483647, record());
    // After 214748364 the 8 would make 2147483648, one above the largest int, and must be ignored;
    // the 7 then makes 2147483647 and the 9 has no room left. Confirming reports exactly the
    // maximum.
    for (const char key : std::string_view("214748364879="))
        tap(std::string(1, key));
    scene->clearScreen();
    // The minimum lies above the maximum here, so no number is in range, yet 1 has to be accepted
    // or the player could never get past the keypad.
    scene->showKeypad({300, 80}, 1, 0, record());
    typeNumber(1);
    EXPECT_THAT(answers, ElementsAre(2147483647, 1));
}

TEST_P(Kit, TheKeypadsKeysAndFieldKeepOneMarginInsideItsPanel)
{
    scene->showKeypad({300, 80}, 0, 9, record());
    Input& keypad = *find<Input>();
    const Rect panel = boxOnScreen(keypad);

    // The black panel and the white field lie in the keypad's batch, the panel first.
    const auto& surfaces = findAll<BatchNode>(keypad).at(0)->children();
    ASSERT_EQ(surfaces.size(), 2);
    EXPECT_EQ(boxOnScreen(*surfaces[0]), panel);
    const Rect field = boxOnScreen(*surfaces[1]);

    std::vector<Rect> keys;
    for (const MenuItem* key : findAll<MenuItem>(keypad))
        keys.push_back(boxOnScreen(*key));
    // Ten digits, "<" and "=". The test stops on failure, as the minimum and maximum below need at
    // least one key.
    ASSERT_EQ(keys.size(), 12);
    const float keysLeft = std::ranges::min(keys, {}, &Rect::x).x;
    const float keysRight = std::ranges::max(keys, {}, &Rect::right).right();

    EXPECT_NEAR(panel.width / uiScale(), 220, 0.01);
    const std::pair<const char*, float> margins[] = {
        {"field, left", field.x - panel.x},         {"field, right", panel.right() - field.right()},
        {"field, top", panel.top() - field.top()},  {"keys, left", keysLeft - panel.x},
        {"keys, right", panel.right() - keysRight},
    };
    for (const auto& [where, margin] : margins)
        EXPECT_NEAR(margin / uiScale(), 10, 0.01) << where;
}

TEST_P(Kit, AShortfallOpensAWindowThatShieldsThePage)
{
    gang().geld = 99;
    scene->offerLeave(100);
    // Fetched before the window opens, so that it is the page's own button and not one of the
    // window's.
    const MenuItem* below = buttons().front();
    // Having exactly the price is enough; one more than the gang owns falls short by the 1 EUR
    // named below.
    EXPECT_TRUE(scene->genuggeld(99, record()));
    EXPECT_FALSE(scene->genuggeld(100, record()));
    EXPECT_THAT(page(), HasSubstr("You need 1 EUR"));

    // The open window must swallow this tap, though it lands on the leave button.
    tap(*below);
    EXPECT_FALSE(hasLeft());
    tapOk();
    // The single report comes with the window's OK; the next OK reaches the page and leaves it.
    EXPECT_EQ(answers.size(), 1);
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_P(Kit, TheMemberPickerFillsThreeColumns)
{
    setMembers(10);
    gang().leader().name = "Maximilian von und zu Hohenstein";
    // Index 10 is the last member after setMembers(10), and the same 10 must turn up in dieb when
    // this card is tapped.
    gang().mitglied[10] = {.name = "Last", .e = 35, .k = 50, .i = 40, .b = 12, .waffe = Weapon::Rifle, .pass = true};
    scene->zeige_mitglieder({"", "Who?"}, record());
    EXPECT_THAT(page(), HasSubstr("Last\nE: 35 S: 50 I: 40 B: 12\nW: Rifle\nPassport: Yes"));
    EXPECT_THAT(cornerOf(*buttons().back()), IsAt(580, 220));

    for (MenuItem* card : buttons()) {
        // The leader's long name is what puts this to the test: its line must end inside its card.
        for (const Label* line : findAll<Label>(*card))
            EXPECT_LT(boxOnScreen(*line).right(), boxOnScreen(*card).right()) << line->text();
    }

    tap("Last");
    EXPECT_EQ(dieb, 10);
    EXPECT_EQ(answers.size(), 1);
    EXPECT_EQ(page(), "A blank page\n");
}

TEST_P(Kit, TitlePicturesFollowTheOption)
{
    const auto showsTitle = [this](int mode) {
        gGamestate->titleMode = mode;
        answers.clear();
        scene->showTitle(4, record());
        // A title that is shown holds its report back until a tap, while a skipped one reports at
        // once. Either way the tap that follows must leave exactly one answer.
        const bool waited = answers.empty();
        tapAnywhere();
        EXPECT_EQ(answers.size(), 1);
        return waited;
    };
    EXPECT_FALSE(showsTitle(TitleMode::Never));
    // The call with Never before this does not count as a visit, so the picture still appears
    // here; the next call finds title 4 already seen.
    EXPECT_TRUE(showsTitle(TitleMode::FirstVisit));
    EXPECT_FALSE(showsTitle(TitleMode::FirstVisit));
    EXPECT_TRUE(showsTitle(TitleMode::Always));
    EXPECT_FALSE(showsTitle(7));
    EXPECT_TRUE(fileExists(writablePath(currentGameFile)));
}

TEST_P(Kit, TheMapReportsOnlyBuildingsInItsRange)
{
    const auto all = scene->add(MapLayer::createWithScale(fullMapScale * uiScale(), 100, 270, false, record()));
    Utils::setPositionTranslated(*all, {40, 55});
    EXPECT_EQ(all->pickable().size(), 63 + 3) << "the airport has three markers";
    // Given in the map's units from its left and top edges: 340 and 60 are the corner of the block
    // at column 34, row 6. The subtraction from 400, the map's height, turns the y to run upwards.
    const Vec2 harbour = all->toScreen().point(Vec2{340, 400 - 60} * (1.3f * uiScale()));
    tapAt(harbour);
    tapBuilding(270);

    scene->clearScreen();
    Utils::setPositionTranslated(
        *scene->add(MapLayer::createWithScale(fullMapScale * uiScale(), 160, 165, true, record())), {40, 55});
    // The same spot now lies on a building outside 160 to 165, so it adds nothing to the answers.
    tapAt(harbour);
    tapBuilding(163);
    EXPECT_THAT(answers, ElementsAre(220, 270, 163));
}

/// Buildings on the full map by the top left cell of their block, and their labels.
struct MapEntry {
    int code;
    int row;
    int column;
    const char* german;
    const char* english;
};

// Code 270 stands here three times, as the airport has three labels and three markers that share
// it.
constexpr std::array<MapEntry, 7> mapEntries{{
    {110, 4, 38, "Wa", "We"},
    {160, 12, 21, "U ", "U "},
    {180, 5, 6, "BH", "St"},
    {260, 18, 22, "Ra", "To"},
    {270, 12, 42, "Fl", "Ai"},
    {270, 12, 44, "Fl", "Ai"},
    {270, 14, 44, "Fl", "Ai"},
}};

TEST_P(Kit, TheMapLabelsAndMarksEachBuildingAtItsBlockInTheLanguageOfTheMoment)
{
    for (const int language : {Language::German, Language::English}) {
        // The language is switched before the map is built, so the labels are made in it.
        gGamestate->language = language;
        scene->clearScreen();
        const float scale = fullMapScale * uiScale();
        const auto map = scene->add(MapLayer::createWithScale(scale, 100, 270, true, record()));
        Utils::setPositionTranslated(*map, {40, 55});
        const float height = map->size.height;
        EXPECT_FLOAT_EQ(height, 400 * scale);

        const std::vector<Label*> labels = findAll<Label>(*map);
        EXPECT_EQ(labels.size(), 63u + 3u);
        const std::vector<const Sprite*> markers = map->pickable();
        for (const MapEntry& entry : mapEntries) {
            SCOPED_TRACE(fmt::format("building {} at {}, {}", entry.code, entry.column, entry.row));
            // Rows count downwards and the map's y upwards. For building 110 at row 4, column 38,
            // the label starts at 375 units from the left and 46 below the top.
            const Vec2 labelCorner{(10 * entry.column - 5) * scale, height - (10 * entry.row + 6) * scale};
            const auto label = std::ranges::find_if(
                labels, [&](const Label* each) { return (each->position - labelCorner).length() < 0.01f; });
            ASSERT_NE(label, labels.end());
            EXPECT_EQ((*label)->text(), language == Language::German ? entry.german : entry.english);
            // With a zero anchor the position is the label's lower left corner, which is what the
            // search above relies on.
            EXPECT_EQ((*label)->anchor, Vec2{});

            // For building 110 this is 374 from the left and 49 below the top. The marker is 16
            // units square, so its middle lies at 382 and 41, as middleOf in the next test
            // computes it.
            const Vec2 markerCorner{(10 * entry.column - 6) * scale, height - (10 * entry.row + 9) * scale};
            const auto marker = std::ranges::find_if(
                markers, [&](const Sprite* each) { return (each->position - markerCorner).length() < 0.01f; });
            ASSERT_NE(marker, markers.end());
            EXPECT_EQ((*marker)->tag, entry.code);
            EXPECT_EQ((*marker)->scaledSize(), Size(16, 16) * scale);
        }
    }
}

TEST_P(Kit, TheMapPicksTheNearestMarkerWithinTwentyFourOfItsUnits)
{
    const float scale = fullMapScale * uiScale();
    std::shared_ptr<MapLayer> map;
    // The lambdas below hold the map by reference, so after a second call they work on the new
    // map.
    const auto open = [&](int minimum, int maximum) {
        scene->clearScreen();
        map = scene->add(MapLayer::createWithScale(scale, minimum, maximum, true, record()));
        Utils::setPositionTranslated(*map, {40, 55});
    };
    // A marker's middle lies 2 units right of its block's and 1 below.
    const auto middleOf = [&](int row, int column) {
        return Vec2{(10 * column + 2) * scale, map->size.height - (10 * row + 1) * scale};
    };
    const auto tapNear = [&](Vec2 point) {
        // Cleared first, so that the result is what this one tap reported.
        answers.clear();
        tapAt(map->toScreen().point(point));
        return answers;
    };

    // Three underground stations, each far from the others.
    open(160, 165);
    for (const auto& [code, row, column] :
         std::to_array<std::array<int, 3>>({{160, 12, 21}, {162, 23, 20}, {163, 26, 33}})) {
        for (const Vec2 direction : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
            SCOPED_TRACE(fmt::format("building {}, towards {}, {}", code, direction.x, direction.y));
            // One unit inside the reach of 24 is picked in four directions; one unit outside,
            // below, is not.
            EXPECT_THAT(tapNear(middleOf(row, column) + direction * (23 * scale)), ElementsAre(code));
            EXPECT_THAT(tapNear(middleOf(row, column) + direction * (25 * scale)), IsEmpty());
        }
    }

    // The police station stands beside the town hall, their markers 20 units apart.
    open(100, 270);
    // Both markers are within reach here, so distance decides: 9 units from the town hall leaves
    // 11 to the police station, and 11 turns it round.
    EXPECT_THAT(tapNear(middleOf(18, 22) + Vec2{9 * scale, 0}), ElementsAre(260));
    EXPECT_THAT(tapNear(middleOf(18, 22) + Vec2{11 * scale, 0}), ElementsAre(170));
}

TEST_P(Kit, TheMiniMapPicksOutABuildingAndFollowsTheCar)
{
    const auto map = scene->add(MiniMapLayer::createWithMinMax(143, 143, {25, 20}));
    map->setScale(3 * uiScale());
    Utils::setPositionTranslated(*map, {100, 100});
    map->updateCarPos({45, 40});

    std::vector<Rect> picked;
    for (const Sprite* square : findAll<Sprite>(*map)) {
        // The picked-out building is told by its colour; its two squares of 4 by 2 lie one above
        // the other and make a block of 4 by 4.
        if (square->color == Color{255, 75, 89})
            picked.push_back(square->boundingBox());
    }
    EXPECT_THAT(picked, ElementsAre(Rect{{50, 46}, {4, 2}}, Rect{{50, 44}, {4, 2}}));
    // The car is the last sprite of the map, and its place must answer to the position passed to
    // updateCarPos.
    EXPECT_THAT(findAll<Sprite>(*map).back()->position, IsAt(88, 2));
}

} // namespace
} // namespace korvash
