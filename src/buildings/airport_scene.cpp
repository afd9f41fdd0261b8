/*
 * Plays a visit to the airport as a chain of callbacks, in which the button or question on one
 * page leads to the next method. One branch sells a holiday: destination, months and price are
 * kept in the scene while the player answers, and flySuccess takes the money and applies the
 * effects, whether customs let the gang pass or it fought its way through. The other branch takes
 * a suitcase through a maze; the job and its pay are one number, gang().deal_schmuggel, which is
 * cleared as soon as the maze ends.
 */
#include "buildings/airport_scene.h"

#include "core/amounts.h"
#include "core/enemies.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "encounters/guards.h"
#include "engine/platform.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace korvash {
namespace {

constexpr int nearestDestination = 1;
constexpr int longestHoliday = 99; // months
constexpr int energyBonus = 5;     // a month of rest is worth this much anywhere

/// Rows of urlaubsziel. There is always at least one.
std::vector<int> todaysFlights()
{
    std::vector<int> flights;
    for (int destination = 1; destination <= destinationCount; ++destination) {
        // Each destination is drawn on its own, so the list can hold anything from none to all of
        // them, in ascending order; the empty case is caught below.
        if (roll(2) == 0)
            flights.push_back(destination);
    }
    if (flights.empty())
        flights.push_back(nearestDestination);
    return flights;
}

// Linear in the row number: destination 1 costs 1750 + 480 = 2230 a month for one person,
// destination 4 costs 3670.
int pricePerPersonAndMonth(int destination)
{
    return 1750 + 480 * destination;
}

/// The further away the place, the more good it does.
void recuperate(spielertyp& member, int destination, int months)
{
    // The roll is made afresh for each attribute but once for the whole stay, then multiplied by
    // the months. The division drops the remainder, so destinations 1 and 2 add nothing there. For
    // destination 4, two months, a roll of 3 and the energy bonus, value rises by 2 * (1 + 3 + 5)
    // = 18, but not beyond maxAttribute.
    const auto improve = [=](int& value, int bonus) {
        value = std::min(value + months * (destination / 3 + roll(destination) + bonus), maxAttribute);
    };
    improve(member.e, energyBonus);
    improve(member.i, 0);
    improve(member.b, 0);
    improve(member.k, 0);
}

} // namespace

AirportScene::AirportScene() : BuildingScene({"Flughafen", "Airport"}, 18) {}

void AirportScene::mainCallback()
{
    showMenu({{"Du befindest dich am Flughafen der Stadt. Viele Reisende",
               "You are at the airport of the city. Many tourists"},
              {"laufen hier herum. Was möchtest du tun?", "are around here. What do you want to do?"}},
             {{Symbol::Holiday,
               {this, &AirportScene::listFlights},
               {"In den Urlaub fliegen. Du hättest ein wenig Erholung", "Go on holiday. You need a bit recovery."},
               {"nötig.", ""}},
              {Symbol::Suitcase,
               {this, &AirportScene::smuggleSuitcase},
               {"Einen Koffer an der Zollkontrolle vorabeischmuggeln.",
                "Smuggle a suitcase through the customs examination."}}});
}

void AirportScene::listFlights()
{
    constexpr Vec2 corner{70, 97};
    constexpr float width = 400;

    say(40, {{"Folgende Urlaubsflüge werden heute angeboten:", "The following holiday flights are offered today:"},
             {"Welchen möchtest du nehmen?", "Which one do you want to take?"}});
    int row = 1;
    // Row and destination are different numbers: if destinations 2 and 5 fly today, they stand in
    // rows 1 and 2. That is why each button captures its destination. After the loop, row is one
    // past the last flight, which is where the refusal goes.
    for (const int offeredDestination : todaysFlights()) {
        offer(Buttons::lbutton(row++, corner, width, urlaubsziel[offeredDestination],
                               [this, offeredDestination] { selectDestination(offeredDestination); }));
    }
    offer(Buttons::lbutton(row, corner, width, {"keinen", "no-one"}, leave()));
}

void AirportScene::selectDestination(int destination)
{
    holidayDestination = destination;
    clearScreen();
    askNumberClearOfText(40, {"Für wie viele Monate möchtest du fliegen?", "For how many months do you want to fly?"},
                         0, longestHoliday, {this, &AirportScene::monthCountResult});
}

void AirportScene::monthCountResult(int months)
{
    // Zero is within the range asked for and serves as the way to back out.
    if (months == 0)
        return backToCity();

    const int people = gang().anzahl;
    holidayMonths = months;
    // Fixed here for the rest of the visit, so the sum shown is the sum checked and paid later.
    // Three people going to destination 1 for two months pay 2230 * 3 * 2 = 13380 EUR.
    holidayPrice = pricePerPersonAndMonth(holidayDestination) * people * months;
    say(70, {{"Der Urlaub in {} kostet für {} Person{}", "The holidays in {} cost for {} person{}",
              urlaubsziel[holidayDestination], people, oneormore(people, "", spr("en", "s"))},
             {"und {}{} genau {} EUR.", "and {}{} exactly {} EUR.", months, monat_sop(months), holidayPrice}});
    askYesNo(120, {"Willst du trotzdem fliegen?", "Do you want to fly anyway?"}, {this, &AirportScene::reallyFlyYesNo});
}

