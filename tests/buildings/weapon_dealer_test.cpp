#include "buildings/weapon_dealer_scene.h"
#include "support/game_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

class WeaponDealer : public GameTest {
protected:
    WeaponDealer()
    {
        w_angebot = {0, 113, 110, 114, 111, 112};
        gang().geld = 30000;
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
        EXPECT_EQ(buttons().size(), weapons + 1);
        tapTag(static_cast<int>(weapons));
        EXPECT_THAT(page(), HasSubstr(last));
        tapNo();
        EXPECT_TRUE(hasLeft());
    }
    EXPECT_EQ(gang().geld, 30000);
}

TEST_F(WeaponDealer, AnOldWeaponIsBoughtBack)
{
    setMembers(2);
    gang().mitglied[2].waffe = Weapon::Pistol;
    script({1599});
    buyMachineGunFor(2);
    EXPECT_EQ(gang().mitglied[2].waffe, Weapon::MachineGun);
    EXPECT_EQ(gang().geld, 30000 - 7500 + 799);
    EXPECT_TRUE(earned(Achievement::BuyMachineGun));
    tapOk();

    gang().geld = 7500;
    buyMachineGunFor(1);
    EXPECT_EQ(gang().leader().waffe, Weapon::MachineGun);
    EXPECT_EQ(gang().geld, 0);
}

TEST_F(WeaponDealer, RefusesTheUnfitAndThePoor)
{
    gang().leader().b = 34;
    buyMachineGunFor(1);
    EXPECT_THAT(page(), HasSubstr("isn't brutal enough"));
    tapOk();

    gang().leader().i = 59;
    buyMachineGunFor(1);
    EXPECT_THAT(page(), HasSubstr("too little intelligence"));
    tapOk();
    EXPECT_EQ(gang().geld, 30000);
    EXPECT_EQ(gang().leader().waffe, Weapon::Hands);

    gang().geld = 599;
    enter<WeaponDealerScene>(113);
    tapTag(1);
    tapTag(1);
    tapYes();
    tapOk();
    EXPECT_TRUE(hasLeft());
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
        gang().geld = 4 * course.price;
        chooseCourse(course.row);
        script({4, 6}); // the dearest, the most gain
        tapTag(4);
        tapYes();
        EXPECT_EQ(gang().geld, 0);
        tapTag(1);
        wait(2.5);
        EXPECT_EQ(gang().leader().*course.attribute, course.after);
        EXPECT_TRUE(earned(course.achievement));
        tapOk();
        EXPECT_TRUE(hasLeft());
    }
}

TEST_F(WeaponDealer, TheCombinationRollsThreeGains)
{
    chooseCourse(4);
    script({0, 0, 1, 2});
    tapTag(2);
    tapYes();
    tapTag(1);
    EXPECT_EQ(gang().geld, 16000);
    EXPECT_EQ(gang().leader().i, 70);
    EXPECT_EQ(gang().leader().b, 47);
    EXPECT_EQ(gang().leader().k, 24);
    EXPECT_FALSE(earned(Achievement::TrainIntelligence));
}

TEST_F(WeaponDealer, TrainingThatIsDeclinedOrTooDearCostsNothing)
{
    gang().geld = 999;
    chooseCourse(1);
    tapTag(1);
    tapNo();
    chooseCourse(1);
    tapTag(1);
    tapYes();
    tapOk();
    chooseCourse(5);
    tapTag(2);
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().geld, 999);
}

TEST_F(WeaponDealer, RunsArePaidAheadAndPlayedOneAfterAnother)
{
    const std::tuple<int, const char*, const char*> courses[]{{5, "slip away", "cops were too fast"},
                                                              {6, "capture the boy", "boy was too fast"},
                                                              {7, "no problem in creeping", "have seen you"}};
    for (const auto& [row, won, lost] : courses) {
        gang().geld = 1000;
        chooseCourse(row);
        tapTag(2);
        EXPECT_EQ(gang().geld, 0);
        tapOk();
        winMaze(*this);
        EXPECT_THAT(page(), HasSubstr(won));
        tapOk();
        tapOk();
        loseMaze(*this);
        EXPECT_THAT(page(), HasSubstr(lost));
        tapOk();
        EXPECT_TRUE(hasLeft());
    }
}

} // namespace
} // namespace korvash
