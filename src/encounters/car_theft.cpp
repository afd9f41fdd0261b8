// Stealing a car from the car park of a dealer or a villa.

#include "core/amounts.h"
#include "core/cars.h"
#include "core/enemies.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "encounters/thief.h"
#include "engine/platform.h"
#include "ui/house_scene.h"

namespace korvash {
namespace {

/// Every car from `cheapest` upwards has an even chance, while there is room. The car park is never empty.
std::vector<int> rollParkedCars(int cheapest, std::size_t places)
{
    std::vector<int> cars;
    // vehicleCount is itself a valid row, hence the <=. The list comes out in ascending order, so
    // when places run out it is the later rows that are dropped.
    for (int car = cheapest; car <= vehicleCount; ++car) {
        // With 3 places, a fourth successful roll adds nothing more.
        if (roll(2) == 0 && cars.size() < places)
            cars.push_back(car);
    }
    // If every roll fails, the cheapest car stands there alone, so the list always offers at least
    // one.
    if (cars.empty())
        cars.push_back(cheapest);
    return cars;
}

// The player picks a car and then a thief. An unnoticed thief gets the car at once; a caught one
// leads to a fight with whoever owns or guards it. Victory ends in the same stealCarSuccess,
// defeat with the police.
class CarTheft : public Routine {
public:
    CarTheft(HouseScene& scene, bool atDealer) : Routine(scene), theftAtDealer(atDealer) {}

    void start();

private:
    void findNothing();
    void listCars();
    void stealNoCarCallback();
    void stealCarCallback(int row);
    void stealCar2Callback();

    void meetGangBoss();
    void meetDealer();
    void meetVillaPeople();
    void offerFight(float y, const gegnertyp& team);
    void stealCar4Callback();
    void stealCarSuccess();

    // Row of fahrzeuge for the chosen car. Valid only after stealCarCallback has run: chosenCar
    // starts at 0, which would reach before the start of the list.
    int car() const { return offeredCars[chosenCar - 1]; }

