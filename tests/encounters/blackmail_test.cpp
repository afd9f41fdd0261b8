/*
 * Walks through blackmail at a bank, from refusal to payment, deal or police. Each test sets the
 * material the gang holds, scripts the rolls and lets the scene run, then checks the money, the
 * material and the recorded crime. The exit given to the scene counts its calls, which shows that
 * a visit ends just once.
 */
#include "blank_page.h"

namespace korvash {
namespace {

constexpr int bank = 142;

class Blackmailing : public BlankPageTest {
protected:
    Blackmailing() { gang().geld = 0; }

    void confront(int materialFor, std::initializer_list<int> rolls, TargetCallback onDeal = {})
    {
        // This is the place the material concerns, while the visit always goes to the bank, so
        // another code here means material on the wrong person.
        gang().erp_ort = materialFor;
        gang().erp_geld = 4000;
        script(rolls);
        HouseScene& scene = visit(bank);
        scene.erpressen(countedExit(scene), std::move(onDeal));
        wait(1.6);
    }
};

TEST_F(Blackmailing, WithoutAMeetingNothingChanges)
{
    confront(0, {});
    EXPECT_THAT(page(), HasSubstr("You can't blackmail the bank chief."));
    tapOk();

    confront(bank, {1});
    EXPECT_THAT(page(), HasSubstr("Come back later."));
    tapOk();
    EXPECT_EQ(ends, 2);
    // Being put off costs nothing: the material stays and no crime is recorded.
    EXPECT_EQ(gang().erp_ort, bank);
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Blackmailing, TheVictimPays)
{
    confront(bank, {0, 2, 1}, [] { ADD_FAILURE() << "no deal was due"; });
    tapOk();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(gang().geld, 4000);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_EQ(gang().erp_ort, 0);
    EXPECT_EQ(verbrechen, bank);
    EXPECT_TRUE(earned(Achievement::BlackmailBankChief));
}

TEST_F(Blackmailing, ADealHasTheLastWord)
{
    int markedAtDeal = 0;
    // The crime must be recorded before the callback runs and not touched afterwards, or the zero
    // set here would be lost.
    confront(bank, {2, 4, 0}, [&] { markedAtDeal = std::exchange(verbrechen, 0); });
    EXPECT_EQ(markedAtDeal, bank);
    EXPECT_EQ(verbrechen, 0);
    EXPECT_EQ(gang().erp_ort, 0);
    EXPECT_EQ(gang().geld, 0);
    EXPECT_TRUE(buttons().empty());
}

TEST_F(Blackmailing, WorthlessMaterialIsLostAndBringsThePolice)
{
    gang().bestech = 1;
    const auto expectPolice = [this](const char* reason) {
        EXPECT_THAT(page(), HasSubstr(reason));
        tapOk();
        EXPECT_EQ(gang().erp_ort, 0);
        // Both values are reset as they are read, so the next case starts clean.
        EXPECT_EQ(std::exchange(verbrechen, 0), bank);
        tapOk();
        EXPECT_EQ(std::exchange(ends, 0), 1);
    };

    confront(bank, {0, 1, 0});
    expectPolice("his mistress");
    confront(bank, {0, 0, 1});
    expectPolice("still a bachelor");
    confront(bank, {0, 0, 2});
    expectPolice("wastebasket");
    confront(144, {0});
    expectPolice("for the bank chief No. 5.");
    confront(260, {0});
    expectPolice("for the mayor.");
    EXPECT_EQ(gang().punkte, 0);
}

} // namespace
} // namespace korvash
