/*
 * Plays through an arrest by the police and the ways out of it: flight, bribe, battle and court.
 * The helpers of PoliceArrest tap their way to a certain point, a test settles the outcome with
 * scripted dice, and expectEnd closes the scene and checks that it ends once. Below that,
 * sentenceFor is tested as a plain function, and the Guards tests check how callGuards and
 * callPolice fill gegnerbande. The order of taps and rolls has to match the order in which the
 * pages ask for them.
 */
#include "blank_page.h"
#include "core/tables.h"
#include "encounters/guards.h"
#include "encounters/sentence.h"
#include "support/battles.h"
#include "support/mazes.h"

namespace korvash {
namespace {

using testing::Each;
using testing::ElementsAre;

class PoliceArrest : public BlankPageTest {
protected:
    // Enough money for the bribes and lawyers below, and one point, so that a sentence has
    // something to take away.
    PoliceArrest()
    {
        gang().geld = 10000;
        gang().punkte = 1;
    }

    void getArrested()
    {
        HouseScene& scene = visit(140);
        scene.erw_polizei(countedExit(scene));
    }

    void runAway()
    {
        getArrested();
        tap("Escape attempt");
        tapOk();
    }

    // Leads into a lost battle by refusing the bribe, and leaves the scene where the court takes
    // over. The rank is set first because it decides both the sentence and whether a lawyer is
    // offered.
    void loseToThePolice(int rank)
    {
        gang().status = rank;
        getArrested();
        tap("Bribe policemen");
        tapNo();
        tapOk();
        loseBattle(*this);
    }

