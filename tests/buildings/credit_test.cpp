/*
 * Follows a loan office through all its business: borrowing and repaying, buying the office from
 * its owner or from another player, moving its capital and collecting from debtors. Most tests
 * choose a row, answer its questions or type an amount, and leave with OK. What the gang owes and
 * owns is kept in the global game state and carries over from visit to visit, so within a test the
 * steps build on each other.
 */
#include "buildings/credit_scene.h"
#include "core/amounts.h"
#include "core/enemies.h"
#include "core/gamestate.h"
#include "core/tables.h"
#include "support/battles.h"
#include "support/game_test.h"
#include "ui/input.h"

namespace korvash {
namespace {

// The office that is visited. The other one only serves as a place where the gang has a debt or a
// store already.
constexpr int office = 230;
constexpr int otherOffice = 231;

class LoanShark : public GameTest {
protected:
    // Tags of the menu's rows.
    enum Row { Borrow = 1, Repay, Buy, Capital, Collect };

    // The rolls are queued before the row is tapped, because its first text may depend on them.
    void choose(Row row, std::initializer_list<int> rolls = {})
    {
        enter<CreditScene>(office);
        script(rolls);
        tapTag(row);
    }

    // Only for visits that end with a text. Backing out with No, or with 0 in some questions, ends
    // the visit at once.
    void leave()
    {
        tapOk();
        EXPECT_TRUE(hasLeft());
    }

    void expectRefusal(Row row, const char* reason, std::initializer_list<int> rolls = {})
    {
        choose(row, rolls);
        EXPECT_THAT(page(), HasSubstr(reason));
        leave();
    }

    // Raises the number of players too, since a gang that is not playing does not count as an
    // owner.
    static bandentyp& rivalOwner()
    {
        anzahl_spieler = 2;
        bande[2].geschaeft = office;
        return bande[2];
    }

