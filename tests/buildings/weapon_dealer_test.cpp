/*
 * Tests buying weapons, taking courses and playing practice runs at the weapon dealers. The five
 * dealers are told apart by building code, and their place in w_angebot decides how many weapons
 * each offers. Weapons and attribute courses ask for a yes to the price first and for the member
 * afterwards. Runs skip both questions, take the money at once and go on to the mazes.
 */
#include "buildings/weapon_dealer_scene.h"
#include "encounters/maze_scene.h"
#include "support/crime_scene_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

class WeaponDealer : public CrimeSceneTest {
protected:
    WeaponDealer()
    {
        // Slot 0 is a filler: the order counts from 1, so 113 comes first and has the longest
        // list.
        w_angebot = {0, 113, 110, 114, 111, 112};
        carry(30000);
        // For i and b these are the lowest values that still get the machine gun; 59 and 34 are
        // refused.
        gang().leader().i = 60;
        gang().leader().b = 35;
        gang().leader().k = 10;
    }

    void buyMachineGunFor(int member)
    {
        enter<WeaponDealerScene>(113);
        tapTag(1);
        tap("7500");
        tapYes();
        tapTag(member);
    }

    void chooseCourse(int row)
    {
        enter<WeaponDealerScene>(110);
        tapTag(2);
        tapTag(row);
    }
};

TEST_F(WeaponDealer, HisPlaceInTheGamesOrderDecidesWhereTheListEnds)
{
    const std::tuple<int, unsigned, const char*> dealers[]{
        {113, 8, "Hand grenades"}, {110, 6, "Rifle"}, {114, 5, "Pistol"}, {111, 5, "Pistol"}, {112, 4, "Club"}};
    for (const auto& [code, weapons, last] : dealers) {
        enter<WeaponDealerScene>(code);
        tapTag(1);
        // One button comes on top of the weapons, which makes 9 for the 8 weapons of dealer 113.
        EXPECT_EQ(buttons().size(), weapons + 1);
        tapTag(static_cast<int>(weapons));
        EXPECT_THAT(page(), HasSubstr(last));
        tapNo();
        expectGone();
    }
}

TEST_F(WeaponDealer, AnOldWeaponIsBoughtBack)
{
    setMembers(2);
    gang().mitglied[2].waffe = Weapon::Pistol;
    // The old weapon brings half the roll, rounded down: 1599 / 2 = 799.
    script({1599});
    buyMachineGunFor(2);
    EXPECT_EQ(gang().mitglied[2].waffe, Weapon::MachineGun);
    expectEnd("799 EUR for your old weapon", 799 - 7500);
    EXPECT_TRUE(earned(Achievement::BuyMachineGun));

    carry(7500);
    buyMachineGunFor(1);
    EXPECT_EQ(gang().leader().waffe, Weapon::MachineGun);
    expectEnd("solemnly", -7500);
}

TEST_F(WeaponDealer, RefusesTheUnfitAndThePoor)
{
    gang().leader().b = 34;
    buyMachineGunFor(1);
    expectEnd("isn't brutal enough");

    // b is still 34, so the new message shows that i is checked before it.
    gang().leader().i = 59;
    buyMachineGunFor(1);
    expectEnd("too little intelligence");
    EXPECT_EQ(gang().leader().waffe, Weapon::Hands);

    carry(599);
    enter<WeaponDealerScene>(113);
    tapTag(1);
    tapTag(1);
    tapYes();
    expectShortfall(1);
}

TEST_F(WeaponDealer, EachCourseRaisesItsOwnAttributeUpToTheLimit)
{
    struct Course {
        int row;
        int price;
        int spielertyp::*attribute;
        int after;
        Achievement achievement;
    };
    for (const Course& course : {Course{1, 3400, &spielertyp::i, 99, Achievement::TrainIntelligence},
                                 Course{2, 2400, &spielertyp::b, 79, Achievement::TrainBrutality},
                                 Course{3, 2900, &spielertyp::k, 54, Achievement::TrainStayingPower}}) {
        carry(4 * course.price);
        chooseCourse(course.row);
        // Tag 4 with a gain roll of 6 adds 4 * (5 + 6) = 44: 35 becomes 79 and 10 becomes 54,
        // while 60 + 44 = 104 stops at 99.
        script({4, 6}); // the dearest, the most gain
        tapTag(4);
        tapYes();
        EXPECT_EQ(gang().geld, 0);
        tapTag(1);
        wait(2.5);
        EXPECT_EQ(gang().leader().*course.attribute, course.after);
        EXPECT_TRUE(earned(course.achievement));
        expectEnd("in top form", -4 * course.price);
    }
}

TEST_F(WeaponDealer, TheCombinationRollsThreeGains)
{
    chooseCourse(4);
    // The first roll sets the price, the others the gains of i, b and k: 2 * (5 + 0) = 10, then 12
    // and 14.
    script({0, 0, 1, 2});
    tapTag(2);
    tapYes();
    tapTag(1);
    wait(2.5);
    expectEnd("in top form", -14000);
    EXPECT_EQ(gang().leader().i, 70);
    EXPECT_EQ(gang().leader().b, 47);
    EXPECT_EQ(gang().leader().k, 24);
    EXPECT_FALSE(earned(Achievement::TrainIntelligence));
}

TEST_F(WeaponDealer, TrainingThatIsDeclinedOrTooDearCostsNothing)
{
    carry(999);
    chooseCourse(1);
    tapTag(1);
    tapNo();
    expectGone();

    chooseCourse(1);
    script({0});
    tapTag(1);
    tapYes();
    // With roll 0 the course costs 3000 EUR, and 3000 - 999 = 2001.
    expectShortfall(2001);

    chooseCourse(5);
    tapTag(2);
    expectShortfall(1);
}

TEST_F(WeaponDealer, RunsArePaidAheadAndPlayedOneAfterAnother)
{
    const std::tuple<int, MazeType, const char*, const char*> courses[]{
        {5, MAZE_FLUCHT, "slip away", "cops were too fast"},
        {6, MAZE_FANGEN, "capture the boy", "boy was too fast"},
        {7, MAZE_SCHLEICHEN, "no problem in creeping", "have seen you"}};
    for (const auto& [row, type, won, lost] : courses) {
        carry(1000);
        chooseCourse(row);
        // Tag 2 buys two runs for 1000 EUR, paid before the first; the test wins that one and
        // loses the second.
        tapTag(2);
        EXPECT_EQ(gang().geld, 0);
        tapOk();
        EXPECT_EQ(find<MazeScene>()->type(), type);
        winMaze(*this);
        EXPECT_THAT(page(), HasSubstr(won));
        tapOk();
        tapOk();
        loseMaze(*this);
        expectEnd(lost, -1000);
    }
}

} // namespace
} // namespace korvash
