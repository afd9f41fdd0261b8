/*
 * Tests car theft, kidnapping, burglary and blackmail at the villa, building 252.
 */
#include "buildings/villa_scene.h"
#include "core/tables.h"
#include "support/crime_scene_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

using Villa = CrimeSceneTest;

TEST_F(Villa, TheOffencesAreThoseOfAVilla)
{
    enter<VillaScene>(252);
    script({1});
    tap("Steal a luxurious car");
    expectEnd("no suitable car in the car park");

    // A kidnapping already on record puts the police on patrol, which ends the attempt.
    entfuehrung = true;
    enter<VillaScene>(252);
    tap("kidnapable children");
    expectEnd("on patrol in this area");

    enter<VillaScene>(252);
    script({1});
    tap("Come back at night");
    tapOk();
    winMaze(*this, {.boxes = 2});
    EXPECT_TRUE(earned(Achievement::BurgleVilla));
}

TEST_F(Villa, TheBlackmailedOwnerGivesAWalkerHisCar)
{
    enter<VillaScene>(252);
    // The roll picks the car: 2 stands for the Formula1, 0 for the Flatty in the next test.
    blackmailForDeal("Blackmail", {2});
    expectEnd("Ok, I give you my " + fahrzeuge[Vehicle::Formula1].name, 0, 1);
    EXPECT_EQ(gang().fahrzeug, Vehicle::Formula1);

    enter<VillaScene>(252);
    expectArrest("You were here a short time before");
}

TEST_F(Villa, ADriverSellsTheCarThatHeDoesNotKeep)
{
    gang().fahrzeug = Vehicle::Tiny;
    enter<VillaScene>(252);
    blackmailForDeal("Blackmail", {0});
    tapOk();
    // The car not kept is sold for its list price plus the roll, so the Tiny brings 7 EUR more
    // than its preis.
    script({7});
    tap(fahrzeuge[Vehicle::Flatty].name);
    expectEnd("The other car you can sell", fahrzeuge[Vehicle::Tiny].preis + 7, 1);
    EXPECT_EQ(gang().fahrzeug, Vehicle::Flatty);
}

} // namespace
} // namespace korvash
