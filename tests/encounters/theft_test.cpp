/*
 * Plays thefts from the first page to the outcome, with the dice fixed beforehand. A helper queues
 * rolls, opens a place of crime and taps through to whoever is sent; the test then reads the page,
 * the player's gang and verbrechen. Rolls are used up in order, so each list must match the order
 * in which the game asks. A failed attempt may set gegnerbande and lead to a battle, which the
 * test wins or loses to reach the pages behind it.
 */
#include "blank_page.h"
#include "core/enemies.h"
#include "core/tables.h"
#include "support/battles.h"
#include "support/mazes.h"

namespace korvash {
namespace {

// Besides naming the building to visit, dealer and villa decide the flag that pickCar and breakIn
// pass to the game.
constexpr int dealer = 100;
constexpr int harbour = 220;
constexpr int store = 240;
constexpr int villa = 250;

class Theft : public BlankPageTest {
protected:
    // With no money at the start, geld afterwards shows exactly what a theft or a sale brought in.
    Theft()
    {
        gang().geld = 0;
        gang().leader().i = 99;
    }

    /// Shows a car park that holds only this car, and picks it.
    void pickCar(int place, int car)
    {
        // The first roll, 0, makes sure that there are cars at all; a 1 here means an empty car
        // park. After it comes one roll for each row of the vehicle table, where 0 lists the car
        // and 1 leaves it out. The dealer's rows begin at LittleBear and those elsewhere at
        // WindyGt, so a wrong start would shift the rolls onto other cars.
        script({0});
        for (int row = place == dealer ? Vehicle::LittleBear : Vehicle::WindyGt; row <= vehicleCount; ++row)
            machine.rolls.push_back(row == car ? 0 : 1);
        visit(place).wagendiebstahl(place == dealer);
        tap(fahrzeuge[car].name);
    }

    void sendLeader(std::initializer_list<int> rolls)
    {
        script(rolls);
        tapTag(1);
    }

