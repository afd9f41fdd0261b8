/*
 * Checks the hub, the page from which a gang starts its turn, and the pages one tap away from it.
 * Most tests set fields of the global records, open the hub, tap a picture and compare the texts,
 * the scene or the recorded platform calls. Others measure the layout, where screen and language
 * have to be set before the game starts anew and the players are seated again. Gangs that are away
 * get a page for their lost turn instead of the hub.
 */
#include "turn/hub_test.h"

#include "core/game_format.h"
#include "core/links.h"
#include "core/tables.h"
#include "engine/files.h"
#include "engine/picture_scales.h"
#include "platform/pictures.h"
#include "turn/city.h"
#include "turn/next_month_scene.h"
#include "ui/mini_map_layer.h"

namespace korvash {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Hub : public HubTest {
protected:
    // Looks the object up on every call, so a test can use it again after restart() without
    // holding an old reference.
    static Savestate& settings() { return *gGamestate->savestate; }
};

TEST_F(Hub, EveryButtonIsClearOfTheOthersOnEveryScreenInBothLanguages)
{
    for (const Screen& screen : {screens::page, screens::fullHd, screens::wideWithCutOut}) {
        for (const char* language : {"de", "en"}) {
            machine.screen = screen;
            machine.language = language;
            // Starting afresh makes the game take up the new screen and language. It also forgets
            // the players, hence the seating that follows.
            startBare();
            seatPlayers();
            openHub();
            EXPECT_THAT(page(), HasSubstr(spr("Sharks - 1000 EUR - Juni 2024", "Sharks - 1000 EUR - June 2024")));

            const auto all = buttons();
            ASSERT_EQ(all.size(), 9u);
            for (const MenuItem* button : all) {
                const Rect box = boxOnScreen(*button);
                // Two opposite corners are enough: if both lie in the safe area, so does the whole
                // box.
                EXPECT_TRUE(screen.safeArea.contains(box.origin()));
                EXPECT_TRUE(screen.safeArea.contains({box.right(), box.top()}));
                for (const MenuItem* other : all)
                    EXPECT_TRUE(other == button || !box.intersects(boxOnScreen(*other)));
            }
            // The file name of the picture ends in d or e, so this tap also shows that the button
            // carries the picture of the chosen language.
            choose(Options);
        }
    }
}

TEST_F(Hub, DrawsItsPicturesWithHardPixels)
{
    const auto expectHardPixels = [this] {
        const DrawList list = drawList();
        for (const Quad& quad : list.quads())
            EXPECT_FALSE(quad.paint.smooth) << quad.image->file << " at " << quad.target.x << ", " << quad.target.y;
    };
    machine.screen = screens::fullHd;
    startBare();
    seatPlayers();
    openHub();
    expectHardPixels();
    choose(Overview);
    // Without this stop, a tap that missed would leave the hub up and have it checked twice.
    ASSERT_TRUE(showsPicture("gangster1.jpg"));
    expectHardPixels();
}

TEST_F(Hub, ItsPicturesHaveATexelForEachPixelInEveryWindowThatTheGameOpens)
{
    for (const float scale : pictureScales) {
        SCOPED_TRACE(fmt::format("{} times the page", scale));
        // The page measures 1136 by 640, so each scale gives a window of its exact proportions,
        // without borders.
        machine.screen = {{1136 * scale, 640 * scale}};
        startBare();
        seatPlayers();
        openHub();

        std::vector<const Sprite*> pictures;
        for (const Sprite* sprite : findAll<Sprite>()) {
            // Several frames share one atlas page; comparing with the page that holds the logo
            // picks all the sprites drawn from it.
            if (sprite->picture() == director().atlas().page("logo.png"))
                pictures.push_back(sprite);
        }
        EXPECT_EQ(unlikeTexels(pictures, scale), 0);
        // Guards the line above, which would also pass for an empty list.
        EXPECT_EQ(pictures.size(), 9u); // the logo, five picture buttons and three small ones
    }
}

TEST_F(Hub, LongNamesStayOnTheirButtonsAndOnThePage)
{
    // W is a wide letter, so 60 of them ask for far more room than a button has.
    for (bandentyp& player : playingGangs())
        player.name = player.leader().name = std::string(60, 'W');

    const auto expectTextsWithin = [](Node& node, const Rect& room) {
        for (const Label* label : findAll<Label>(node))
            EXPECT_LE(boxOnScreen(*label).right(), room.right()) << label->text();
    };
    for (const Picture picture : {Overview, GangWar, Pass}) {
        open(picture);
        expectTextsWithin(*director().runningScene(), machine.screen.safeArea);
        // Here each label is held against its own button, not just against the screen.
        for (MenuItem* button : buttons())
            expectTextsWithin(*button, boxOnScreen(*button));
    }
}

TEST_F(Hub, AGameSavedWithNamesLongerThanTheWizardTakesLoadsAndKeepsItsButtonsOnThePage)
{
    // The wizard's field stops at 200 bytes, but a game file may hold any name.
    const std::string huge(5000, 'W');
    for (bandentyp& player : playingGangs())
        player.name = player.leader().name = huge;
    const auto saved = gameToText();
    ASSERT_TRUE(saved);
    // Puts the short names back, so that the long ones can only return through the loaded text.
    seatPlayers();
    ASSERT_TRUE(gameFromText(*saved));
    EXPECT_EQ(gang().leader().name, huge);

    for (const Picture picture : {Overview, GangWar, Pass}) {
        open(picture);
        for (MenuItem* button : buttons()) {
            EXPECT_TRUE(machine.screen.safeArea.contains(boxOnScreen(*button).origin()));
            EXPECT_LE(boxOnScreen(*button).right(), machine.screen.safeArea.right());
        }
        for (const Label* label : findAll<Label>())
            EXPECT_LE(boxOnScreen(*label).right(), machine.screen.safeArea.right()) << label->text();
    }
}

TEST_F(Hub, DrivingOffClearsTheTurnsFlagsAndPassingHandsOver)
{
    bandenkrieg = entfuehrung = blueten_besitz = true;
    open(Drive);
    EXPECT_TRUE(find<City>());
    EXPECT_FALSE(bandenkrieg || entfuehrung || blueten_besitz);

    open(Pass);
    EXPECT_TRUE(find<NextMonthScene>());
    // The hub is replaced rather than covered, so scenes do not pile up from turn to turn.
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(Hub, ALostTurnServesOneMonthOfPrisonThenWorkThenHoliday)
{
    bandentyp& away = bande[1];
    away.knast = 2;
    away.arbeit = away.urlaub = 1;
    away.xpos = away.ypos = 3;
    away.kommt = Side::Top;

    // Each visit serves one month and shows the count before it is taken off: prison from 2 down
    // to 0, then work, then the holiday. Terms of different kinds do not run at the same time.
    for (const std::string& line : std::initializer_list<std::string>{
             "in prison for 2 more months.", "in prison for 1 more month.", "as an honest employee for 1 more month.",
             "on holidays for 1 more month in " + urlaubsziel[1] + "."}) {
        // The hand-over moves on to another gang, so the absent one is made current again for each
        // visit.
        current_gang = 1;
        openHub();
        EXPECT_THAT(page(), HasSubstr(line));
        tapOk();
        EXPECT_TRUE(find<NextMonthScene>());
    }
    // Whoever comes back starts at 25, 20 and not at the place where the absence began.
    EXPECT_EQ(std::tuple(away.xpos, away.ypos, away.kommt), std::tuple(25, 20, Side::Right));

    current_gang = 1;
    openHub();
    EXPECT_TRUE(isOnHubPage());
}

TEST_F(Hub, ClosingTheGameInPrisonServesNoTime)
{
    gang().knast = 3;
    openHub();
    // The month is served by the OK, not by showing the page. A second restart would bring to
    // light a month taken off and saved during the first.
    restart();
    restart();
    EXPECT_THAT(page(), HasSubstr("in prison for 3 more months."));
}

TEST_F(Hub, TheGameServiceNeedsASignedInPlayerButTheStoreDoesNot)
{
    openHub();
    for (const bool signedIn : {false, true}) {
        machine.recorder.signedIn = signedIn;
        for (const char* picture : {"button_leaderboard.png", "button_achievements.png", "button_rating.png"})
            tapPicture(picture);
    }
    const std::string store = "openURL " + links::storePage();
    // The first store call is all that the round without a signed-in player leaves behind; the
    // other three come from the second round, in the order of the taps.
    EXPECT_THAT(machine.recorder.calls, ElementsAre(store, "showLeaderboards", "showAchievements", store));
}

TEST_F(Hub, SharingHandsOverAScreenshotWithTheStoreLinks)
{
    openHub();
    tap("Share");
    const std::string picture = writablePath("korvash_screenshot.png");
    EXPECT_TRUE(fileExists(picture));
    EXPECT_THAT(machine.recorder.calls,
                ElementsAre("share I play Korvash! Download for free: " + links::stores() + " " + picture));
}

TEST_F(Hub, TheRatingPromptComesOnEveryHundredthPageFromEightPointsOnAndSixTimesAtMost)
{
    // At 7 points a page is not even counted, so 98 stays. At 8 points the next page makes it 99,
    // still without a prompt.
    settings().ratingCounter = 98;
    gang().punkte = 7;
    openHub();
    EXPECT_EQ(settings().ratingCounter, 98);

    gang().punkte = 8;
    openHub();
    EXPECT_FALSE(shows("Rate game"));

    // The page opened in each pass brings the counter to a full hundred: 99 to 100, then 199 to
    // 200, up to 600. Adding 99 stands for the pages in between.
    for (int prompt = 1; prompt <= 6; ++prompt) {
        openHub();
        tapNo();
        EXPECT_FALSE(shows("Rate game"));
        settings().ratingCounter += 99;
    }
    openHub();
    EXPECT_FALSE(shows("Rate game"));
    // After the sixth prompt the counting stops as well; otherwise this page would have made it
    // 700.
    EXPECT_EQ(settings().ratingCounter, 699);
    EXPECT_THAT(machine.recorder.calls, IsEmpty());
}

TEST_F(Hub, WhoeverHasRatedIsNeverAskedAgain)
{
    settings().ratingCounter = 99;
    gang().punkte = 8;
    openHub();
    tapYes();
    EXPECT_THAT(machine.recorder.calls, Contains("openURL " + links::storePage()));

    restart();
    // The next page would be the 200th and due for a prompt, so its absence shows that the answer
    // has survived the restart.
    settings().ratingCounter = 199;
    openHub();
    EXPECT_FALSE(shows("Rate game"));
}

TEST_F(Hub, TheOverviewLeadsThroughTheCardsBackToTheHub)
{
    // The record's alkohol is the number that the page prints as car radios.
    gang().alkohol = 1;
    gang().miete = 2;
    gang().bestech = 1;
    open(Overview);
    EXPECT_THAT(page(), AllOf(HasSubstr("1 car radio & 0 electronic devices\n"), HasSubstr("Paid rent:\n2 months\n"),
                              HasSubstr("Bribes:\n1 month\n"), Not(HasSubstr("Ransom"))));
    tap("Feet");
    EXPECT_THAT(page(), HasSubstr("Value : unpayable\nReach : 25 steps"));
    // The first OK closes the card of the vehicle, the second moves on from the overview.
    tapOk();
    tapOk();
    EXPECT_THAT(page(), HasSubstr("This are your values:"));
    tapOk();

    setMembers(10);
    gang().fahrzeug = Vehicle::Tiny;
    choose(Overview);
    tap("Tiny");
    EXPECT_THAT(page(), HasSubstr("Value : 2000 EUR"));
    tapOk();
    tapOk();
    tap("Member 10");
    EXPECT_THAT(page(), HasSubstr("This are your people:"));
    tapOk();
    EXPECT_TRUE(isOnHubPage());
}

TEST_F(Hub, TheOverviewShowsAChildsRansomBeforeAStateVisitors)
{
    // A place holds the street in its tens and the house in its last digit, counted from 0: 120 is
    // hausnamen[12] No. 1, and 132 is hausnamen[13] No. 3.
    gang().deport_pol = 120;
    gang().lgeld_pol = 90000;
    open(Overview);
    EXPECT_THAT(page(), AllOf(HasSubstr("Ransom:\n90000 EUR"), HasSubstr(hausnamen[12] + " No. 1")));

    // Both ransoms are now waiting, and the one in lgeld takes precedence on the page.
    gang().deport = 132;
    gang().lgeld = 4000;
    open(Overview);
    EXPECT_THAT(page(), HasSubstr("Ransom:\n4000 EUR"));
    tap(hausnamen[13] + " No. 3");
    EXPECT_TRUE(find<MiniMapLayer>());
    tapOk();
    EXPECT_FALSE(find<MiniMapLayer>());
}

} // namespace
} // namespace korvash
