/*
 * Lets the gang buy, steal or extort a car at a dealer's. Buying spans two methods: showCars finds
 * the dealer's first row of fahrzeuge and keeps it in offerBase, and buyCarCallback uses that to
 * turn the pressed row back into a car. The purchase then credits any old car, takes the price and
 * replaces the vehicle.
 */
#include "buildings/car_dealer_scene.h"

#include "buildings/car_deal.h"
#include "core/amounts.h"
#include "core/cars.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "core/tables.h"

namespace korvash {
namespace {

constexpr int carsOnOffer = 3;

// A dealer is recognised by its building code in a_angebot; one that matches neither entry gets
// the range starting at WindyGt.
int cheapestCarAt(int dealer)
{
    if (dealer == a_angebot[1])
        return Vehicle::LittleBear;
    return dealer == a_angebot[4] ? Vehicle::Bavarian740 : Vehicle::WindyGt;
}

} // namespace

CarDealerScene::CarDealerScene() : BuildingScene({"Gebrauchtwagenhändler", "Used car dealer"}, 1) {}

void CarDealerScene::mainCallback()
{
    showMenu({{"Du siehst viele verschiedene Autos, die nur darauf warten",
               "You see many different cars that only wait to be"},
              {"gestohlen zu werden. Was willst du tun?", "stolen. What do you want to do?"}},
             {{Symbol::BuyCar,
               {this, &CarDealerScene::showCars},
               {"Wagen trotzdem legal erwerben.", "Nevertheless purchase a car legally."}},
              {Symbol::StealCar,
               [this] { wagendiebstahl(/*atDealer=*/true); },
               {"Wagen \"organisieren\".", "\"Organize\" a car."}},
              {Symbol::Blackmail,
               [this] { begin<CarDeal>(CarDeal::Victim::CarDealer).blackmail(); },
               {"Autohändler erpressen.", "Blackmail the car dealer."}}});
}

void CarDealerScene::showCars()
{
    offerBase = cheapestCarAt(haus);
    say(40, {{"Der Händler zeigt dir ein paar seiner besten Wagen.", "The dealer shows you a couple of his best cars."},
             {"Welchen willst du kaufen?", "Which one do you want to buy?"}});

    constexpr Vec2 corner{80, 90};
    for (int row = 1; row <= carsOnOffer; ++row) {
        // Rows count from 1, so row 1 is offerBase itself and row 3 is offerBase + 2.
        const fahrzeugtyp& car = fahrzeuge[offerBase + row - 1];
        offer(Buttons::lbutton(
            row, corner, 600,
            {"{}, Reichweite: {}, Preis: {} EUR", "{}, Reach: {}, Price: {} EUR", car.name, car.reichweite, car.preis},
            once({this, &CarDealerScene::buyCarCallback})));
    }
    offer(Buttons::lbutton(carsOnOffer + 1, corner, 600, {"Laden verlassen", "Leave shop"}, leave()));
}

void CarDealerScene::buyCarCallback(int row)
{
    const int car = offerBase + row - 1;
    // Checked before the trade-in is credited, so the old car's value does not help to meet the
    // price.
    if (!genuggeld(fahrzeuge[car].preis))
        return;

    clearScreen();
    float y = 40;
    // A gang on foot has nothing to trade in. Otherwise the old car is valued before
    // gang().fahrzeug is overwritten, and its line pushes the rest down, so the leave button
    // stands at 90 instead of 70.
    if (gang().fahrzeug != Vehicle::Feet) {
        const int tradeIn = rollTradeInValue(gang().fahrzeug);
        earnMoney(tradeIn);
        say(y, {{"Der Händler gibt dir {} EUR für deinen alten Wagen.",
                 "The car dealer gives you {} EUR for your old car.", tradeIn}});
        y += 20;
    }

    achievementCompleted(Achievement::BuyCar);
    payMoney(fahrzeuge[car].preis);
    gang().fahrzeug = car;
    say(y, {{"Dein neuer Wagen ist ein {}!", "Your new car is a {}!", fahrzeuge[car].name}});
    offerLeave(y + 30);
}

} // namespace korvash
