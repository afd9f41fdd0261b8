#include "buildings/department_store_scene.h"
#include "support/battles.h"
#include "support/game_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

constexpr int store = 241;

class DepartmentStore : public GameTest {
protected:
    enum Row { BreakIn = 1, Transport, Owner };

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
        EXPECT_EQ(verbrechen, store);
        tapOk();
    }
};

TEST_F(DepartmentStore, TheBreakInIsToldAsOneIntoAStorehouse)
{
    choose(BreakIn);
    EXPECT_THAT(page(), HasSubstr("storehouse"));
    EXPECT_EQ(verbrechen, store);
}

TEST_F(DepartmentStore, BeatingTheTransportsGuardsBringsTheDaysTakings)
{
    sneakIn();
    winMaze(*this);
    script({0, 0, 0, 1, 1, 1, 1}); // Whoever draws a rifle draws once more.
    wait(1.6);
    EXPECT_EQ(gegnerbande.anzahl, 5);
    EXPECT_EQ(gegnerbande.mitglied[1].waffe, Weapon::Rifle);
    EXPECT_EQ(gegnerbande.mitglied[2].waffe, Weapon::MachineGun);
    tapOk();
    script({999});
    winBattle(*this);
    EXPECT_THAT(page(), HasSubstr("14990 EUR"));
    EXPECT_EQ(gang().geld, 14990);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_TRUE(earned(Achievement::RobMoneyTransport));
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_F(DepartmentStore, LosingToTheTransportsGuardsEndsInAnArrest)
{
    sneakIn();
    winMaze(*this);
    wait(1.6);
    tapOk();
    loseBattle(*this);
    EXPECT_TRUE(offers("Escape attempt"));
    EXPECT_EQ(gang().geld, 0);
}

TEST_F(DepartmentStore, AGangThatIsSeenMissesTheTransport)
{
    sneakIn();
    loseMaze(*this);
    EXPECT_EQ(gegnerbande.anzahl, 4);
    tapOk();
    winBattle(*this);
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().geld, 0);
    EXPECT_EQ(gang().punkte, 0);

    sneakIn();
    loseMaze(*this);
    tapOk();
    loseBattle(*this);
    EXPECT_TRUE(offers("Escape attempt"));
}

TEST_F(DepartmentStore, TheOwnerPaysWithDevices)
{
    gang().erp_ort = store;
    gang().diebesgut = 5;
    choose(Owner, {0, 2, 0, 10});
    wait(1.6);
    tapOk();
    EXPECT_THAT(page(), HasSubstr("Department store, in the evening..."));
    EXPECT_THAT(page(), HasSubstr("30 devices"));
    EXPECT_EQ(gang().diebesgut, 35);
    EXPECT_EQ(gang().geld, 0);
    tapOk();
    EXPECT_TRUE(hasLeft());
}

} // namespace
} // namespace korvash