    // Needs an open keypad.
    static int keypadLimit() { return find<Input>()->maximum; }
};

TEST_F(LoanShark, Refusals)
{
    // A roll of 0 is the owner's no, a roll of 1 his yes.
    expectRefusal(Buy, "doesn't want to sell", {0});

    // From here on each refusal rests on the state left by the one before: first a debt here, then
    // debt and store elsewhere, at last no debt and the store itself.
    gang().kredit = 100;
    gang().kreditort = office;
    expectRefusal(Buy, "have paid your debts off");

    gang().kreditort = gang().geschaeft = otherOffice;
    expectRefusal(Borrow, "more than one credit");
    expectRefusal(Repay, "you have no credit");
    expectRefusal(Buy, "One store is enough");
    expectRefusal(Capital, "does not belong to you");
    expectRefusal(Collect, "does not belong to you");

    gang().kredit = 0;
    gang().geschaeft = office;
    expectRefusal(Borrow, "in your own store");
    expectRefusal(Buy, "already belongs to you");
    expectRefusal(Collect, "No debtors", {0});
}

TEST_F(LoanShark, BorrowingNothingEndsTheVisit)
{
    choose(Borrow);
    typeNumber(0);
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().kreditort, 0);
    EXPECT_FALSE(earned(Achievement::BorrowMoney));
}

TEST_F(LoanShark, ALoanIsPaidOffInParts)
{
    choose(Borrow);
    EXPECT_EQ(keypadLimit(), 30000);
    typeNumber(3000);
    leave();
    EXPECT_EQ(gang().geld, 3000);
    EXPECT_EQ(gang().kredit, 3000);
    EXPECT_TRUE(earned(Achievement::BorrowMoney));

    gang().geld = 1000;
    choose(Repay);
    // At most what the gang has, here less than the debt of 3000.
    EXPECT_EQ(keypadLimit(), 1000);
    typeNumber(1000);
    EXPECT_THAT(page(), HasSubstr("now 2000 EUR"));
    leave();
    // A part payment leaves the place and the term of the loan as they are. Only the last one
    // clears both.
    EXPECT_EQ(gang().kreditort, office);
    EXPECT_EQ(gang().kreditdauer, 5);

    gang().geld = 2500;
    choose(Repay);
    // Now the debt is the limit, as the gang has 500 EUR more than it owes.
    EXPECT_EQ(keypadLimit(), 2000);
    typeNumber(2000);
    leave();
    EXPECT_EQ(gang().geld, 500);
    EXPECT_EQ(gang().kredit, 0);
    EXPECT_EQ(gang().kreditort, 0);
    EXPECT_EQ(gang().kreditdauer, 0);
}

TEST_F(LoanShark, TheOfficeGoesToAGangThatAgreesAndCanPay)
{
    gang().geld = 5998;
    choose(Buy, {1, 0});
    tapNo();
    EXPECT_TRUE(hasLeft());
    // The price is 4000 EUR plus the roll, so 5999, and 1 EUR is missing.
    choose(Buy, {1, 1999});
    tapYes();
    EXPECT_THAT(page(), HasSubstr("You need 1 EUR"));
    leave();
    EXPECT_EQ(gang().geschaeft, 0);

    choose(Buy, {1, 2000});
    tapYes();
    // This time the price is 4000, which leaves 1998 of the 5998 EUR. The keypad asks how much of
    // that becomes capital: 1500 go in and 498 remain.
    EXPECT_EQ(keypadLimit(), 1998);
    typeNumber(1500);
    leave();
    EXPECT_EQ(gang().geschaeft, office);
    EXPECT_EQ(gang().kapital, 1500);
    EXPECT_EQ(gang().geld, 498);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_TRUE(earned(Achievement::BuyLoanOffice));
}

TEST_F(LoanShark, AnotherPlayerSellsIfBothAgreeAndGetsHisCapitalBack)
{
    // No rolls are queued here, since the answers come from the players and not from dice.
    bandentyp& seller = rivalOwner();
    seller.kapital = 7000;
    gang().geld = 5000;

    choose(Buy);
    EXPECT_THAT(page(), HasSubstr(seller.leader().name + ", do you want to sell"));
    tapNo();
    EXPECT_TRUE(hasLeft());

    choose(Buy);
    tapYes();
    // The price cannot be more than the buyer has.
    EXPECT_EQ(keypadLimit(), 5000);
    typeNumber(5000);
    tapNo();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(seller.geschaeft, office);

    choose(Buy);
    tapYes();
    typeNumber(3000);
    tapYes();
    // After the second yes the keypad opens again, this time for the capital of the new owner, who
    // puts in nothing.
    typeNumber(0);
    leave();
    EXPECT_EQ(gang().geld, 2000);
    EXPECT_EQ(gang().geschaeft, office);
    EXPECT_EQ(gang().punkte, 1);
    // The price of 3000 and the 7000 of capital that were in the store.
    EXPECT_EQ(seller.geld, 10000);
    EXPECT_EQ(seller.geschaeft, 0);
    EXPECT_EQ(seller.kapital, 0);
}

TEST_F(LoanShark, BothPlayersCanSayNoHoweverLongTheirNames)
{
    std::string cyrillic;
    // The size counts bytes, and in UTF-8 this letter takes two, so the name has 100 letters.
    while (cyrillic.size() < 200)
        cyrillic += "Ш";
    bandentyp& seller = rivalOwner();
    gang().geld = 5000;

    for (const int language : {Language::German, Language::English}) {
        gGamestate->language = language;
        for (const std::string& name : {std::string(200, 'W'), std::string(150, 'W'), cyrillic}) {
            SCOPED_TRACE(name);
            seller.leader().name = gang().leader().name = name;
            // A long name in the question must not push an answer over the right edge.
            const auto expectAnswersOnThePage = [this] {
                for (const MenuItem* answer : buttons())
                    EXPECT_LE(boxOnScreen(*answer).right(), machine.screen.size.width);
            };

            choose(Buy);
            expectAnswersOnThePage();
            tapNo();
            EXPECT_TRUE(hasLeft());

            choose(Buy);
            tapYes();
            typeNumber(1000);
            expectAnswersOnThePage();
            tapNo();
            EXPECT_TRUE(hasLeft());
        }
    }
    EXPECT_EQ(seller.geschaeft, office);
}

TEST_F(LoanShark, TheSellersMoneyStopsAtTheLimit)
{
    bandentyp& seller = rivalOwner();
    // Price, capital and purse together would be three times the limit.
    seller.geld = seller.kapital = gang().geld = maxAmount;
    choose(Buy);
    tapYes();
    typeNumber(maxAmount);
    tapYes();
    EXPECT_EQ(seller.geld, maxAmount);
    EXPECT_EQ(gang().geld, 0);
}

TEST_F(LoanShark, AGangThatIsNotPlayingOwnsNothing)
{
    bande[2].geschaeft = office;
    // The second gang has the office on record but takes no part, so the gang deals with the usual
    // owner and his dice.
    choose(Buy, {1, 0});
    EXPECT_THAT(page(), HasSubstr("The owner demands 4000 EUR"));
}

TEST_F(LoanShark, CapitalMovesBothWaysWithinItsLimits)
{
    gang().geschaeft = office;
    gang().kapital = 49000;
    gang().geld = 9000;
    choose(Capital);
    tapTag(1);
    // Capital ends at 50000 EUR, so of the 9000 in hand only 1000 fit in.
    EXPECT_EQ(keypadLimit(), 1000);
    typeNumber(1000);
    leave();
    EXPECT_EQ(gang().geld, 8000);

    choose(Capital);
    tapTag(2);
    // The whole capital may be taken out.
    EXPECT_EQ(keypadLimit(), 50000);
    typeNumber(20000);
    leave();
    EXPECT_EQ(gang().kapital, 30000);
    EXPECT_EQ(gang().geld, 28000);
    EXPECT_EQ(gGamestate->savestate->leaderBoardMoney, 28000);

    // Far above the 50000, where the room left must come out as 0 and not as a negative number.
    gang().kapital = maxAmount;
    choose(Capital);
    tapTag(1);
    EXPECT_THAT(page(), HasSubstr("(0-0)"));
}

TEST_F(LoanShark, TheCapitalKeypadCoversNeitherTheLineAboveNorTheTitle)
{
    // In German the lines are long and the questions short, and a gang without money is asked for at most 0.
    gGamestate->language = Language::German;
    update_all_data();
    // Types 0 and leaves, so the keypad must be open and the visit must end with a text.
    const auto expectQuestionAt = [&](float y) {
        EXPECT_EQ(heightOf("Um welchen Betrag"), y);
        EXPECT_THAT(textsUnderKeypad(), testing::IsEmpty());
        typeNumber(0);
        EXPECT_EQ(heightOf("0"), y) << "the number stands level with its question";
        leave();
    };

    gang().geld = 4000;
    choose(Buy, {1, 0});
    tapYes();
    expectQuestionAt(180);

    // A gang that still owned the office could not buy it again.
    gang().geschaeft = 0;
    rivalOwner();
    choose(Buy);
    tapYes();
    typeNumber(0);
    tapYes();
    expectQuestionAt(70);

    gang().geld = 5000;
    // With no capital to take out, the keypad opens without asking for a direction.
    choose(Capital);
    expectQuestionAt(40);
}

TEST_F(LoanShark, ADebtorPaysOnlyIfBeatenAndNeverCallsThePolice)
{
    gang().geschaeft = office;
    choose(Collect, {1});
    EXPECT_EQ(gegnerbande.name, schuldner.name);
    tapOk();
    loseBattle(*this);
    leave();
    EXPECT_EQ(gang().geld, 0);

    choose(Collect, {1});
    tapOk();
    // Drawn after the fight, for what the beaten debtor pays, here 899 EUR.
    script({1399});
    winBattle(*this);
    leave();
    EXPECT_EQ(gang().geld, 899);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_EQ(verbrechen, 0);
}

} // namespace
} // namespace korvash
