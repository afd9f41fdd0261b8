#include "buildings/pub_scene.h"
#include "core/amounts.h"
#include "core/gangsters.h"
#include "core/tables.h"
#include "support/battles.h"
#include "support/game_test.h"
#include "ui/input.h"

namespace korvash {
namespace {

enum Row { Goods = 1, Hiring, Jobs, Child };

constexpr int nearPolice = 121;
constexpr int station = 181;

class Pub : public GameTest {
protected:
    Pub()
    {
        gang().geld = 20000;
        gang().status = 4;
        gang().hotel = 130;
        gang().miete = 1;
    }

    /// Waits for whoever takes his time to answer.
    void ask(Row row, std::initializer_list<int> rolls, int code = 120)
    {
        enter<PubScene>(code);
        script(rolls);
        tapTag(row);
        wait(2.5);
        EXPECT_THAT(machine.rolls, testing::IsEmpty());
    }

    void leaveAfter(const char* text)
    {
        EXPECT_THAT(page(), HasSubstr(text));
        tapOk();
        EXPECT_TRUE(hasLeft());
    }
};

TEST_F(Pub, TheStationSellsRadiosAndALargeLotEarnsAPoint)
{
    ask(Goods, {1, 0}, station);
    leaveAfter("sold the last");

    for (const int count : {150, 151}) {
        gang().geld = 20000;
        ask(Goods, {0, 1, 199, 86}, station); // 201 at 100 EUR
        EXPECT_EQ(find<Input>()->maximum, 200);
        typeNumber(count);
        EXPECT_EQ(gang().geld, 20000 - 100 * count);
        EXPECT_EQ(gang().punkte, count - 150);
        leaveAfter("you pay");
    }
    EXPECT_EQ(gang().alkohol, 301);

    gang().geld = 10;
    ask(Goods, {0, 1, 0, 0}, station);
    typeNumber(0);
    EXPECT_TRUE(hasLeft());
}

TEST_F(Pub, GoodsNeedAWillingBarkeeperAwayFromThePolice)
{
    ask(Goods, {1});
    leaveAfter("no stolen goods");

    gang().alkohol = 5;
    ask(Goods, {0});
    leaveAfter("too hot");

    enter<PubScene>(nearPolice);
    script({1});
    tapTag(Goods);
    EXPECT_EQ(machine.rolls.size(), 1u);
    script({});
    leaveAfter("too hot");
}

TEST_F(Pub, BuysRadiosAndDevices)
{
    gang().alkohol = 151;
    gang().diebesgut = 41;
    ask(Goods, {1});
    script({36});
    tapTag(1);
    typeNumber(151);
    leaveAfter("15100 EUR");
    EXPECT_EQ(gang().punkte, 1);

    for (const int count : {20, 21}) {
        ask(Goods, {1, 40});
        typeNumber(count);
        EXPECT_EQ(gang().punkte, count - 19);
        leaveAfter("The devices are handed over");
    }
    EXPECT_EQ(gang().geld, 20000 + 15100 + 41000);
    EXPECT_EQ(gang().alkohol + gang().diebesgut, 0);
    EXPECT_TRUE(earned(Achievement::SellCarRadios) && earned(Achievement::SellDevices));
}

TEST_F(Pub, AHugeSaleDoesNotWrapTheMoneyRound)
{
    gang().diebesgut = 5'000'000;
    ask(Goods, {1, 0});
    typeNumber(5'000'000);
    EXPECT_EQ(gang().geld, maxAmount);
}

TEST_F(Pub, AChildIsSoldOnce)
{
    gang().kind = 1;
    ask(Child, {0});
    leaveAfter("not interested");
    ask(Child, {1, 500});
    tapNo();
    leaveAfter("never get such a good offer");

    ask(Child, {2, 500});
    tapYes();
    leaveAfter("with the money");
    EXPECT_EQ(gang().geld, 27500);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_TRUE(earned(Achievement::SellChild));

    ask(Child, {1});
    leaveAfter("yet have kidnapped");
}

TEST_F(Pub, HiringNamesTheFirstConditionThatIsNotMet)
{
    ask(Hiring, {0});
    leaveAfter("No gangster is in the pub");
    ask(Hiring, {}, nearPolice);
    leaveAfter("too nearby to the police");
    gang().miete = 0;
    ask(Hiring, {}, nearPolice);
    leaveAfter("pay the rent");
    gang().hotel = 0;
    ask(Hiring, {}, nearPolice);
    leaveAfter("don't have a hotel room");
    gang().status = 3;
    ask(Hiring, {}, nearPolice);
    leaveAfter("As a Swindler");
}

TEST_F(Pub, TheTenthMemberFillsTheGang)
{
    setMembers(9);
    gang().mitglied[10].pass = true;
    ask(Hiring, {1, 6}, station);
    EXPECT_THAT(page(), HasSubstr("She demands 5500 EUR for that she follows you."));
    tapYes();

    const spielertyp& hired = gang().mitglied[10];
    EXPECT_EQ(hired.name, "Auntie Drumfire");
    EXPECT_EQ(std::tie(hired.e, hired.k, hired.i, hired.b), std::tuple(30, 70, 60, 90));
    EXPECT_EQ(hired.waffe, Weapon::MachineGun);
    EXPECT_FALSE(hired.pass);
    EXPECT_TRUE(earned(Achievement::HireGangster) && earned(Achievement::FullGang));

    script({0, 6, 1}); // She cannot come a second time.
    tapOk();
    wait(2.5);
    EXPECT_THAT(page(), HasSubstr("He is called Killer-Jack."));
    tapYes();
    leaveAfter("more than 10");
    EXPECT_EQ(gang().anzahl, 10);
    EXPECT_EQ(gang().geld, 14500);
}

TEST_F(Pub, NobodyJoinsWhoIsSentAwayOrNotPaid)
{
    ask(Hiring, {1, 0});
    script({2});
    tapNo();
    EXPECT_TRUE(hasLeft());

    gang().geld = 2499;
    ask(Hiring, {1, 0});
    tapYes();
    leaveAfter("Tough luck!");
    EXPECT_EQ(gang().anzahl, 1);
    EXPECT_FALSE(gangster[1].angeheuert);
}

TEST_F(Pub, StandsEmptyOnceEveryoneIsHired)
{
    for (int row = 2; row <= gangsterCount; ++row)
        gangster[row].angeheuert = true;
    ask(Hiring, {1, 0});
    tapYes();
    script({0});
    tapOk();
    leaveAfter("No gangster is in the pub");
}

TEST_F(Pub, SellsBlackmailMaterialOneCaseAtATime)
{
    ask(Jobs, {1});
    leaveAfter("any jobs");

    ask(Jobs, {0, 1, 2, 5, 1239, 7}); // the sixth bank
    tapYes();
    leaveAfter("owner of the bank No. 6.");
    ask(Jobs, {2, 0, 5, 0, 0, 0});
    tapYes();
    leaveAfter("already a blackmail");
    EXPECT_EQ(gang().erp_ort, 145);
    EXPECT_EQ(gang().erp_geld, 16230);
    EXPECT_EQ(gang().geld, 20000 - 8120);

    gang().erp_ort = 0;
    ask(Jobs, {2, 0, 5, 0, 0, 0});
    tapYes();
    leaveAfter("mayor of the city.");
    ask(Jobs, {2, 0, 5, 0, 0, 0});
    tapYes();
    leaveAfter("Tough luck!");
}

TEST_F(Pub, HonestWorkIsPaidAheadAndEndsTheTurn)
{
    ask(Jobs, {0, 2, 1});
    tapNo();
    EXPECT_TRUE(hasLeft());

    ask(Jobs, {0, 3, 1});
    tapYes();
    typeNumber(99);
    leaveAfter("99 months");
    EXPECT_EQ(gang().arbeit, 99);
    EXPECT_EQ(gang().geld, 20000 + 99 * 2500);
    EXPECT_EQ(schritte, fahrzeuge[gang().fahrzeug].reichweite);
    EXPECT_TRUE(earned(Achievement::HonestJob));
}

TEST_F(Pub, AContractPaysOnlyIfItSucceeds)
{
    ask(Jobs, {0, 2, 6});
    tapYes();
    EXPECT_EQ(gegnerbande.mitglied[2].name, "Salvatore");
    winBattle(*this);
    leaveAfter("13000 EUR");
    EXPECT_TRUE(earned(Achievement::CompleteContract));

    ask(Jobs, {0, 2, 3});
    tapYes();
    loseBattle(*this);
    EXPECT_THAT(page(), HasSubstr("assassination has failed"));
    EXPECT_TRUE(offers("Bribe"));
    EXPECT_EQ(gang().geld, 33000);
    EXPECT_EQ(gang().punkte, 2);
}

TEST_F(Pub, HandsOutOneSuitcaseAgainstADeposit)
{
    gang().status = 5;
    ask(Jobs, {0, 4, 399, 25});
    tapYes();
    leaveAfter("Here is the suitcase");
    ask(Jobs, {0, 4, 0, 0});
    tapYes();
    leaveAfter("already a suitcase");
    EXPECT_EQ(gang().deal_schmuggel, 8990);
    EXPECT_EQ(gang().geld, 20000 - 920);

    gang().geld = 0;
    ask(Jobs, {0, 4, 0, 0});
    tapYes();
    leaveAfter("Tough luck!");
}

} // namespace
} // namespace korvash
