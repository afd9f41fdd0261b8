/*
 * Follows a new game from the intro through the questions and the setting up of the players to the
 * first hub. The tests run on simulated time: they either wait for the intro or skip it with taps,
 * then type and confirm the answers. Taps and key presses that come too early or too often must
 * not reach the next step. What was entered is read back from the global records.
 */
#include "engine/picture_scales.h"
#include "support/game_test.h"
#include "support/wizard.h"
#include "turn/intro_scene.h"
#include "turn/main_menu_scene.h"

#include <cmath>

namespace korvash {
namespace {

using testing::Contains;

class Wizard : public GameTest {
protected:
    Wizard() { push(createScene<IntroScene>()); }

    // Leaves the wizard at the first player's name, in a game to 25 points for one player whose
    // capital is rolled.
    void goToFirstName()
    {
        skipIntro(*this);
        answerQuestions(*this, 25, 1, false);
    }
};

TEST_F(Wizard, TheIntroPlaysThroughToTheFirstQuestionByItself)
{
    EXPECT_TRUE(showsPicture("intro1e/intro1e-11.bmp"));
    // The silence up to here and the 30 shots by the end of the next wait pin down the timing of
    // the intro from both sides.
    wait(13.7);
    EXPECT_THAT(machine.sounds, testing::IsEmpty());
    wait(2.3);
    EXPECT_THAT(machine.sounds, Contains("pistole.wav").Times(30));
    EXPECT_TRUE(showsPicture("intro1.bmp"));
    wait(4);
    EXPECT_TRUE(showsPicture("intro2.bmp"));
    EXPECT_FALSE(shows("Maximum score"));
    wait(0.5);
    EXPECT_TRUE(shows("Maximum score"));
}

TEST_F(Wizard, DrawsTheIntroWithHardPixels)
{
    const auto expectHardPixels = [this] {
        const DrawList list = drawList();
        for (const Quad& quad : list.quads())
            EXPECT_FALSE(quad.paint.smooth) << quad.image->file << " at " << quad.target.x << ", " << quad.target.y;
    };
    wait(15.5); // every line and every bullet hole
    EXPECT_TRUE(showsPicture("intro1.bmp"));
    expectHardPixels();
    tapAnywhere();
    wait(2);
    EXPECT_TRUE(showsPicture("intro2.bmp"));
    expectHardPixels();
}

TEST_F(Wizard, ItsPicturesHaveATexelForEachPixelInEveryWindowThatTheGameOpens)
{
    const auto picture = [](std::string_view frame) {
        std::vector<const Sprite*> found;
        for (const Sprite* sprite : findAll<Sprite>()) {
            // The page alone is not enough, since other frames may share it; the source rectangle
            // tells this picture from its neighbours.
            if (sprite->picture() == director().atlas().page(frame) &&
                sprite->source() == director().atlas().frame(frame))
                found.push_back(sprite);
        }
        return found;
    };
    for (const float scale : pictureScales) {
        SCOPED_TRACE(fmt::format("{} times the page", scale));
        machine.screen = {{1136 * scale, 640 * scale}};
        startBare();
        push(createScene<IntroScene>());
        // The picture is read with front() below, so the test must stop here if it is missing.
        ASSERT_EQ(picture("intro1.bmp").size(), 1u);
        // Its bottom edge, above the story, falls on a whole pixel: there the page's last row neither shows half a
        // row nor is stretched over a whole one.
        const Rect skyline = boxOnScreen(*picture("intro1.bmp").front());
        EXPECT_EQ(skyline.y, std::round(skyline.y));
        EXPECT_EQ(unlikeTexels(picture("intro1.bmp"), scale), 0);
        tapAnywhere();
        ASSERT_EQ(picture("intro2.bmp").size(), 1u);
        EXPECT_EQ(unlikeTexels(picture("intro2.bmp"), scale), 0);
    }
}

TEST_F(Wizard, SkippedPicturesLeaveNothingPending)
{
    skipIntro(*this);
    // A 0 is refused and the question stays, as on the options page.
    typeNumber(0);
    EXPECT_TRUE(shows("Maximum score"));
    typeNumber(40);
    // Longer than the whole intro takes. Anything left over from the skipped part would by now
    // have played a sound or opened a second window.
    wait(30);
    EXPECT_EQ(findAll<Window>().size(), 1u);
    EXPECT_TRUE(shows("How many players"));
    EXPECT_THAT(machine.sounds, testing::IsEmpty());
}

TEST_F(Wizard, SetsUpEveryPlayerAndOpensTheFirstOnesHub)
{
    skipIntro(*this);
    answerQuestions(*this, 999'999'999, 2, true);
    // The braces would be replaced or cause an error if the name were ever used as a format
    // string, and the umlauts take more than one byte.
    setUpPlayer(*this, "Jörg {}", "Füchse");
    EXPECT_TRUE(shows("Name of player 2:"));
    // The game counts as set up once the last player is done, not after the first.
    EXPECT_FALSE(gGamestate->savestate->introCompleted);
    setUpPlayer(*this, "", "");

    EXPECT_TRUE(find<MainMenuScene>());
    EXPECT_EQ(maxpoint, 999'999'999);
    EXPECT_EQ(anzahl_spieler, 2);
    EXPECT_EQ(current_gang, 1);
    EXPECT_EQ(bande[1].leader().name, "Jörg {}");
    EXPECT_EQ(bande[1].name, "Füchse");
    // An empty name is accepted and stays empty.
    EXPECT_EQ(bande[2].leader().name, "");
    EXPECT_EQ(bande[1].geld, 100'000);
    EXPECT_EQ(bande[2].geld, 100'000);
    EXPECT_TRUE(gGamestate->savestate->introCompleted);
    EXPECT_TRUE(earned(Achievement::SetUpGames));
    EXPECT_THAT(machine.recorder.calls, Contains("analyticsLogStartGame 2"));
}

TEST_F(Wizard, ANameIsTakenOnceHoweverOftenItIsConfirmed)
{
    goToFirstName();
    EXPECT_TRUE(machine.keyboardShown);
    type("Ada");
    pressEnter();
    // This and the next two steps confirm the same name again while the page is on its way out. If
    // they counted, they would also confirm the name of the gang, which has to be still waiting
    // below.
    tapOk();
    tap("Ada"); // brings the keyboard back
    pressEnter();
    EXPECT_TRUE(shows("Name of player 1:"));

    wait(2);
    EXPECT_TRUE(shows("Name of the gang:"));
    EXPECT_EQ(gang().leader().name, "Ada");
    pressEnter();
    wait(0.6);
    EXPECT_TRUE(shows("Creating the character for Ada :"));
    EXPECT_FALSE(machine.keyboardShown);
}

TEST_F(Wizard, TapsAnywhereStopTheAttributesOneByOne)
{
    goToFirstName();
    tapOk();
    // One roll for each tap below. The first, 110, comes out as a strength of 11, so a roll beyond
    // the range wraps round instead of stopping at the end.
    script({99 + 11, 22, 98, 2000 + 1999});
    tapOk();
    // The first two taps are close to opposite corners of the 1136 by 640 page, to show that the
    // place does not matter.
    tapAt({5, 5});
    tapAt({1130, 635});
    tapAnywhere();
    tapAnywhere();
    wait(1);

    // Energy has no roll of its own and starts at 5.
    EXPECT_THAT(page(), HasSubstr("Strength:\n11\nIntelligence:\n22\nBrutality:\n98\nEnergy:\n5\nCapital: \n6999 EUR"));
    const spielertyp& leader = gang().leader();
    EXPECT_EQ(std::tuple(leader.k, leader.i, leader.b, gang().geld), std::tuple(11, 22, 98, 6999));
}

} // namespace
} // namespace korvash
