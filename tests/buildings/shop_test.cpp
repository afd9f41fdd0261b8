/*
 * Tests till robbery, protection money and begging in the supermarket, building 213. The first
 * roll decides how the keeper reacts to a demand: he pays, fights himself or has others fight for
 * him. A fight that is won draws a further roll for the sum. Robbing the till marks the building
 * as the scene of a crime, whereas protection money leaves no mark.
 */
#include "buildings/shop_scene.h"
#include "core/enemies.h"
#include "core/tables.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"

namespace korvash {
namespace {

class Supermarket : public CrimeSceneTest {
protected:
    void ask(std::string_view wish, std::initializer_list<int> rolls = {})
    {
        // An earlier robbery in the same test would otherwise get the gang arrested on entering.
        verbrechen = 0;
        enter<ShopScene>(213);
        script(rolls);
        tap(wish);
    }
};

TEST_F(Supermarket, LowRanksAreLaughedOff)
{
    gang().status = 1;
    ask("the till");
    expectEnd("The shopkeeper laughs at you");
    EXPECT_EQ(verbrechen, 0);

    gang().status = 3;
    ask("protection money");
    expectEnd("you as a " + raenge[3] + " want to");
}

TEST_F(Supermarket, TheTillIsRobbedFromRankTwo)
{
    gang().status = 2;
    // Roll 7 makes him pay, and the sum is 100 + 400 = 500.
    ask("the till", {7, 400});
    expectEnd("register in front of you.\nYou get away with 500 EUR.", 500, 1);
    EXPECT_EQ(verbrechen, 213);
    EXPECT_TRUE(earned(Achievement::RobTill));
    EXPECT_FALSE(earned(Achievement::RobHotel));
}

TEST_F(Supermarket, TheKeeperDefendsHisTill)
{
    ask("the till", {0});
    EXPECT_EQ(gegnerbande.name, "Storekeeper");
    EXPECT_EQ(gegnerbande.leader().name, "Owner");
    startBattle({900});
    winBattle(*this);
    expectEnd("shop and empty the till.", 1000, 1);

    ask("the till", {3});
    EXPECT_THAT(page(), HasSubstr("couple of toughs"));
    startBattle();
    loseBattle(*this);
    expectArrest("The police are already on their way");

    // The second roll picks the friend.
    ask("the till", {4, 0});
    EXPECT_THAT(page(), HasSubstr("The shopkeeper is friends with Don Tortellone."));
}

TEST_F(Supermarket, ProtectionMoneyIsPaidOrFoughtForAndLeavesNoMark)
{
    ask("protection money", {0, 6999});
    // The sum is 100 plus half the roll, rounded down: 100 + 6999 / 2 = 3599, and after the fight
    // below 100 + 8999 / 2 = 4599.
    expectEnd("He gives you 3599 EUR.", 3599, 1);
    EXPECT_TRUE(earned(Achievement::CollectProtectionMoney));

    ask("protection money", {1});
    EXPECT_EQ(gegnerbande.name, jack.name);
    startBattle({8999});
    winBattle(*this);
    expectEnd("He gives you 4599 EUR.", 4599, 1);
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Supermarket, ALostFightForProtectionMoneyCostsAPointIfThereIsOne)
{
    ask("protection money", {2});
    EXPECT_EQ(gegnerbande.name, "Toughs");
    startBattle();
    loseBattle(*this);
    expectEnd("You are lucky that you have survived", 0, -1);

    // With no points left the lost fight takes none, so the count does not become negative.
    gang().punkte = 0;
    ask("protection money", {2});
    startBattle();
    loseBattle(*this);
    EXPECT_EQ(gang().punkte, 0);
}

TEST_F(Supermarket, BeggingBringsAKickOrSmallChange)
{
    ask("A small donation", {2});
    expectEnd("gives you a kick");
    EXPECT_FALSE(earned(Achievement::Beg));

    ask("A small donation", {1, 599});
    // Half of 599, rounded down.
    expectEnd("hands over 299 EUR.", 299);
    EXPECT_TRUE(earned(Achievement::Beg));
}

} // namespace
} // namespace korvash