    /// The page says this and has one button left, which ends the arrest, once.
    void expectEnd(const char* text)
    {
        EXPECT_THAT(page(), HasSubstr(text));
        // Waits before counting the buttons and again after the tap, so a late button or a second
        // ending would be noticed. exchange sets the counter back to 0, which lets one test play
        // two arrests in a row.
        wait(5);
        EXPECT_EQ(buttons().size(), 1u);
        EXPECT_EQ(ends, 0);
        tapOk();
        wait(5);
        EXPECT_EQ(std::exchange(ends, 0), 1);
        EXPECT_TRUE(hasLeft());
    }
};

// testwh compares the place with verbrechen: after an offence at 141 a visit to 140 stays quiet,
// and after one at 140 the gang is recognized. With bestech at 2 the police let it go, and neither
// that value nor the offence is used up.
TEST_F(PoliceArrest, AwaitsOnlyAGangThatComesBackToItsLastOffence)
{
    verbrechen = 141;
    HouseScene& scene = visit(140);
    EXPECT_FALSE(scene.testwh(countedExit(scene)));
    EXPECT_TRUE(buttons().empty());

    verbrechen = 140;
    gang().bestech = 2;
    EXPECT_TRUE(scene.testwh(countedExit(scene)));
    EXPECT_THAT(page(), HasSubstr("recognize you"));
    expectEnd("instructed not to arrest");
    EXPECT_EQ(gang().bestech, 2);
    EXPECT_EQ(verbrechen, 140);
}

TEST_F(PoliceArrest, AChaseEndsInFreedomOrInABattle)
{
    runAway();
    winMaze(*this);
    expectEnd("too fast for the police");

    runAway();
    loseMaze(*this);
    tapOk();
    winBattle(*this);
    expectEnd("That was lucky!");
    EXPECT_EQ(gang().geld, 10000);
}

TEST_F(PoliceArrest, TheBribeGrowsWithTheRank)
{
    gang().status = 5;
    getArrested();
    script({2, 0});
    tap("Bribe policemen");
    tapYes();
    expectEnd("take the money and disappear");
    // At rank 5 the bribe costs 4000 of the 10000. The next test leaves the rank alone and pays
    // 1000.
    EXPECT_EQ(gang().geld, 6000);
}

TEST_F(PoliceArrest, ABribeTakenInBadFaithIsWonBack)
{
    getArrested();
    script({0, 4});
    tap("Bribe policemen");
    tapYes();
    EXPECT_EQ(gang().geld, 9000);
    tapOk();
    winBattle(*this);
    expectEnd("You find the 1000 EUR");
    EXPECT_EQ(gang().geld, 10000);
}

TEST_F(PoliceArrest, ABribeThatWasNeverPaidIsNotWonBack)
{
    // One short of the 1000 that a bribe costs at this rank. Nothing is paid, so the victory page
    // must not speak of money found.
    gang().geld = 999;
    getArrested();
    tap("Bribe policemen");
    tapYes();
    EXPECT_THAT(page(), HasSubstr("Tough luck!"));
    tapOk();
    EXPECT_THAT(page(), HasSubstr("they rush at you"));
    tapOk();
    winBattle(*this);
    expectEnd("That was lucky!");
    EXPECT_EQ(gang().geld, 999);
}

TEST_F(PoliceArrest, ASentenceCostsMonthsPointsAndTheTurn)
{
    loseToThePolice(3);
    // The 0 makes the judge harsh. Rank 3 without a fee means one month, and harshness adds the
    // second. No lawyer is offered at this rank, so there is no question to answer first.
    script({0});
    wait(2.1);
    expectEnd("condemned to 2 months prison");
    EXPECT_EQ(gang().knast, 2);
    EXPECT_EQ(gang().punkte, 0);
    // All steps of the vehicle count as used, so the turn is over. The acquittal further down
    // leaves schritte at 0.
    EXPECT_EQ(schritte, fahrzeuge[gang().fahrzeug].reichweite);
}

TEST_F(PoliceArrest, TheLawyerMayBeDeclinedOrPaidNothing)
{
    loseToThePolice(7);
    tapNo();
    script({1});
    wait(2.1);
    expectEnd("condemned to 3 months prison");

    loseToThePolice(7);
    tapYes();
    // A fee of 0 is accepted but buys nothing: the sentence is three months, as without a lawyer,
    // and only the page's wording differs.
    typeNumber(0);
    script({1});
    wait(2.1);
    expectEnd("only 3 months prison");
}

TEST_F(PoliceArrest, AnAcquittalCostsOnlyTheFee)
{
    loseToThePolice(4);
    tapYes();
    typeNumber(6000);
    script({1});
    wait(2.1);
    expectEnd("acquited");
    EXPECT_EQ(gang().geld, 4000);
    EXPECT_EQ(gang().knast, 0);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_EQ(schritte, 0);
}

// The pairs sit on either side of a limit. At rank 4 a fee of 2000 instead of 1999 takes off a
// month. At rank 6 a fee of 6000 brings the sentence to 0, unless the judge is harsh and adds one.
// The same fee leaves a month at rank 7.
TEST(Sentence, FollowsRankFeeAndJudge)
{
    const struct {
        int rank, fee;
        bool harsh;
        int months;
    } cases[] = {{3, 0, false, 1},    {4, 1999, false, 2}, {4, 2000, false, 1}, {6, 5999, false, 1},
                 {6, 6000, false, 0}, {6, 6000, true, 1},  {7, 6000, false, 1}, {10, 0, true, 4}};
    for (const auto& [rank, fee, harsh, months] : cases)
        EXPECT_EQ(sentenceFor(rank, fee, harsh), months) << "rank " << rank << ", fee " << fee;
}

class Guards : public GameTest {
protected:
    // Collects one field from all opponents in order. The field is passed as a pointer to member,
    // so the same helper reads weapons and pictures.
    static std::vector<int> opponents(int spielertyp::*field)
    {
        std::vector<int> values;
        for (const spielertyp& man : gegnerbande.members())
            values.push_back(man.*field);
        return values;
    }
};

TEST_F(Guards, AreArmedOneByOneAndLookIt)
{
    using namespace Weapon;

    script({0, 1, 2});
    callGuards(Arsenal::Mixed, 3);
    EXPECT_THAT(opponents(&spielertyp::waffe), ElementsAre(Pistol, Rifle, MachineGun));
    EXPECT_THAT(opponents(&spielertyp::bild), ElementsAre(9, 10, 11));
    EXPECT_THAT(opponents(&spielertyp::bildsatz), Each(3));

    // The first man rolls 1 and gets a machine gun. The second rolls 0, a rifle, and his second
    // try brings the machine gun. The third rolls 0 twice and keeps the rifle, which uses up all
    // five rolls.
    script({1, /* a rifle gets a second try: */ 0, 1, 0, 0});
    callGuards(Arsenal::Heaviest, 3);
    EXPECT_THAT(opponents(&spielertyp::waffe), ElementsAre(MachineGun, MachineGun, Rifle));
}

TEST_F(Guards, ThePoliceMatchTheGang)
{
    // The weapon follows the size of the gang: pistols against 3, rifles against 4 and 5, machine
    // guns against 6 and 10. The roll decides how many officers come; against a gang of 4, for
    // instance, a 5 brings seven.
    const struct {
        int gangSize, luck, officers, weapon;
    } cases[] = {{10, 11, 10, Weapon::MachineGun},
                 {6, 0, 2, Weapon::MachineGun},
                 {5, 7, 2, Weapon::Rifle},
                 {4, 5, 7, Weapon::Rifle},
                 {3, 4, 6, Weapon::Pistol}};
    for (const auto& [gangSize, luck, officers, weapon] : cases) {
        script({luck});
        callPolice(gangSize);
        // The parentheses build a vector of that many equal weapons, so one comparison checks both
        // the number of officers and what each carries.
        EXPECT_EQ(opponents(&spielertyp::waffe), std::vector(officers, weapon)) << gangSize << " members";
    }
}

} // namespace
} // namespace korvash
