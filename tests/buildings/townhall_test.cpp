#include "buildings/townhall_scene.h"
#include "core/enemies.h"
#include "support/battles.h"
#include "support/game_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

constexpr int townhall = 260;

class Townhall : public GameTest {
protected:
    enum Row { Mayor = 1, PayOffice, StateVisitor };

    void choose(Row row, std::initializer_list<int> rolls = {})
    {
        verbrechen = 0;
        enter<TownhallScene>(townhall);
        script(rolls);
        tapTag(row);
    }

    void raidPayOffice(std::initializer_list<int> rolls)
    {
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
    gang().leader().name = "Al {}";
    gang().erp_ort = townhall;
    choose(Mayor, {0, 2, 0, 1});
    wait(1.6);
    tapOk();
    EXPECT_THAT(page(), HasSubstr("made guilty: Al {}!!"));
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().punkte, 1 + 4);
    EXPECT_EQ(gang().geld, 0);
    EXPECT_EQ(verbrechen, townhall);
}

TEST_F(Townhall, AClosedPayOfficeIsNoOffence)
{
    choose(PayOffice, {1});
    EXPECT_THAT(page(), HasSubstr("lunch break"));
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Townhall, AScaredCashierPaysAndIsRememberedByThePolice)
{
    raidPayOffice({4, 9999});
    EXPECT_THAT(page(), HasSubstr("6990 EUR"));
    EXPECT_EQ(gang().geld, 6990);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_EQ(gGamestate->savestate->leaderBoardMoney, 6990);
    EXPECT_TRUE(earned(Achievement::RobPayOffice));
    tapOk();

    enter<TownhallScene>(townhall);
    EXPECT_TRUE(offers("Escape attempt"));
}

TEST_F(Townhall, BeatingTheCashierPaysMore)
{
    raidPayOffice({1});
    EXPECT_EQ(gegnerbande.name, rathausgegner.name);
    tapOk();
    script({6999});
    winBattle(*this);
    EXPECT_EQ(gang().geld, 8990);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_TRUE(earned(Achievement::RobPayOffice));
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_F(Townhall, LosingToTheSecurityServiceEndsInAnArrest)
{
    raidPayOffice({2});
    EXPECT_EQ(gegnerbande.name, flugplatzgegner.name);
    tapOk();
    loseBattle(*this);
    EXPECT_TRUE(offers("Escape attempt"));
    EXPECT_EQ(gang().geld, 0);
    EXPECT_FALSE(earned(Achievement::RobPayOffice));
}

TEST_F(Townhall, AKidnappingNeedsAnEmptyRoomAndAVisitor)
{
    const auto expectRefusal = [this](const char* reason, std::initializer_list<int> rolls = {}) {
        choose(StateVisitor, rolls);
        EXPECT_THAT(page(), HasSubstr(reason));
        tapOk();
        EXPECT_TRUE(hasLeft());
        EXPECT_EQ(verbrechen, 0);
    };
    expectRefusal("no hotel room");
    gang().hotel = 130;
    expectRefusal("no important politician", {1});
    gang().deport = 141;
    expectRefusal("still have a child");
    gang().deport_pol = 142;
    expectRefusal("the other state visitor");
}

TEST_F(Townhall, TheDropPlaceIsStoredOnlyTogetherWithTheRansom)
{
    sneakIn();
    winMaze(*this);
    EXPECT_EQ(gang().punkte, 1);
    tapOk();
    tapBuilding(141);
    EXPECT_EQ(gang().deport_pol, 0);

    typeNumber(20000);
    EXPECT_THAT(page(), HasSubstr("Dear mayor!"));
    EXPECT_THAT(page(), HasSubstr("Bank No. 2."));
    EXPECT_EQ(gang().deport_pol, 141);
    EXPECT_EQ(gang().lgeld_pol, 20000);
    EXPECT_TRUE(earned(Achievement::KidnapStateVisitor));
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(verbrechen, townhall);
    EXPECT_FALSE(entfuehrung);
}

TEST_F(Townhall, FightingTheBodyguardsNeverPays)
{
    sneakIn();
    script({0, 0, 0, 1});
    loseMaze(*this);
    EXPECT_EQ(gegnerbande.name, "Bodyguards");
    EXPECT_EQ(gegnerbande.anzahl, 4);
    EXPECT_EQ(gegnerbande.mitglied[1].waffe, Weapon::Rifle);
    EXPECT_EQ(gegnerbande.mitglied[4].waffe, Weapon::MachineGun);
    EXPECT_EQ(gegnerbande.mitglied[4].name, "Bodyguard4");
    tapOk();
    winBattle(*this);
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().punkte, 0);
    EXPECT_EQ(gang().deport_pol, 0);

    sneakIn();
    loseMaze(*this);
    tapOk();
    loseBattle(*this);
    EXPECT_TRUE(offers("Escape attempt"));
}

} // namespace
} // namespace korvash
