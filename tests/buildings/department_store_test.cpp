/*
 * Robs the department store in three ways: a break-in at night, the money transport and blackmail.
 * The transport takes the longest path, first a maze, then a fight, and who is fought depends on
 * the maze. Only a gang that gets through unseen and beats the transport's guards is paid. Each
 * visit through the menu starts without a crime on record, so one test can try several endings.
 */
#include "buildings/department_store_scene.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

constexpr int store = 241;

class DepartmentStore : public CrimeSceneTest {
protected:
    enum Row { BreakIn = 1, Transport };

    void choose(Row row, std::initializer_list<int> rolls = {})
    {
        verbrechen = 0;
        enter<DepartmentStoreScene>(store);
        script(rolls);
        tapTag(row);
    }

    void sneakIn()
    {
        choose(Transport);
        // The crime counts from the decision on, before the maze has begun.
        EXPECT_EQ(verbrechen, store);
        tapOk();
    }
};

TEST_F(DepartmentStore, AStoreAtNightIsGuardedBySecurityMen)
{
    choose(BreakIn, {0, 0});
    EXPECT_THAT(page(), HasSubstr("A troop of security men"));
    EXPECT_EQ(verbrechen, store);
}

TEST_F(DepartmentStore, BeatingTheTransportsGuardsBringsTheDaysTakings)
{
    sneakIn();
    winMaze(*this);
    // Seven rolls arm five guards, 0 for a rifle and 1 for a machine gun. The first draws 0 and
    // again 0, the second 0 and then 1, and the other three draw 1 at once.
    script({0, 0, 0, 1, 1, 1, 1}); // Whoever draws a rifle draws once more.
    wait(1.6);
    EXPECT_EQ(gegnerbande.anzahl, 5);
    EXPECT_EQ(gegnerbande.mitglied[1].waffe, Weapon::Rifle);
    EXPECT_EQ(gegnerbande.mitglied[2].waffe, Weapon::MachineGun);
    startBattle({999});
    winBattle(*this);
    expectEnd("14990 EUR", 14990, 1);
    EXPECT_TRUE(earned(Achievement::RobMoneyTransport));
}

TEST_F(DepartmentStore, LosingToTheTransportsGuardsEndsInAnArrest)
{
    sneakIn();
    winMaze(*this);
    wait(1.6);
    tapOk();
    loseBattle(*this);
    expectArrest("informed to arrest you");
}

TEST_F(DepartmentStore, AGangThatIsSeenMissesTheTransport)
{
    sneakIn();
    loseMaze(*this);
    // These are not the transport's five guards, and beating them brings nothing.
    EXPECT_EQ(gegnerbande.anzahl, 4);
    tapOk();
    winBattle(*this);
    expectEnd("had been there already");

    sneakIn();
    loseMaze(*this);
    tapOk();
    loseBattle(*this);
    expectArrest("police come to arrest you");
}

TEST_F(DepartmentStore, TheOwnerPaysWithDevices)
{
    gang().diebesgut = 5;
    enter<DepartmentStoreScene>(store);
    blackmailForDeal("Blackmail", {10});
    tapOk();
    EXPECT_THAT(page(), HasSubstr("Department store, in the evening..."));
    expectEnd("30 devices", 0, 1);
    // The 30 devices are added to the 5 the gang had, and no money changes hands.
    EXPECT_EQ(gang().diebesgut, 35);
}

} // namespace
} // namespace korvash
