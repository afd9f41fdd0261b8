/*
 * Tests blackmailing the mayor, robbing the pay office and kidnapping a state visitor at the town
 * hall, building 260. raidPayOffice() and sneakIn() both build on choose() and stop where the
 * outcome is still open: at the cashier's answer and at the start of the maze. Winning the maze
 * leads to the ransom demand, losing it to a fight with the bodyguards.
 */
#include "buildings/townhall_scene.h"
#include "core/enemies.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

constexpr int townhall = 260;

class Townhall : public CrimeSceneTest {
protected:
    enum Row { PayOffice = 2, StateVisitor };

    void choose(Row row, std::initializer_list<int> rolls = {})
    {
        verbrechen = 0;
        enter<TownhallScene>(townhall);
        script(rolls);
        tapTag(row);
    }

    void raidPayOffice(std::initializer_list<int> rolls)
    {
        // Roll 0 finds the office open. The cashier's own rolls are queued afterwards, as his
        // answer takes a moment.
        choose(PayOffice, {0});
        script(rolls);
        wait(1.6);
    }

    void sneakIn()
    {
        gang().hotel = 130;
        choose(StateVisitor, {0});
        tapOk();
    }
};

TEST_F(Townhall, TheMayorPaysWithHeadlines)
{
    // Braces in a name must reach the headline unchanged.
    gang().leader().name = "Al {}";
    enter<TownhallScene>(townhall);
    blackmailForDeal("Blackmail the mayor.", {1});
    tapOk();
    expectEnd("made guilty: Al {}!!", 0, 1 + 4);
    EXPECT_EQ(verbrechen, townhall);
}

TEST_F(Townhall, AClosedPayOfficeIsNoOffence)
{
    choose(PayOffice, {1});
    expectEnd("lunch break");
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Townhall, AScaredCashierPaysAndIsRememberedByThePolice)
{
    raidPayOffice({4, 9999});
    expectEnd("6990 EUR", 6990, 1);
    EXPECT_EQ(gGamestate->savestate->leaderBoardMoney, purse + 6990);
    EXPECT_TRUE(earned(Achievement::RobPayOffice));

    // Entered directly, since choose() would clear the crime that the police should remember.
    enter<TownhallScene>(townhall);
    expectArrest("recognize you");
}

TEST_F(Townhall, BeatingTheCashierPaysMore)
{
    raidPayOffice({1});
    EXPECT_EQ(gegnerbande.name, rathausgegner.name);
    startBattle({6999});
    winBattle(*this);
    expectEnd("8990 EUR", 8990, 1);
    EXPECT_TRUE(earned(Achievement::RobPayOffice));
}

TEST_F(Townhall, LosingToTheSecurityServiceEndsInAnArrest)
{
    raidPayOffice({2});
    EXPECT_EQ(gegnerbande.name, flugplatzgegner.name);
    tapOk();
    loseBattle(*this);
    expectArrest("already were informed");
    EXPECT_FALSE(earned(Achievement::RobPayOffice));
}

TEST_F(Townhall, AKidnappingNeedsAnEmptyRoomAndAVisitor)
{
    const auto expectRefusal = [this](const char* reason, std::initializer_list<int> rolls = {}) {
        choose(StateVisitor, rolls);
        expectEnd(reason);
        EXPECT_EQ(verbrechen, 0);
    };
    expectRefusal("no hotel room");
    gang().hotel = 130;
    expectRefusal("no important politician", {1});
    gang().kind = 1;
    expectRefusal("still have a child");
    gang().kind = 0;
    // With kind back at 0, an entry in deport alone is enough for the same refusal.
    gang().deport = 141;
    expectRefusal("still have a child");
    // deport still holds 141, so this message shows that the state visitor is checked before the
    // child.
    gang().deport_pol = 142;
    expectRefusal("the other state visitor");
}

TEST_F(Townhall, TheDropPlaceIsStoredOnlyTogetherWithTheRansom)
{
    sneakIn();
    winMaze(*this);
    tapOk();
    tapBuilding(141);
    // Choosing the bank stores nothing yet; place and sum are written once the number is entered,
    // so breaking off here leaves no place without a ransom.
    EXPECT_EQ(gang().deport_pol, 0);

    typeNumber(20000);
    EXPECT_THAT(page(), HasSubstr("Dear mayor!"));
    expectEnd("Bank No. 2.", 0, 1);
    EXPECT_EQ(gang().deport_pol, 141);
    EXPECT_EQ(gang().lgeld_pol, 20000);
    EXPECT_TRUE(earned(Achievement::KidnapStateVisitor));
    EXPECT_EQ(verbrechen, townhall);
    EXPECT_FALSE(entfuehrung);
}

TEST_F(Townhall, FightingTheBodyguardsNeverPays)
{
    sneakIn();
    // One roll for each bodyguard, queued before the maze is lost because they are armed then: 0
    // gives a rifle, 1 a machine gun.
    script({0, 0, 0, 1});
    loseMaze(*this);
    EXPECT_EQ(gegnerbande.name, "Bodyguards");
    EXPECT_EQ(gegnerbande.anzahl, 4);
    EXPECT_EQ(gegnerbande.mitglied[1].waffe, Weapon::Rifle);
    EXPECT_EQ(gegnerbande.mitglied[4].waffe, Weapon::MachineGun);
    EXPECT_EQ(gegnerbande.mitglied[4].name, "Bodyguard4");
    tapOk();
    winBattle(*this);
    // Even a win leaves the gang without visitor, money or point.
    expectEnd("brought to safety");
    EXPECT_EQ(gang().deport_pol, 0);

    sneakIn();
    loseMaze(*this);
    tapOk();
    loseBattle(*this);
    expectArrest("bodyguards were too strong");
}

} // namespace
} // namespace korvash
