/*
 * Buys from the counterfeiter, who sells duds for real money and passports for members. For
 * either, a first roll decides whether he deals at all. Duds are paid for through the keypad,
 * passports through a question about the price, which from four members on is preceded by a choice
 * between one and all.
 */
#include "buildings/counter_feit_scene.h"
#include "support/crime_scene_test.h"
#include "ui/input.h"

#include <algorithm>

namespace korvash {
namespace {

enum Row { Duds = 1, Passport };

class Counterfeiter : public CrimeSceneTest {
protected:
    // The rolls are queued before the row is tapped, as his first answer already depends on them.
    void ask(Row row, std::initializer_list<int> rolls)
    {
        enter<CounterFeitScene>(150);
        script(rolls);
        tapTag(row);
    }

    // Counts the members of the gang who hold a passport.
    static auto passports() { return std::ranges::count(gang().members(), true, &spielertyp::pass); }
};

TEST_F(Counterfeiter, PaysInRoundedDuds)
{
    // Amounts are rounded down to tens, so 25 EUR buys 20 in duds and loses 5. For 5000 EUR the
    // roll of 249 adds 2490.
    for (const auto& [amount, duds] : {std::pair{20, 20}, {25, 20}, {5000, 7490}}) {
        blueten_besitz = false;
        ask(Duds, {0, 249});
        EXPECT_EQ(find<Input>()->maximum, 5000);
        typeNumber(amount);
        EXPECT_TRUE(blueten_besitz);
        tapOk();
        expectEnd(fmt::format("{} EUR freshly printed", duds), duds - amount);
    }
    EXPECT_TRUE(earned(Achievement::BuyCounterfeitMoney));
}

TEST_F(Counterfeiter, HasNoDudsAtTimesAndNoneForSmallChange)
{
    carry(999);
    ask(Duds, {8});
    expectEnd("cannot give you any duds");

    ask(Duds, {0});
    // The keypad stops at what the gang carries, or at 5000 if it carries more.
    EXPECT_EQ(find<Input>()->maximum, 999);
    // 20 EUR is the least he accepts.
    typeNumber(19);
    expectEnd("such little money");

    ask(Duds, {0});
    typeNumber(0);
    expectGone();
    EXPECT_FALSE(blueten_besitz);
}

TEST_F(Counterfeiter, PassportsMayBeRefusedDeclinedOrTooDear)
{
    carry(999);
    ask(Passport, {5});
    expectEnd("too hot for me");

    setMembers(4);
    // All four together cost 3500 EUR instead of 4000. With 999 in hand, 1 or 2501 EUR are
    // missing.
    for (const auto& [choice, price] : {std::pair{"individual", 1000}, {"For all", 3500}}) {
        ask(Passport, {0});
        tap(choice);
        tapNo();
        expectGone();

        ask(Passport, {0});
        tap(choice);
        tapYes();
        expectShortfall(price - purse);
    }
    EXPECT_EQ(passports(), 0);
}

TEST_F(Counterfeiter, FromFourMembersOnPassportsComeSinglyOrForAll)
{
    setMembers(3);
    ask(Passport, {0});
    // With three members the question about the price comes at once, without a choice.
    tapYes();
    tapTag(3);
    expectEnd("your new identity card.", -1000);
    EXPECT_TRUE(gang().mitglied[3].pass);
    EXPECT_TRUE(earned(Achievement::BuyPassport));

    setMembers(4);
    gang().mitglied[3].pass = true;
    ask(Passport, {0});
    tap("individual");
    tapYes();
    tapTag(1);
    expectEnd("your new identity card.", -1000);
    EXPECT_EQ(passports(), 2);

    ask(Passport, {0});
    tap("For all");
    tapYes();
    // The price stays the same although two of the four had passports already.
    expectEnd("your new identity cards.", -3500);
    EXPECT_EQ(passports(), 4);
}

} // namespace
} // namespace korvash
