/*
 * Tests trade, hiring, jobs and the sale of a child in the pub. The building code decides the
 * surroundings: 120 is the plain pub, at 121 the police are too near, and 181 is the pub at the
 * train station, where radios are sold to the gang instead of bought from it. ask() enters, queues
 * the rolls, picks a row and waits for the answer. The tests then go on with yes, no or a number.
 */
#include "buildings/pub_scene.h"
#include "core/amounts.h"
#include "core/gangsters.h"
#include "core/tables.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"
#include "ui/input.h"

namespace korvash {
namespace {

enum Row { Goods = 1, Hiring, Jobs, Child };

constexpr int nearPolice = 121;
constexpr int station = 181;

class Pub : public CrimeSceneTest {
protected:
    Pub()
    {
        // Money and a room with paid rent meet the conditions for hiring, so a test of a refusal
        // takes away just what it is about.
        carry(20000);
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
        // The list must match the rolls drawn up to this point; a roll needed only after a further
        // choice is queued later by the test.
        EXPECT_THAT(machine.rolls, testing::IsEmpty());
    }
};

TEST_F(Pub, TheStationSellsRadiosAndALargeLotEarnsAPoint)
{
    ask(Goods, {1, 0}, station);
    expectEnd("sold the last");

    for (const int count : {150, 151}) {
        ask(Goods, {0, 1, 199, 86}, station); // 201 at 100 EUR
        // 20000 EUR buy 200 at 100 EUR, one fewer than the 201 on offer.
        EXPECT_EQ(find<Input>()->maximum, 200);
        typeNumber(count);
        // A point needs more than 150 pieces: count - 150 is 0 for 150 and 1 for 151.
        expectEnd("you pay", -100 * count, count - 150);
    }
    EXPECT_EQ(gang().alkohol, 301);

    carry(10);
    ask(Goods, {0, 1, 0, 0}, station);
    typeNumber(0);
    expectGone();
}

TEST_F(Pub, GoodsNeedAWillingBarkeeperAwayFromThePolice)
{
    ask(Goods, {1});
    expectEnd("no stolen goods");

    gang().alkohol = 5;
    ask(Goods, {0});
    expectEnd("too hot");

    // ask() would fail here because the roll has to stay unused: near the police the refusal comes
    // without asking the dice.
    enter<PubScene>(nearPolice);
    script({1});
    tapTag(Goods);
    EXPECT_EQ(machine.rolls.size(), 1u);
    script({});
    expectEnd("too hot");
}

TEST_F(Pub, BuysRadiosAndDevices)
{
    gang().alkohol = 151;
    ask(Goods, {1, 0});
    typeNumber(0);
    expectGone();

    gang().diebesgut = 41;
    ask(Goods, {1});
    // With both radios and devices in stock the gang first chooses what to sell, so the price is
    // rolled only after the tap.
    script({36});
    tapTag(1);
    typeNumber(151);
    expectEnd("15100 EUR", 15100, 1);

    for (const int count : {20, 21}) {
        ask(Goods, {1, 40});
        typeNumber(count);
        expectEnd("The devices are handed over", 1000 * count, count - 20);
    }
    EXPECT_EQ(gang().alkohol + gang().diebesgut, 0);
    EXPECT_TRUE(earned(Achievement::SellCarRadios) && earned(Achievement::SellDevices));
}

TEST_F(Pub, AHugeSaleDoesNotWrapTheMoneyRound)
{
    gang().diebesgut = 5'000'000;
    // At 1000 EUR apiece, 5,000,000 devices would bring 5 billion, more than 32 bits hold; the
    // purse has to stop at maxAmount.
    ask(Goods, {1, 0});
    typeNumber(5'000'000);
    EXPECT_EQ(gang().geld, maxAmount);
}

TEST_F(Pub, AChildIsSoldOnce)
{
    gang().kind = 1;
    ask(Child, {0});
    expectEnd("not interested");
    ask(Child, {1, 500});
    tapNo();
    expectEnd("never get such a good offer");

    ask(Child, {2, 500});
    tapYes();
    expectEnd("with the money", 7500, 1);
    EXPECT_TRUE(earned(Achievement::SellChild));

    ask(Child, {1});
    expectEnd("yet have kidnapped");
}

TEST_F(Pub, HiringNamesTheFirstConditionThatIsNotMet)
{
    ask(Hiring, {0});
    expectEnd("No gangster is in the pub");
    ask(Hiring, {}, nearPolice);
    expectEnd("too nearby to the police");
    // Each step spoils a further condition while the earlier ones stay spoilt, so a new message
    // shows that its check comes first.
    gang().miete = 0;
    ask(Hiring, {}, nearPolice);
    expectEnd("pay the rent");
    gang().hotel = 0;
    ask(Hiring, {}, nearPolice);
    expectEnd("don't have a hotel room");
    gang().status = 3;
    ask(Hiring, {}, nearPolice);
    expectEnd("As a Swindler");
}

TEST_F(Pub, TheTenthMemberFillsTheGang)
{
    setMembers(9);
    // A leftover value in the free slot, which hiring must overwrite.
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

    // Roll 6 hits the woman just hired, so the dice are asked once more, and 1 gives Killer-Jack.
    script({0, 6, 1}); // She cannot come a second time.
    tapOk();
    wait(2.5);
    EXPECT_THAT(page(), HasSubstr("He is called Killer-Jack."));
    tapYes();
    expectEnd("more than 10", -5500);
    EXPECT_EQ(gang().anzahl, 10);
}

TEST_F(Pub, NobodyJoinsWhoIsSentAwayOrNotPaid)
{
    ask(Hiring, {1, 0});
    script({2});
    tapNo();
    expectGone();

    carry(2499);
    ask(Hiring, {1, 0});
    tapYes();
    expectShortfall(1);
    EXPECT_EQ(gang().anzahl, 1);
    EXPECT_FALSE(gangster[1].angeheuert);
}

TEST_F(Pub, StandsEmptyOnceEveryoneIsHired)
{
    // Row 1 stays free, as roll 0 picks it below.
    for (int row = 2; row <= gangsterCount; ++row)
        gangster[row].angeheuert = true;
    ask(Hiring, {1, 0});
    tapYes();
    script({0});
    tapOk();
    expectEnd("No gangster is in the pub", -2500);
}

TEST_F(Pub, WorkMayBeLackingOrDeclined)
{
    ask(Jobs, {1});
    expectEnd("any jobs");

    for (const int offer : {0, 2, 4}) { // material, a job, a suitcase
        ask(Jobs, {0, offer});
        tapNo();
        expectGone();
    }
}

TEST_F(Pub, SellsBlackmailMaterialOneCaseAtATime)
{
    ask(Jobs, {0, 1, 2, 5, 1239, 7}); // the sixth bank
    tapYes();
    expectEnd("owner of the bank No. 6.", -8120);
    ask(Jobs, {2, 0, 5, 0, 0, 0});
    tapYes();
    expectEnd("already a blackmail");
    EXPECT_EQ(gang().erp_ort, 145);
    EXPECT_EQ(gang().erp_geld, 16230);

    gang().erp_ort = 0;
    ask(Jobs, {2, 0, 5, 0, 0, 0});
    tapYes();
    expectEnd("mayor of the city.", -10000);

    carry(9999);
    // The mayor's case still fills the slot, yet the lack of money is what gets reported: the
    // price is checked first.
    ask(Jobs, {2, 0, 5, 0, 0, 0});
    tapYes();
    expectShortfall(1);
}

TEST_F(Pub, HonestWorkIsPaidAheadAndEndsTheTurn)
{
    ask(Jobs, {0, 3, 1});
    tapYes();
    typeNumber(99);
    expectEnd("99 months", 99 * 2500);
    EXPECT_EQ(gang().arbeit, 99);
    // The steps used equal the range of the vehicle, so none is left for this turn.
    EXPECT_EQ(schritte, fahrzeuge[gang().fahrzeug].reichweite);
    EXPECT_TRUE(earned(Achievement::HonestJob));
}

TEST_F(Pub, AContractPaysOnlyIfItSucceeds)
{
    ask(Jobs, {0, 2, 6});
    tapYes();
    EXPECT_EQ(gegnerbande.mitglied[2].name, "Salvatore");
    winBattle(*this);
    expectEnd("13000 EUR", 13000, 2);
    EXPECT_TRUE(earned(Achievement::CompleteContract));

    ask(Jobs, {0, 2, 3});
    tapYes();
    loseBattle(*this);
    expectArrest("assassination has failed");
}

TEST_F(Pub, HandsOutOneSuitcaseAgainstADeposit)
{
    gang().status = 5;
    ask(Jobs, {0, 4, 399, 25});
    tapYes();
    expectEnd("Here is the suitcase", -920);
    ask(Jobs, {0, 4, 0, 0});
    tapYes();
    expectEnd("already a suitcase");
    EXPECT_EQ(gang().deal_schmuggel, 8990);

    carry(0);
    // Here too the money is checked before the suitcase that the gang already holds.
    ask(Jobs, {0, 4, 0, 0});
    tapYes();
    expectShortfall(500);
}

} // namespace
} // namespace korvash
