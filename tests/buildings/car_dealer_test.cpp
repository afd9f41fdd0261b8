#include "buildings/car_dealer_scene.h"
#include "support/game_test.h"

namespace korvash {
namespace {

class CarDealer : public GameTest {
protected:
    CarDealer() { a_angebot = {0, 102, 100, 103, 101}; }

    void askForCars(int code)
    {
        enter<CarDealerScene>(code);
        tapTag(1);
    }

    void blackmailForGentleman()
    {
        gang().erp_ort = 100;
        enter<CarDealerScene>(100);
        script({0, 2, 0, 1}); // he is in, takes fright, offers a deal; the car
        tapTag(3);
        wait(2);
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
        tapTag(4);
        EXPECT_TRUE(hasLeft());
    }
}

TEST_F(CarDealer, AGangOnFootPaysThePrice)
{
    gang().geld = 2000;
    askForCars(102);
    tap("Tiny");
    EXPECT_EQ(gang().fahrzeug, Vehicle::Tiny);
    EXPECT_EQ(gang().geld, 0);
    EXPECT_TRUE(earned(Achievement::BuyCar));
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_F(CarDealer, TheOldCarIsTradedInButDoesNotCountTowardsThePrice)
{
    gang().fahrzeug = Vehicle::Tiny;
    gang().geld = 2599;
    askForCars(100);
    tap("Windy GT");
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().fahrzeug, Vehicle::Tiny);

    gang().geld = 2600;
    askForCars(100);
    script({999});
    tap("Windy GT");
    EXPECT_EQ(gang().geld, 1000 + 499);
    EXPECT_EQ(gang().fahrzeug, Vehicle::WindyGt);
}

TEST_F(CarDealer, HisCarsCanBeStolen)
{
    enter<CarDealerScene>(100);
    script({1});
    tapTag(2);
    EXPECT_THAT(page(), HasSubstr("Many people are here"));
}

TEST_F(CarDealer, BlackmailPutsAGangOnFootIntoALuxuryCar)
{
    gang().geld = 0;
    blackmailForGentleman();
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().fahrzeug, Vehicle::Gentleman);
    EXPECT_EQ(gang().geld, 0);
}

TEST_F(CarDealer, OfTwoCarsTheOneThatIsNotKeptIsSold)
{
    const std::tuple<const char*, int, int> choices[]{{"Tiny", Vehicle::Tiny, 8000 + 600},
                                                      {"Gentleman", Vehicle::Gentleman, 2000 + 100}};
    for (const auto& [name, kept, proceeds] : choices) {
        verbrechen = 0;
        gang().geld = 0;
        gang().fahrzeug = Vehicle::Tiny;
        blackmailForGentleman();
        tapOk();
        script({600});
        tap(name);
        EXPECT_FALSE(offers(name));
        EXPECT_EQ(gang().fahrzeug, kept);
        EXPECT_EQ(gang().geld, proceeds);
        tapOk();
        EXPECT_TRUE(hasLeft());
    }
}

} // namespace
} // namespace korvash