    bool theftAtDealer;
    // Kept as a member because the choice refers to it by row on later screens. It mustn't change
    // after the buttons are made.
    std::vector<int> offeredCars; // rows of fahrzeuge
    int chosenCar = 0;            // row of the list, from 1
};

void CarTheft::start()
{
    page.clearScreen();
    if (roll(2) == 1)
        findNothing();
    else
        listCars();
}

// Ends the visit before any offence: verbrechen is set only in listCars.
void CarTheft::findNothing()
{
    if (theftAtDealer) {
        page.say(40, {{"Es sind zu viele Leute hier. Ein Diebstahl ", "Many people are here at the moment. A theft"},
                      {"wäre zu auffällig.", "would be too risky."}});
    } else {
        page.say(40, {{"Zur Zeit ist nirgends ein geeignetes Auto zu sehen.",
                       "At the moment there is no suitable car in the car park."},
                      {"Du musst wohl später noch mal wiederkommen.", "You should come back later."}});
    }
    page.offerLeave(90);
}

void CarTheft::listCars()
{
    constexpr Vec2 corner{70, 97};
    constexpr float width = 450;

    // Looking for a car already counts as an offence. stealNoCarCallback takes it back if the
    // player declines.
    verbrechen = haus;
    // The dealer has up to nine cars from LittleBear upwards, the villa up to three from WindyGt
    // upwards.
    offeredCars = theftAtDealer ? rollParkedCars(Vehicle::LittleBear, 9) : rollParkedCars(Vehicle::WindyGt, 3);

    page.say({50, 50}, {{"Auf dem Parkplatz erblickst du mehrere Wagen.", "In the car park you see several cars."},
                        {"Welchen willst du knacken?", "Into which one do you want to break?"}});
    // Rows count from 1. With three cars they take rows 1 to 3, and the button for declining
    // follows on row 4.
    int row = 1;
    for (const int parked : offeredCars)
        page.offer(Buttons::lbutton(row++, corner, width, describeCar(parked), {this, &CarTheft::stealCarCallback}));
    page.offer(Buttons::lbutton(row, corner, width, {"Heute mal keinen.", "In no-one."},
                                {this, &CarTheft::stealNoCarCallback}));
}

// Clears the offence set in listCars, as nothing was touched, and goes straight back to the city.
void CarTheft::stealNoCarCallback()
{
    verbrechen = 0;
    page.backToCity();
}

void CarTheft::stealCarCallback(int row)
{
    // The row for declining has its own callback, so this is always a row with a car, from 1 to
    // the size of offeredCars.
    chosenCar = row;
    page.zeige_mitglieder({"Wer soll die Kiste knacken (mit möglichst hoher Intelligenz)?",
                           "Who shall do the job (preferably with high intelligence)?"},
                          {this, &CarTheft::stealCar2Callback});
}

// Runs once a gang member has been picked. Only a caught thief has to face someone, and who that
// is depends on the car first and on the place second.
void CarTheft::stealCar2Callback()
{
    // The value passed on grows with the price of the car: a price of 8000 gives 10 * 5 + 18 = 68.
    if (!thiefIsCaught(fahrzeuge[car()].preis / 800 * 5 + 18))
        stealCarSuccess();
    else if (car() >= Vehicle::EnglishGhost)
        meetGangBoss();
    else if (theftAtDealer)
        meetDealer();
    else
        meetVillaPeople();
}

// One reference serves for both the name in the text and the fight, so the boss who is announced
// is the one who comes.
void CarTheft::meetGangBoss()
{
    const gegnertyp& ownerTeam = wagenbesitzer[firstRivalGang + roll(rivalGangCount)];
    page.say(40, {{"Du konntest zwar mit dem Auto abhauen, aber du merkst",
                   "You were able to walk off with the car but you notice too late"},
                  {"zu spät, dass du den Wagen von {}", "that it is in the possession of {}.",
                   ownerTeam.mitglied[bossMember].name}});
    // Continues the sentence begun at 40. Both versions have four lines from 80, so one button
    // height of 170 suits either.
    if (theftAtDealer) {
        page.say(80, {{"gestohlen hast. Er hatte ihn nur kurz zur Reparatur in",
                       "He had taken it for repair to the garage."},
                      {"die Werkstatt gebracht. Als er erfährt, dass du seinen",
                       "As he hears that you have nicked his car, he "},
                      {"Wagen geklaut hast, stattet er dir einen kleinen ", "comes for a short visit...."},
                      {"Besuch ab....", ""}});
    } else {
        page.say(
            80,
            {{"gestohlen hast. Er ist mit der Familie befreundet und", "He is friends with the family and was on a"},
             {"war gerade auf Besuch. Als er erfährt, dass du seinen", "visit at this time. As he hears that you"},
             {"Wagen geklaut hast, kommt er vorbei, um ihn sich ", "have nicked his car, he drops in to pick"},
             {"wieder abzuholen....", "it up again...."}});
    }
    offerFight(170, ownerTeam);
}

void CarTheft::meetDealer()
{
    page.say(40, {{"Der Wagenhändler erwischt dich beim Aufbrechen der",
                   "The car dealer catches you while breaking into the"},
                  {"Karre und will dich erledigen.", "car and wants to do you in."}});
    // The dealer's team is a row of the same table as the rival gangs.
    offerFight(90, wagenbesitzer[dealerTeam]);
}

// The stories have five, six and five lines from 40, which puts their battle buttons at 150, 170
// and 150.
void CarTheft::meetVillaPeople()
{
    constexpr Vec2 corner{50, 40};

    switch (roll(3)) {
    case 0:
        page.say(corner, {{"Du hattest gerade die Tür aufgebrochen, da tippt",
                           "Just as you have broken open the door, somebody"},
                          {"dir von hinten jemand auf die Schulter.", "taps on your shoulder from behind."},
                          {"Der Gärtner steht vor dir und wartet nur", "The gardener stand behind you and waits"},
                          {"darauf, dich mit seiner Schrotflinte zu", "to sieve you with his shotgun..."},
                          {"durchsieben...", " "}});
        return offerFight(150, villagegner[AtVilla::Gardener]);
    case 1:
        page.say(corner,
                 {{"Die in dieser Villa residierende Familie", "The family who lives in this villa is"},
                  {"ist so reich, dass sie sich einen eigenen", "so rich that they can afford an own "},
                  {"Sicherheitsdienst leisten kann.", "security service."},
                  {"Du hast den Wagen noch nicht einmal berührt,", "You have not even touched the car as"},
                  {"da stürmen auch schon ein paar schwerbewaffnete", "several heavily-armed guys come around a"},
                  {"Leibwächter auf dich zu...", "corner...."}});
        return offerFight(170, villagegner[AtVilla::Security]);
    default:
        page.say(corner,
                 {{"Du hast die Familie unterschätzt. Sie sind", "You have underestimated the family. They all"},
                  {"alle komplette Waffennarren und warten nur", "are fanatic weapon fans and only wait for"},
                  {"darauf, endlich mal eine Anwendung für ihr", "new victims for their hobby."},
                  {"Hobby zu bekommen. Da kommst du Ihnen gerade", "Now they are very pleased about the nightly"},
                  {"recht...", "visitor..."}});
        return offerFight(150, villagegner[AtVilla::Family]);
    }
}

// Every fight over a car goes through here, so the opponents are always converted before the
// battle is offered.
void CarTheft::offerFight(float y, const gegnertyp& team)
{
    konverttyp(&team);
    page.offerBattle(y, {this, &CarTheft::stealCar4Callback});
}

// A victory counts like an unnoticed theft. After a defeat the police come, even if the opponent
// was a gang boss, and the gang keeps its old car.
void CarTheft::stealCar4Callback()
{
    if (battleWon())
        return stealCarSuccess();

    page.clearScreen();
    page.say(40, {{"Die Polizei wurde schon informiert und ist auf dem Weg",
                   "The police already were informed and are on the way"},
                  {"zum Tatort.", "to the scene of the crime."}});
    page.erw_polizei(page.leave());
}

// Reached directly from stealCar2Callback or after a won battle, so it clears the screen itself
// before it writes.
void CarTheft::stealCarSuccess()
{
    achievementCompleted(theftAtDealer ? Achievement::StealCarAtDealer : Achievement::StealCarAtVilla);
    earnPoints(1);
    // Puts the new car in place and hands back the old one in a single step. The old row is needed
    // below for the sale.
    const int oldCar = std::exchange(gang().fahrzeug, car());

    page.clearScreen();
    page.say(40,
             {{"Du bist jetzt stolzer Besitzer eines {}.", "Now you are a proud owner of a {}.", fahrzeuge[car()].name},
              {"Deine Freunde werden dich um ihn beneiden.", "Your friends will envy you."}});
    // Feet means that the gang had no car before, so there is nothing to sell.
    if (oldCar == Vehicle::Feet)
        return page.offerLeave(90);

    // Rolled once and kept, so that the money earned and the sum in the text agree.
    const int proceeds = rollTradeInValue(oldCar);
    earnMoney(proceeds);
    page.say(90, {{"Deinen alten Wagen kannst du für {} EUR beim", "You manage to sell your old car for {} EUR at",
                   proceeds},
                  {"Auto-Dealer absetzen.", "the car pusher."}});
    page.offerLeave(140);
}

} // namespace

// Entry point for both places. atDealer decides which cars are parked, who turns up and which
// achievement is earned.
void HouseScene::wagendiebstahl(bool atDealer)
{
    begin<CarTheft>(atDealer).start();
}

} // namespace korvash
