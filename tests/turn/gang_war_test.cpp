/*
 * Sets the Sharks against the Crows through the hub's GangWar letter and checks what changes
 * hands. Both are references into bande, so a test prepares a gang and reads the outcome through
 * the same fields. A war runs from challengeCrows through a battle won or lost to the messages and
 * questions after it. bandenkrieg holds a gang to one war a turn, so beatCrowsInTheirCar clears it
 * to let a test fight several.
 */
#include "core/amounts.h"
#include "core/city_map.h"
#include "support/battles.h"
#include "turn/hub_test.h"

namespace korvash {
namespace {

using testing::AllOf;

class GangWars : public HubTest {
protected:
    bandentyp& sharks = bande[1];
    bandentyp& crows = bande[3];

    void challengeCrows()
    {
        open(GangWar);
        tap("Crows");
    }

    /// Ends on the question whether to take their car.
    void beatCrowsInTheirCar()
    {
        bandenkrieg = false;
        // With nothing to plunder, the victor's money changes only by what a car brings.
        crows.geld = 0;
        crows.fahrzeug = Vehicle::Bavarian740;
        challengeCrows();
        winBattle(*this);
        tapOk();
    }
};

TEST_F(GangWars, TheLetterListsTheOtherGangs)
{
    anzahl_spieler = 4;
    // It is the Wolves' turn, so the letter must leave out their own line.
    current_gang = 2;
    crows.anzahl = 2;
    open(GangWar);
    EXPECT_THAT(page(), AllOf(HasSubstr("Sharks - 1 gangster - 1000 EUR\nCrows - 2 gangsters - 3000 EUR"),
                              Not(HasSubstr("Wolves - "))));
    tap("No-one");
    EXPECT_TRUE(isOnHubPage());

    anzahl_spieler = current_gang = 1;
    choose(GangWar);
    EXPECT_THAT(page(), HasSubstr("only is possible if several players joined"));
}

TEST_F(GangWars, ARivalIsPlayedByHandWhateverHisSavedGameSays)
{
    crows.automatic = true;
    challengeCrows();
    // The battle has opened over the hub page and waits to be played.
    EXPECT_EQ(director().sceneCount(), 2);
}

TEST_F(GangWars, AnAbsentRivalDoesNotUseUpTheTurnsWar)
{
    for (const auto& [months, excuse] :
         {std::pair{&crows.urlaub, "Cleo is on holidays"}, std::pair{&crows.arbeit, "Cleo works as a honest employee"},
          std::pair{&crows.knast, "Cleo is in prison"}}) {
        *months = 1;
        // The months set in one pass stay set in the next, so the order of the pairs matters:
        // arbeit is named before urlaub, and knast before both.
        challengeCrows();
        EXPECT_THAT(page(), HasSubstr(excuse));
        tapOk();
        EXPECT_TRUE(isOnHubPage());
        EXPECT_FALSE(bandenkrieg);
    }
}

TEST_F(GangWars, TheVictorTakesAPointMoneyAndGoodsOnceATurn)
{
    crows.alkohol = 8;
    crows.diebesgut = 5;
    challengeCrows();
    script({751 + 100, 8 + 2, 5});
    winBattle(*this);
    EXPECT_THAT(page(), AllOf(HasSubstr("the Crows are finished!"), HasSubstr("get away with 300 EUR"),
                              HasSubstr("3 car radios in"), HasSubstr("1 electronic device\n")));
    EXPECT_EQ(std::tuple(sharks.punkte, sharks.geld, sharks.alkohol, sharks.diebesgut), std::tuple(1, 1300, 3, 1));
    // The loser gives up a point only if he has one: the Crows stay at 0, while the Sharks in the
    // next test fall from 4 to 3.
    EXPECT_EQ(std::tuple(crows.punkte, crows.geld, crows.alkohol, crows.diebesgut), std::tuple(0, 2700, 5, 4));

    tapOk();
    choose(GangWar);
    EXPECT_THAT(page(), HasSubstr("you had a gang war already"));
}

TEST_F(GangWars, AChallengerWhoLosesIsPlunderedHimself)
{
    sharks.punkte = 4;
    // Leaves room for 1 EUR. The Sharks lose 750 of their 1000 all the same, and the Crows stop at
    // maxAmount.
    crows.geld = maxAmount - 1;
    challengeCrows();
    script({250});
    loseBattle(*this);
    EXPECT_THAT(page(), HasSubstr("That was lucky, Cleo!\nAfter a long combat the Sharks are finished!"));
    EXPECT_EQ(std::tuple(sharks.punkte, sharks.geld), std::tuple(3, 250));
    EXPECT_EQ(std::tuple(crows.punkte, crows.geld), std::tuple(1, maxAmount));
}

TEST_F(GangWars, TheLosersCarGoesToAWalkerUnlessItIsSparedOrOnTheHighway)
{
    beatCrowsInTheirCar();
    tapNo();
    EXPECT_THAT(page(), HasSubstr("Good luck for Cleo!"));
    EXPECT_EQ(crows.fahrzeug, Vehicle::Bavarian740);

    crows.xpos = 3;
    crows.ypos = 10;
    ASSERT_EQ(typeAt({3, 10}), HighwayCrossing);
    beatCrowsInTheirCar();
    tapYes();
    EXPECT_THAT(page(), HasSubstr("traffic jam"));
    EXPECT_EQ(crows.fahrzeug, Vehicle::Bavarian740);

    crows.returnToStart();
    beatCrowsInTheirCar();
    tapYes();
    EXPECT_TRUE(isOnHubPage());
    EXPECT_EQ(sharks.fahrzeug, Vehicle::Bavarian740);
    EXPECT_EQ(crows.fahrzeug, Vehicle::Feet);
}

TEST_F(GangWars, AVictorWithACarKeepsOneAndSellsTheOther)
{
    // The price is that of the car given up, not of the one tapped: keeping the Tiny sells the
    // Bavarian for 2999, and keeping the Bavarian sells the Tiny for 1499.
    for (const auto& [caption, kept, price] :
         {std::tuple{"Tiny, Reach: 28", Vehicle::Tiny, 2000 + 999},
          std::tuple{"Bavarian 740i, Reach: 37", Vehicle::Bavarian740, 1000 + 499}}) {
        sharks.fahrzeug = Vehicle::Tiny;
        sharks.geld = 0;
        beatCrowsInTheirCar();
        tapYes();
        script({999});
        tap(caption);
        EXPECT_FALSE(offers(caption));
        EXPECT_EQ(sharks.fahrzeug, kept);
        EXPECT_EQ(sharks.geld, price);
        EXPECT_EQ(crows.fahrzeug, Vehicle::Feet);
        tapOk();
    }
}

} // namespace
} // namespace korvash
