/*
 * Tests freeing prisoners and bribing or blackmailing the chief at the police station, building
 * 170. choose() enters and picks a row, and meetGuard() builds on it to reach the guard with a
 * known prisoner. The guard's roll decides the path: 0 leads to a fight, 1 and 2 to an offer of
 * release for 5000 EUR. A paid guard and a beaten one both lead on to the question of the reward.
 */
#include "buildings/police_station_scene.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"
#include "ui/input.h"

namespace korvash {
namespace {

enum Row { Jailbreak = 1, Bribe };

class PoliceStation : public CrimeSceneTest {
protected:
    void choose(Row row, std::initializer_list<int> rolls)
    {
        enter<PoliceStationScene>(170);
        script(rolls);
        tapTag(row);
    }

    /// Players 2 and 4 sit in prison, and the gang goes for the latter.
    void meetGuard(int guardsRoll)
    {
        anzahl_spieler = 4;
        bande[2].knast = 1;
        prisoner.knast = 3;
        prisoner.geld = 800;
        // Place and direction differ from those after a release, so a test can see that the
        // prisoner was moved.
        prisoner.xpos = 3;
        prisoner.ypos = 3;
        prisoner.kommt = Side::Top;
        choose(Jailbreak, {guardsRoll});
        // The tag counts the prisoners listed, not the players: player 3 is free, so player 4 is
        // in the second row.
        tapTag(2);
    }

    bandentyp& prisoner = bande[4];
};

TEST_F(PoliceStation, TheCellsMayBeEmpty)
{
    choose(Jailbreak, {});
    expectEnd("No-one sits in the clink");
}

TEST_F(PoliceStation, APaidGuardLetsThePrisonerGoWhoThenPaysAReward)
{
    carry(4999);
    meetGuard(1);
    tapNo();
    expectGone();
    meetGuard(1);
    tapYes();
    expectShortfall(1);
    EXPECT_EQ(prisoner.knast, 3);

    carry(5000);
    meetGuard(2);
    tapYes();
    // The reward is limited by the prisoner's own 800 EUR; after paying 300 he keeps 500.
    EXPECT_EQ(find<Input>()->maximum, 800);
    typeNumber(300);
    expectEnd("The money is exchanged", 300 - 5000, 1);
    EXPECT_EQ(prisoner.geld, 500);
    EXPECT_EQ(prisoner.knast, 0);
    EXPECT_EQ(std::tie(prisoner.xpos, prisoner.ypos, prisoner.kommt), std::tuple(25, 20, Side::Right));
    EXPECT_EQ(bande[2].knast, 1);
    EXPECT_EQ(verbrechen, 0);
    EXPECT_TRUE(earned(Achievement::FreePrisoner));
}

TEST_F(PoliceStation, BeatingTheGuardEarnsAPointEvenWithoutAReward)
{
    meetGuard(0);
    startBattle();
    winBattle(*this);
    typeNumber(0);
    expectEnd("The money is exchanged", 0, 1);
    EXPECT_EQ(prisoner.knast, 0);
}

TEST_F(PoliceStation, ALongNameStaysOnItsButtonAndClearOfTheKeypad)
{
    prisoner.leader().name = std::string(20, 'W');
    prisoner.knast = 1;
    anzahl_spieler = 4;
    choose(Jailbreak, {1});
    const Rect button = boxOnScreen(*buttons().front());
    const Rect name = boxOnScreen(*findAll<Label>(*buttons().front()).back());
    EXPECT_LE(name.x + name.width, button.x + button.width);

    tapTag(1);
    tapYes();
    for (const Label* line : findAll<Label>()) {
        if (line->text().starts_with("The escape succeeds")) {
            EXPECT_FALSE(boxOnScreen(*line).intersects(boxOnScreen(*find<Input>())));
        }
    }
    // The loop checks a line only if it finds one, so this makes sure that the sentence is on the
    // page.
    EXPECT_THAT(page(), HasSubstr("The escape succeeds. WWW"));
}

TEST_F(PoliceStation, LosingToTheGuardBringsThePolice)
{
    meetGuard(0);
    startBattle();
    loseBattle(*this);
    expectArrest("sounded the alarm");
    EXPECT_EQ(prisoner.knast, 3);
}

TEST_F(PoliceStation, OnlyAFirstBribeAddsTheRunningMonth)
{
    carry(18000);
    for (const auto& [months, bribedFor] : {std::pair{3, 4}, {2, 6}}) {
        // A month costs 5000 plus the roll, here 6000. Three months on top of nothing become 3 + 1
        // = 4, while two more add no extra month: 4 + 2 = 6.
        choose(Bribe, {1000});
        typeNumber(months);
        expectEnd("so expensive", -6000 * months);
        EXPECT_EQ(gang().bestech, bribedFor);
    }
    EXPECT_TRUE(earned(Achievement::BribeChiefConstable));

    carry(4999);
    gang().bestech = 0;
    choose(Bribe, {0});
    // With roll 0 a month costs 5000, so 4999 EUR buy none.
    EXPECT_EQ(find<Input>()->maximum, 0);
    typeNumber(0);
    expectGone();
    EXPECT_EQ(gang().bestech, 0);
}

TEST_F(PoliceStation, TheBlackmailedChiefCallsOffHisMenAndForgetsTheVisit)
{
    enter<PoliceStationScene>(170);
    blackmailForDeal("Blackmail", {1});
    expectEnd("next 3 months", 0, 1);
    EXPECT_EQ(gang().bestech, 4);
    EXPECT_EQ(verbrechen, 0);
}

} // namespace
} // namespace korvash
