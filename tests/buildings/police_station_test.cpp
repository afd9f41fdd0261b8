#include "buildings/police_station_scene.h"
#include "support/battles.h"
#include "support/game_test.h"
#include "ui/input.h"

namespace korvash {
namespace {

enum Row { Jailbreak = 1, Bribe, Blackmail };

class PoliceStation : public GameTest {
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
        prisoner.xpos = 3;
        choose(Jailbreak, {guardsRoll});
        tapTag(2);
    }

    bandentyp& prisoner = bande[4];
};

TEST_F(PoliceStation, TheCellsMayBeEmpty)
{
    choose(Jailbreak, {});
    EXPECT_THAT(page(), HasSubstr("No-one sits in the clink"));
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_F(PoliceStation, APaidGuardLetsThePrisonerGoWhoThenPaysAReward)
{
    gang().geld = 4999;
    meetGuard(1);
    tapNo();
    meetGuard(1);
    tapYes();
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(prisoner.knast, 3);

    gang().geld = 5000;
    meetGuard(2);
    tapYes();
    EXPECT_EQ(find<Input>()->maximum, 800);
    typeNumber(300);
    EXPECT_EQ(gang().geld, 300);
    EXPECT_EQ(prisoner.geld, 500);
    EXPECT_EQ(prisoner.knast, 0);
    EXPECT_EQ(prisoner.xpos, 25);
    EXPECT_EQ(bande[2].knast, 1);
    EXPECT_EQ(verbrechen, 0);
    EXPECT_TRUE(earned(Achievement::FreePrisoner));
}

TEST_F(PoliceStation, BeatingTheGuardEarnsAPointEvenWithoutAReward)
{
    meetGuard(0);
    tapOk();
    winBattle(*this);
    typeNumber(0);
    EXPECT_EQ(prisoner.knast, 0);
    EXPECT_EQ(gang().punkte, 1);
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_F(PoliceStation, LosingToTheGuardBringsThePolice)
{
    meetGuard(0);
    tapOk();
    loseBattle(*this);
    EXPECT_THAT(page(), HasSubstr("sounded the alarm"));
    EXPECT_TRUE(offers("Bribe"));
    EXPECT_EQ(prisoner.knast, 3);
}

TEST_F(PoliceStation, OnlyAFirstBribeAddsTheRunningMonth)
{
    gang().geld = 30100;
    for (const auto& [months, bribedFor] : {std::pair{3, 4}, std::pair{2, 6}}) {
        choose(Bribe, {1000});
        typeNumber(months);
        EXPECT_EQ(gang().bestech, bribedFor);
        tapOk();
    }
    EXPECT_EQ(gang().geld, 100);
    EXPECT_TRUE(earned(Achievement::BribeChiefConstable));

    gang().bestech = 0;
    choose(Bribe, {0});
    EXPECT_EQ(find<Input>()->maximum, 0);
    typeNumber(0);
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().bestech, 0);
}

TEST_F(PoliceStation, TheBlackmailedChiefCallsOffHisMenAndForgetsTheVisit)
{
    gang().erp_ort = 170;
    choose(Blackmail, {0, 2, 0, 1}); // he is in, takes fright, offers a deal; three months
    wait(2);
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().bestech, 4);
    EXPECT_EQ(verbrechen, 0);
}

} // namespace
} // namespace korvash
