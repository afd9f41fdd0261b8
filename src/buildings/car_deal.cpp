/*
 * Carries a blackmail victim's offer of a car through to the end of the visit. The car is rolled
 * once and kept in dealCar; a gang on foot takes it and leaves, while one that already has a car
 * must choose which to keep and is paid for the other. The victim changes the wording, not the
 * deal.
 */
#include "buildings/car_deal.h"

#include "core/amounts.h"
#include "core/cars.h"
#include "core/game.h"
#include "core/tables.h"
#include "engine/platform.h"

namespace korvash {

void CarDeal::blackmail()
{
    page.erpressen(page.leave(), {this, &CarDeal::erpressenFollowingCallback});
}

void CarDeal::erpressenFollowingCallback()
{
    // Picks one of three neighbouring rows, Flatty and the two after it, so the order of fahrzeuge
    // matters here.
    dealCar = Vehicle::Flatty + roll(3);
    const std::string& name = fahrzeuge[dealCar].name;
    if (victim == Victim::CarDealer) {
        page.say(130, {{"\"Ich gebe dir meinen {}, wenn du", "\"I let you have my {} if you", name},
                       {"mir das Material überlässt. Das ist doch ein gutes Angebot.\"",
                        "give me the material. Ey man, this is a good offer, isn't it?\""},
                       {"Du willigst ein und händigst ihm die Fotos aus.", "You agree and hand over the photos."}});
    } else {
        page.say(130,
                 {{"\"Ich gebe dir meinen {}, wenn du", "\"Ok, I give you my {}, if you", name},
                  {"mir das Material überlässt. Das ist doch ein gutes Angebot.\"",
                   "let me have the material. That is quite a good offer!\""},
                  {"Du willigst ein und händigst ihm die Fotos aus.", "You agree and so you give him the photos."}});
    }

    if (gang().fahrzeug == Vehicle::Feet) {
        gang().fahrzeug = dealCar;
        page.offerLeave(200);
    } else {
        page.offerContinue(200, {this, &CarDeal::erpressenFollowingCallback1});
    }
}

void CarDeal::erpressenFollowingCallback1()
{
    page.clearScreen();
    page.say(40, {{"Welchen Wagen willst du behalten?", "Which car do you want to keep?"}});

    const auto list = [this](int row, int car, int other) {
        page.offer(Buttons::lbutton(row, {60, 70}, 450, describeCar(car),
                                    page.once([this, car, other] { erpressenFollowingCallback2(car, other); })));
    };
    // The two rows swap the arguments, so whichever car is kept, the other is the one sold.
    list(1, gang().fahrzeug, dealCar);
    list(2, dealCar, gang().fahrzeug);
}

void CarDeal::erpressenFollowingCallback2(int kept, int sold)
{
    const int price = fahrzeuge[sold].preis;
    // The list price is the minimum, with up to about a quarter on top: a price of 20000 and a
    // roll of 3000 bring 23000 EUR.
    const int proceeds = price + roll(price / 4);
    gang().fahrzeug = kept;
    earnMoney(proceeds);

    if (victim == Victim::CarDealer) {
        page.say(180, {{"Den anderen Wagen nimmt der Händler für {} EUR in", "The dealer gives you {} EUR for your",
                        proceeds},
                       {"Zahlung.", "old car."}});
    } else {
        page.say(170, {{"Den anderen Wagen kannst du beim Händler für {} EUR in",
                        "The other car you can sell for {} EUR", proceeds},
                       {"Zahlung geben.", "to the car dealer."}});
    }
    page.offerLeave(230);
}

} // namespace korvash
