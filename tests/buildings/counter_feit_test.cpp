#include "buildings/counter_feit_scene.h"
#include "support/game_test.h"
#include "ui/input.h"

#include <algorithm>

namespace korvash {
namespace {

enum Row { Duds = 1, Passport };

class Counterfeiter : public GameTest {
protected:
    void ask(Row row, std::initializer_list<int> rolls)
    {
        enter<CounterFeitScene>(150);
        script(rolls);
        tapTag(row);
    }

    static auto passports() { return std::ranges::count(gang().members(), true, &spielertyp::pass); }
};

TEST_F(Counterfeiter, PaysInRoundedDuds)
{
    for (const auto& [amount, duds] : {std::pair{20, 20}, std::pair{25, 20}, std::pair{5000, 7490}}) {
        gang().geld = 6000;
        blueten_besitz = false;
        ask(Duds, {0, 249});
        EXPECT_EQ(find<Input>()->maximum, 5000);
        typeNumber(amount);
        EXPECT_EQ(gang().geld, 6000 - amount + duds);
        EXPECT_TRUE(blueten_besitz);
        tapOk();
        tapOk();
        EXPECT_TRUE(hasLeft());
    }
    EXPECT_TRUE(earned(Achievement::BuyCounterfeitMoney));
}

TEST_F(Counterfeiter, RefusalsAndShortfallsChangeNothing)
{
    gang().geld = 999;
    for (const Row row : {Duds, Passport}) {
        ask(row, {1});
        tapOk();
    }
    ask(Duds, {0});
    EXPECT_EQ(find<Input>()->maximum, 999);
    typeNumber(19);
    tapOk();
    ask(Duds, {0});
    typeNumber(0);
    ask(Passport, {0});
    tapYes();
    tapOk();

    setMembers(4);
    ask(Passport, {0});
    tapTag(2);
    tapYes();
    tapOk();

    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().geld, 999);
    EXPECT_FALSE(blueten_besitz);
    EXPECT_EQ(passports(), 0);
}

TEST_F(Counterfeiter, FromFourMembersOnPassportsComeSinglyOrForAll)
{
    gang().geld = 5500;
    setMembers(3);
    ask(Passport, {0});
    tapYes();
    tapTag(3);
    tapOk();
    EXPECT_TRUE(gang().mitglied[3].pass);
    EXPECT_TRUE(earned(Achievement::BuyPassport));

    setMembers(4);
    gang().mitglied[3].pass = true;
    ask(Passport, {0});
    tapTag(1);
    tapYes();
    tapTag(1);
    tapOk();
    EXPECT_EQ(passports(), 2);

    ask(Passport, {0});
    tapTag(2);
    tapYes();
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(passports(), 4);
    EXPECT_EQ(gang().geld, 0);
}

} // namespace
} // namespace korvash