void AirportScene::reallyFlyYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    // The fare is checked here but taken in flySuccess, so a gang that loses at customs is not
    // charged for the flight.
    if (!genuggeld(holidayPrice))
        return;
    if (roll(2) == 1)
        return wishNiceHoliday(200);

    say(200, {{"Bei der Zollkontrolle wirst du erkannt. Du hast keine",
               "You are recognized at the customs examination. You have"},
              {"andere Wahl als dich zu wehren.", "no other chance then defending."}});
    konverttyp(&flugplatzgegner);
    offerBattle(250, {this, &AirportScene::battleResultCallback});
}

void AirportScene::battleResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40, {{"Die Polizei wurde schon informiert und ist auf dem Weg,",
                  "The police already were informed and are on the way"},
                 {"dich abzuholen.", "to pick you up."}});
        erw_polizei(leave());
        return;
    }

    say(40, {{"Nachdem du die Sicherheitsleute fertiggemacht hast,", "After you have finished the security men, "},
             {"sehen sie sich gezwungen, dir nun die Ausreise zu gestatten.",
              "they also feel forced to permit your departure."}});
    wishNiceHoliday(80);
}

// The height depends on the way here: 200 puts the line below the question still on the page, 80
// follows the text of a won battle on a cleared page.
void AirportScene::wishNiceHoliday(float y)
{
    say(y, {{"Viel Spaß und Erholung im Urlaub!", "Have fun and a good recovery on your holidays!"}});
    offerContinue(y + 30, {this, &AirportScene::flySuccess});
}

void AirportScene::flySuccess()
{
    achievementCompleted(Achievement::HolidayFlight);
    for (spielertyp& member : gang().members())
        recuperate(member, holidayDestination, holidayMonths);
    payMoney(holidayPrice);
    gang().urlaubsz = holidayDestination;
    gang().urlaub = holidayMonths;
    useUpSteps();
    backToCity();
}

void AirportScene::smuggleSuitcase()
{
    // The pay doubles as the sign that there is a job, so 0 means there is none.
    if (gang().deal_schmuggel == 0) {
        say(40, {{"Du hast gar nichts zum Schmuggeln.", "You have nothing to smuggle."},
                 {"Frage mal im Pub nach, vielleicht hat der Wirt einen",
                  "Ask in the pub, perhaps the bartender there has"},
                 {"Auftrag für dich.", "a job for you."}});
        offerLeave(110);
        return;
    }

    say(40,
        {{"Du musst versuchen, an den Zollkontrolleuren vorbei-", "You should try to get past the customs examination"},
         {"zukommen, ohne dass sie dich bemerken.", "without being noticed."},
         {"Sei vorsichtig, die Jungs sind sehr aufmerksam...", "Be careful, the guys are very watchful...."}});
    offerContinue(110, [this] { maze(MAZE_SCHLEICHEN, {this, &AirportScene::mazeResult}); });
}

void AirportScene::mazeResult()
{
    clearScreen();
    // Takes the pay and clears the job in one step, before the result is looked at, so the job is
    // over after a failed attempt too. With 3000 agreed, pay is 3000 and deal_schmuggel is 0 from
    // here on.
    const int pay = std::exchange(gang().deal_schmuggel, 0);
    if (!maze_success) {
        say(40,
            {{"Ein Wächter hat dich gesehen. Er ruft sofort die", "A guard has seen you. Immediately he calls for "},
             {"anderen herbei und sie stürzen sich auf dich.", "the others and they fall upon you."}});
        callGuards(Arsenal::Heavy, guardsOnPatrol);
        offerBattle(90, {this, &AirportScene::battle2ResultCallback});
        return;
    }

    achievementCompleted(Achievement::SmuggleSuitcase);
    earnMoney(pay);
    earnPoints(1);
    say(40, {{"Dir gelingt es, unbemerkt an den Wächtern vorbei-", "You succeed in getting past the guards without "},
             {"zukommen. In der Abflughalle triffst du deinen", "being noticed. In the terminal you meet the"},
             {"Vertrauensmann und übergibst ihm unauffällig den", "person and you give him the suitcase unobtrusivly."},
             {"Koffer. Nachdem er dir die {} EUR in einem", "After he has given you the {} EUR in an", pay},
             {"Briefumschlag überreicht hat, machst du dich aus dem", "envelope, you vanish as fast as possible."},
             {"Staub.", " "}});
    offerLeave(170);
}

// Winning gets the gang past the guards but brings no pay: mazeResult has already cleared the job
// without crediting it.
void AirportScene::battle2ResultCallback()
{
    clearScreen();
    if (!battleWon())
        return loseToGuards(*this);

    say(40,
        {{"Du konntest die Wächter erledigen. Als du allerdings",
          "You were able to bump off the guards. But as you come to"},
         {"an den vereinbarten Treffpunkt kommst, ist der Typ", "the arranged meeting place, the guy isn't there"},
         {"schon ohne den Koffer abgeflogen. Ihm hat das wohl", "anymore. He hasn't felt like waiting for you and has"},
         {"alles zu lange gedauert.", "flown without the suitcase."}});
    offerLeave(130);
}

} // namespace korvash
