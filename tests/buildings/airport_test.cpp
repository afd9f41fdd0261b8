/*
 * Plays through the airport's two kinds of business, a paid holiday and a smuggled suitcase, by
 * tapping buttons with the dice fixed beforehand. A holiday goes through destination, months and
 * price to the customs, a suitcase through a maze. The rolls in a list must stand in the order in
 * which the scene draws them, and they are queued just before the step that uses them. The results
 * are read from the global game state: money, attributes, months away and the smuggling job.
 */
#include "buildings/airport_scene.h"
#include "core/enemies.h"
#include "core/gamestate.h"
#include "core/tables.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

class Airport : public CrimeSceneTest {
protected:
    // The values are the tags of the buttons, which count from 1.
    enum Row { Holiday = 1, Suitcase };
    // Used as the roll at the customs: 0 leads to a fight, 1 lets the gang fly.
    enum Customs { Recognised, WavedThrough };

    void choose(Row row, std::initializer_list<int> rolls = {})
    {
        enter<AirportScene>(270);
        script(rolls);
        tapTag(row);
    }

    /// For 3670 EUR a head and month.
    void askForCameroon(int months)
    {
        // A 0 puts a flight on offer. The three zeros offer three, and tag 2 takes the second of
        // them.
        choose(Holiday, {1, 0, 1, 0, 1, 1, 1, 1, 1, 0});
        tapTag(2);
        typeNumber(months);
    }

    // The customs roll is queued only here, because the ten rolls for the flights have to be used
    // up first.
    void book(int months, Customs customs)
    {
        askForCameroon(months);
        script({customs});
        tapYes();
    }

    // Stops where the maze begins, so a test must go on with winMaze or loseMaze. The 4500 is the
    // reward in EUR.
    void carrySuitcaseToCustoms()
    {
        gang().deal_schmuggel = 4500;
        choose(Suitcase);
        tapOk();
    }
};

TEST_F(Airport, BetweenOneAndTenFlightsAreOffered)
{
    // Even ten ones leave one flight on offer, so the second button is the way out.
    choose(Holiday, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(buttons().size(), 2u);
    EXPECT_TRUE(offers("Wanne-Eickel"));
    tapTag(2);
    EXPECT_TRUE(hasLeft());

    // Ten zeros offer ten flights, which moves the way out to tag 11.
    choose(Holiday, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    tapTag(11);
    EXPECT_TRUE(hasLeft());
}

TEST_F(Airport, AHolidayStrengthensEveryMemberAndEndsTheTurn)
{
    const auto attributes = [](const spielertyp& member) { return std::array{member.e, member.i, member.b, member.k}; };
    spielertyp& leader = gang().leader();
    leader.e = leader.i = leader.b = leader.k = 10;
    setMembers(2);
    spielertyp& veteran = gang().mitglied[2];
    veteran.e = veteran.i = veteran.b = veteran.k = 98;
    gang().geld = 15000;

    book(2, WavedThrough);
    EXPECT_THAT(page(), HasSubstr("Cameroon cost for 2 persons\nand 2 months exactly 14680 EUR."));
    // Four rolls for each of the two members. The veteran's are all 0, yet he rises from 98 to 99,
    // where the cap holds him.
    script({0, 1, 2, 7, 0, 0, 0, 0});
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(attributes(leader), (std::array{22, 14, 16, 18}));
    EXPECT_EQ(attributes(veteran), (std::array{99, 99, 99, 99}));
    // 15000 less 3670 for each of 2 persons and 2 months, which is 14680.
    EXPECT_EQ(gang().geld, 320);
    EXPECT_EQ(gang().urlaub, 2);
    EXPECT_EQ(gang().urlaubsz, 4);
    // All steps the vehicle allows are used up, and so is the turn.
    EXPECT_EQ(schritte, fahrzeuge[gang().fahrzeug].reichweite);
    EXPECT_TRUE(earned(Achievement::HolidayFlight));
}

TEST_F(Airport, TheMonthsKeypadLeavesTheTitleFreeAndItsNumberLevelWithTheQuestion)
{
    for (const int language : {Language::English, Language::German}) {
        gGamestate->language = language;
        update_all_data();
        choose(Holiday, {1, 0, 1, 0, 1, 1, 1, 1, 1, 0});
        tapTag(2);
        EXPECT_EQ(heightOf(spr("Für wie viele Monate", "For how many months")), 40);
        EXPECT_THAT(textsUnderKeypad(), testing::IsEmpty());

        typeNumber(12);
        EXPECT_EQ(heightOf("12"), 40);
        EXPECT_EQ(heightOf(spr("Der Urlaub in", "The holidays in")), 70);
        EXPECT_EQ(heightOf(spr("und 12 Monate", "and 12 months")), 90);
        tapNo();
    }
}

TEST_F(Airport, ADoubleTapPaysForOneFlight)
{
    book(1, WavedThrough);
    // The place is taken once, and both taps arrive before the next frame, so the second hits
    // where the button stood.
    const Vec2 button = boxOnScreen(*buttons().front()).centre();
    for (int tap = 0; tap < 2; ++tap) {
        director().touchBegan(button);
        director().touchEnded(button);
    }
    frame();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().geld, purse - 3670);
}

TEST_F(Airport, WhoeverBacksOutOrCannotPayStaysAtHome)
{
    // One EUR less than a single month costs one person.
    gang().geld = 3669;
    askForCameroon(0);
    EXPECT_TRUE(hasLeft());
    askForCameroon(1);
    tapNo();
    EXPECT_TRUE(hasLeft());
    askForCameroon(1);
    tapYes();
    EXPECT_THAT(page(), HasSubstr("You need 1 EUR"));
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().geld, 3669);
    EXPECT_EQ(gang().urlaub, 0);
    EXPECT_EQ(schritte, 0);
}

TEST_F(Airport, AGangThatBeatsTheCustomsFliesAndStillPays)
{
    gang().geld = 3670;
    book(1, Recognised);
    EXPECT_EQ(gegnerbande.name, flugplatzgegner.name);
    tapOk();
    winBattle(*this);
    tapOk();
    EXPECT_EQ(gang().geld, 0);
    EXPECT_EQ(gang().urlaub, 1);
}

TEST_F(Airport, AGangThatLosesToTheCustomsIsArrestedAndPaysNoFare)
{
    book(1, Recognised);
    tapOk();
    loseBattle(*this);
    expectArrest("to pick you up");
    EXPECT_EQ(gang().urlaub, 0);
}

TEST_F(Airport, ASmuggledSuitcasePaysOnce)
{
    carrySuitcaseToCustoms();
    winMaze(*this);
    expectEnd("the 4500 EUR", 4500, 1);
    EXPECT_TRUE(earned(Achievement::SmuggleSuitcase));

    choose(Suitcase);
    expectEnd("nothing to smuggle");
}

TEST_F(Airport, ASmugglerWhoIsSeenLosesTheJobHoweverTheFightEnds)
{
    carrySuitcaseToCustoms();
    loseMaze(*this);
    // The job is lost together with the maze, before the fight has begun.
    EXPECT_EQ(gang().deal_schmuggel, 0);
    EXPECT_EQ(gegnerbande.anzahl, 4);
    tapOk();
    winBattle(*this);
    expectEnd("flown without the suitcase");

    carrySuitcaseToCustoms();
    loseMaze(*this);
    tapOk();
    loseBattle(*this);
    expectArrest("police come to arrest you");
    EXPECT_EQ(verbrechen, 0);
}

} // namespace
} // namespace korvash