    void breakIn(int place, std::initializer_list<int> rolls)
    {
        script(rolls);
        visit(place).elektrogeraete_stehlen(place == villa);
    }
};

TEST_F(Theft, AnEmptyCarParkIsNoOffence)
{
    script({1});
    visit(villa).wagendiebstahl(false);
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(verbrechen, 0);
}

// The rolls of a case are one 0 for a car park with cars, then the same luck for every row.
// Seventeen lucky rows at the dealer still list 9 cars, fourteen at the villa 3, and seventeen
// unlucky ones still list 1. The extra button is the one that declines.
TEST_F(Theft, TheCarListIsNeverEmptyNorTooLongAndMayBeDeclined)
{
    const struct {
        int place, rows, luck;
        std::size_t listed;
    } cases[] = {{dealer, 17, 0, 9}, {villa, 14, 0, 3}, {dealer, 17, 1, 1}};
    for (const auto& [place, rows, luck, listed] : cases) {
        machine.rolls.assign(rows, luck);
        machine.rolls.push_front(0);
        visit(place).wagendiebstahl(place == dealer);
        // An empty queue shows that every row was rolled for, even after the list was full.
        EXPECT_TRUE(machine.rolls.empty());
        EXPECT_EQ(buttons().size(), listed + 1);
        EXPECT_EQ(verbrechen, place);
        tap("In no-one.");
        EXPECT_EQ(verbrechen, 0);
        EXPECT_TRUE(hasLeft());
    }
}

// The second theft happens with Tiny in the garage, so its sale is what lifts geld from 0 to 1499.
// The two points are the sum after both thefts.
TEST_F(Theft, AStolenCarReplacesTheOldOneWhichIsSold)
{
    pickCar(dealer, Vehicle::Tiny);
    sendLeader({28}); // just enough for a car of 2000 EUR
    EXPECT_EQ(gang().fahrzeug, Vehicle::Tiny);
    EXPECT_EQ(gang().geld, 0);
    EXPECT_TRUE(earned(Achievement::StealCarAtDealer));
    tapOk();

    pickCar(villa, Vehicle::Formula1);
    sendLeader({99, 999});
    EXPECT_EQ(gang().fahrzeug, Vehicle::Formula1);
    EXPECT_EQ(gang().geld, 1499);
    EXPECT_EQ(gang().punkte, 2);
    EXPECT_TRUE(earned(Achievement::StealCarAtVilla));
}

TEST_F(Theft, ALuxuryCarIsWonFromAGangBoss)
{
    pickCar(villa, Vehicle::EnglishGhost);
    // The 0 fails the theft and the 5 leads to the owner in row 7 of wagenbesitzer. Winning the
    // battle still hands over the car.
    sendLeader({0, 5});
    EXPECT_THAT(page(), HasSubstr(wagenbesitzer[7].mitglied[bossMember].name));
    tapOk();
    winBattle(*this);
    EXPECT_EQ(gang().fahrzeug, Vehicle::EnglishGhost);
}

TEST_F(Theft, LosingToTheDealerBringsThePoliceAndNoCar)
{
    pickCar(dealer, Vehicle::Tiny);
    // One below the 28 that is just enough for the same car.
    sendLeader({27});
    EXPECT_EQ(gegnerbande.name, wagenbesitzer[dealerTeam].name);
    tapOk();
    loseBattle(*this);
    EXPECT_TRUE(offers("Escape attempt"));
    EXPECT_EQ(gang().fahrzeug, Vehicle::Feet);
}

TEST_F(Theft, WhoeverTurnsUpAtTheVillaIsTheOpponent)
{
    const struct {
        int luck;
        const char* story;
        int team;
    } cases[] = {
        {0, "gardener", AtVilla::Gardener}, {1, "security", AtVilla::Security}, {2, "family", AtVilla::Family}};
    for (const auto& [luck, story, team] : cases) {
        pickCar(villa, Vehicle::Bavarian740);
        sendLeader({0, luck});
        EXPECT_THAT(page(), HasSubstr(story));
        EXPECT_EQ(gegnerbande.name, villagegner[team].name);

        // Without this the opponent left by the car theft would satisfy the check after the
        // burglary, even if the burglary set none.
        gegnerbande = {};
        breakIn(villa, {0, luck});
        EXPECT_THAT(page(), HasSubstr(story));
        EXPECT_EQ(gegnerbande.name, villagegner[team].name);
    }
}

// The find picks the row after it: 0 gives beute[1], which brings money but no point, and 10 gives
// beute[11], which brings the single point. A roll equal to the 26 passed in still succeeds.
TEST_F(Theft, EveryPocketButThePoorestBringsAPoint)
{
    for (const int find : {0, 10}) {
        visit(harbour).taschendiebstahl(26);
        sendLeader({26, find});
        wait(2.1);
        tapOk();
    }
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().geld, beute[1].wert + beute[11].wert);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_EQ(verbrechen, 0);
    EXPECT_TRUE(earned(Achievement::PickpocketAtHarbour));
}

TEST_F(Theft, ADullPickpocketIsAlwaysCaught)
{
    setMembers(2);
    gang().mitglied[2].i = 0;
    visit(harbour).taschendiebstahl(26);
    script({99});
    tapTag(2);
    wait(2.1);
    EXPECT_THAT(page(), HasSubstr(gang().mitglied[2].name + " is caught."));
    tapOk();
    EXPECT_TRUE(offers("Escape attempt"));
}

// The cases build on each other, as the loop keeps the same gang: 0, then 0 + 1 = 1, then 1 + 7 =
// 8, then 8 + 8 = 16 devices held. Points add up too, and a haul of 7 brings none while 8 brings
// one.
TEST_F(Theft, ABurglaryBringsWhatWasCarriedOut)
{
    const struct {
        int devices;
        const char* text;
        int held, points;
    } cases[] = {{0, "anything at all", 0, 0},
                 {1, "1 electronic device.", 1, 0},
                 {7, "7 electronic devices.", 8, 0},
                 {8, "8 electronic devices.", 16, 1}};
    for (const auto& [devices, text, held, points] : cases) {
        breakIn(villa, {1});
        EXPECT_EQ(verbrechen, villa);
        tapOk();
        winMaze(*this, {.boxes = devices});
        EXPECT_THAT(page(), HasSubstr(text));
        EXPECT_EQ(gang().diebesgut, held);
        EXPECT_EQ(gang().punkte, points);
        EXPECT_EQ(earned(Achievement::BurgleVilla), devices > 0);
        tapOk();
    }
}

TEST_F(Theft, TheAlarmBringsThePoliceEvenAfterAWonFight)
{
    breakIn(store, {0, 0, 0, 1, 0, 1, 0});
    tapOk();
    winBattle(*this);
    tapOk();
    loseMaze(*this);
    EXPECT_TRUE(offers("Escape attempt"));
    EXPECT_EQ(gang().diebesgut, 0);
}

// The second roll decides who is met. After a 2, losing to the rival gang just ends the visit;
// after a 1, losing leads to the police.
TEST_F(Theft, OnlyRivalBurglarsCallNoPolice)
{
    breakIn(store, {0, 2, 5});
    tapOk();
    loseBattle(*this);
    EXPECT_THAT(page(), HasSubstr("to " + wagenbesitzer[firstRivalGang].mitglied[bossMember].name + "."));
    tapOk();
    EXPECT_TRUE(hasLeft());

    breakIn(store, {0, 1});
    tapOk();
    loseBattle(*this);
    EXPECT_TRUE(offers("Escape attempt"));
}

} // namespace
} // namespace korvash
