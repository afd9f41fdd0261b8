/*
 * Checks the car dealers: which cars each one offers, what a purchase costs, and what happens when
 * a gang steals or blackmails. The order of the dealers in a_angebot, fixed by the fixture,
 * decides the offer. Money is compared with what the gang carried before, so a trade-in shows as
 * the difference between both prices.
 */
#include "buildings/car_dealer_scene.h"
#include "support/crime_scene_test.h"

namespace korvash {
namespace {

class CarDealer : public CrimeSceneTest {
protected:
    // Places count from 1, so index 0 is only a filler. Dealer 102 comes first and has the
    // cheapest cars, dealer 101 comes last and has the dearest.
    CarDealer() { a_angebot = {0, 102, 100, 103, 101}; }

    void askForCars(int code)
    {
        enter<CarDealerScene>(code);
        tap("legally");
    }

    void blackmailForGentleman()
    {
        enter<CarDealerScene>(100);
        blackmailForDeal("Blackmail", {1});
    }
};

TEST_F(CarDealer, HisPlaceInTheGamesOrderDecidesTheOffer)
{
    const std::tuple<int, const char*, const char*> dealers[]{{102, "Little Bear", "Frenchman"},
                                                              {100, "Windy GT", "Senior"},
                                                              {103, "Windy GT", "Senior"},
                                                              {101, "Bavarian 740i", "Diplomat"}};
    for (const auto& [code, cheapest, dearest] : dealers) {
        askForCars(code);
        EXPECT_TRUE(offers(cheapest) && offers(dearest)) << page();
        tap("Leave shop");
        expectGone();
    }
}

TEST_F(CarDealer, AGangOnFootPaysThePrice)
{
    carry(2000);
    askForCars(102);
    tap("Tiny");
    expectEnd("Your new car is a Tiny!", -2000);
    EXPECT_EQ(gang().fahrzeug, Vehicle::Tiny);
    EXPECT_TRUE(earned(Achievement::BuyCar));
}

TEST_F(CarDealer, TheOldCarIsTradedInButDoesNotCountTowardsThePrice)
{
    gang().fahrzeug = Vehicle::Tiny;
    // A Windy GT costs 2600 EUR. The old Tiny would easily cover the missing 1 EUR, but the full
    // price must be in hand.
    carry(2599);
    askForCars(100);
    tap("Windy GT");
    expectShortfall(1);
    EXPECT_EQ(gang().fahrzeug, Vehicle::Tiny);

    carry(2600);
    askForCars(100);
    // The old car brings 500 EUR plus the roll, here 1499.
    script({999});
    tap("Windy GT");
    expectEnd("gives you 1499 EUR for your old car", 1499 - 2600);
    EXPECT_EQ(gang().fahrzeug, Vehicle::WindyGt);
}

TEST_F(CarDealer, HisCarsCanBeStolen)
{
    enter<CarDealerScene>(100);
    script({1});
    tap("Organize");
    expectEnd("Many people are here");
}

TEST_F(CarDealer, BlackmailPutsAGangOnFootIntoALuxuryCar)
{
    blackmailForGentleman();
    expectEnd("I let you have my Gentleman", 0, 1);
    EXPECT_EQ(gang().fahrzeug, Vehicle::Gentleman);
}

TEST_F(CarDealer, OfTwoCarsTheOneThatIsNotKeptIsSold)
{
    // The third value is what the other car brings: whoever keeps the Tiny sells the Gentleman for
    // 8600 EUR, and the other way round the Tiny goes for 2100.
    const std::tuple<const char*, int, int> choices[]{{"Tiny", Vehicle::Tiny, 8000 + 600},
                                                      {"Gentleman", Vehicle::Gentleman, 2000 + 100}};
    for (const auto& [name, kept, proceeds] : choices) {
        verbrechen = 0;
        // The last round may have left the gang with the Gentleman.
        gang().fahrzeug = Vehicle::Tiny;
        blackmailForGentleman();
        tapOk();
        script({600});
        tap(name);
        // Once chosen, a car cannot be chosen again.
        EXPECT_FALSE(offers(name));
        expectEnd("The dealer gives you", proceeds, 1);
        EXPECT_EQ(gang().fahrzeug, kept);
    }
}

} // namespace
} // namespace korvash
