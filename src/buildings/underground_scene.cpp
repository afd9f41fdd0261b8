/*
 * Runs the platform for both kinds of station, with isTrainStation(haus) choosing the title, the
 * picture, the ride and the texts. Thefts go to taschendiebstahl, for the price of a ticket when
 * they happen on board. For a ride, ubahnSelectDestination or offerTrainRide sets destination and
 * fare, askToRide puts the question, and ride pays and moves the gang. Both members must therefore
 * be set before askToRide. haus keeps naming the station of departure throughout.
 */
#include "buildings/underground_scene.h"

#include "core/amounts.h"
#include "core/city_map.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "engine/platform.h"
#include "ui/map_layer.h"
#include "ui/utils.h"

#include <cmath>

namespace korvash {
namespace {

constexpr int platformDifficulty = 30;
constexpr int carriageDifficulty = 22;
constexpr int ticketPrice = 50;

// The codes of each kind have to follow one another without a gap, since exitOf turns a code into
// a table index by subtraction: 165 - 160 is 5, the last of six entries.
constexpr int firstUndergroundStation = 160;
constexpr int lastUndergroundStation = 165;
constexpr int northStation = 180;
constexpr int southStation = 181;

/// The road cell next to a station, where a ride ends.
struct Exit {
    Cell cell;
    char side;
};

// Both in the order of the stations' building codes.
constexpr auto undergroundPositions = std::to_array<Exit>({
    {{21, 14}, Side::Left},
    {{43, 18}, Side::Top},
    {{19, 23}, Side::Bottom},
    {{33, 28}, Side::Right},
    {{6, 31}, Side::Bottom},
    {{43, 40}, Side::Right},
});
constexpr auto stationPositions = std::to_array<Exit>({
    {{7, 4}, Side::Left},
    {{38, 39}, Side::Right},
});

bool isTrainStation(int code)
{
    return kindOf(code) == BuildingKind::TrainStation;
}

// at() checks the index, so a code without an entry throws std::out_of_range instead of reading
// past the table. Station 181 gives 181 - 180 = 1, the second train station. The reference points
// into a constant table and stays valid.
const Exit& exitOf(int station)
{
    return isTrainStation(station) ? stationPositions.at(station - northStation)
                                   : undergroundPositions.at(station - firstUndergroundStation);
}

/// By the distance as the crow flies, and by the size of the gang.
int undergroundFare(const bandentyp& riders, Cell target)
{
    const int across = riders.xpos - target.column;
    const int down = riders.ypos - target.row;
    // Whole-number division: one member needs 1 ticket, two or three need 2, and four need 3.
    const int tickets = riders.anzahl / 2 + 1;
    // Squaring drops the signs of both distances, and the cast cuts off the fraction. 3 across and
    // 4 down with four members make 5 * 60 * 3 = 900 EUR.
    return static_cast<int>(std::sqrt(across * across + down * down) * 60 * tickets);
}

// Called while the scene's base class is being constructed, so it relies on haus alone, which has
// to name the station before the scene is created.
Text platformTitle()
{
    if (isTrainStation(haus))
        return {"Bahnsteig (ideal zum Taschendiebstahl)", "Platform (ideal for thefts)"};
    return {"Bahnsteig in der Untergrundbahn (ideal zum Taschendiebstahl)",
            "Platform in the underground station (ideal for thefts)"};
}

} // namespace

// A train station has shown its title picture in the hall already.
UndergroundScene::UndergroundScene() : BuildingScene(platformTitle(), isTrainStation(haus) ? noTitlePicture : 7) {}

void UndergroundScene::mainCallback()
{
    const Choice byUnderground{
        Symbol::Ride, {this, &UndergroundScene::showNetwork}, {"U-Bahn fahren.", "Go by underground."}};
    const Choice byTrain{
        Symbol::Ride, {this, &UndergroundScene::offerTrainRide}, {"Eisenbahn fahren.", "Go by train."}};

    showMenu({{"Am Bahnsteig stehen viele Leute. Was willst du tun?",
               "Many people are on the platform. What do you want to do?"}},
             {{Symbol::Pickpocket,
               [this] { taschendiebstahl(platformDifficulty); },
               {"Leuten auf dem Bahnsteig die Taschen entleeren.", "Empty the peoples' bags on the platform"}},
              {Symbol::Luggage,
               {this, &UndergroundScene::offerTicket},
               {"In der Bahn die Tascheninhalte prüfen.", "Examine the bags in the train."}},
              isTrainStation(haus) ? byTrain : byUnderground});
}

void UndergroundScene::offerTicket()
{
    // The new title shows from the next page on, when the gang has boarded.
    if (isTrainStation(haus)) {
        say(40, {{"Ein Eisenbahnticket kostet {} EUR.", "A train ticket costs {} EUR.", ticketPrice}});
        pageTitle = {"Eisenbahn", "Train"};
    } else {
        say(40, {{"Ein U-Bahn Ticket kostet {} EUR.", "An underground ticket costs {} EUR.", ticketPrice}});
        pageTitle = {"U-Bahn", "Underground"};
    }
    askYesNo({50, 70}, {"Willst du trotzdem mitfahren?", "Do you want to go anyway?"},
             {this, &UndergroundScene::taschenDiebstahlInBahnYesNo});
}

void UndergroundScene::taschenDiebstahlInBahnYesNo(int answer)
{
    if (answer != Yes)
        return backToCity();
    if (!genuggeld(ticketPrice))
        return;
    // One ticket is charged whatever the size of the gang, unlike the fares of the rides, which
    // grow with it.
    payMoney(ticketPrice);
    taschendiebstahl(carriageDifficulty);
}

void UndergroundScene::showNetwork()
{
    say(40, {{"Du begibst dich an den Fahrkarten-Automaten. Wohin möchtest du fahren?",
              "You stand in front of the tickets machine. Where do you want to go to?"}});
    const auto map =
        add(MapLayer::createWithScale(fullMapScale * uiScale(), firstUndergroundStation, lastUndergroundStation,
                                      /*show=*/true, {this, &UndergroundScene::ubahnSelectDestination}));
    Utils::setPositionTranslated(*map, {40, 70});
}

void UndergroundScene::ubahnSelectDestination(int station)
{
    clearScreen();
    // Without this test the gang could be sold a ride to the station it is already at.
    if (station == haus) {
        say(40, {{"An dieser Station befindest du dich gerade.", "You are at this station at the moment."}});
        offerLeave(70);
        return;
    }

    // Kept in members because ride runs later, from the answer to a question, and takes no
    // arguments.
    destination = station;
    fare = undergroundFare(gang(), exitOf(destination).cell);
    say(40, {{"Die Bahnfahrt kostet {} EUR.", "The underground journey costs {} EUR.", fare}});
    askToRide();
}

void UndergroundScene::offerTrainRide()
{
    // With just two train stations, the destination is the one the gang is not at: from 180 to
    // 181, and from 181 to 180.
    destination = haus == northStation ? southStation : northStation;
    // Distance plays no part here. A roll of 2 with four members gives 75 * 2 * 4 + 1 = 601 EUR.
    // The roll is made once, and ride charges the stored sum that the page has shown.
    fare = 75 * roll(3) * gang().anzahl + 1;
    say(40, {{"Die Bahnfahrt zum anderen Bahnhof kostet {} EUR.",
              "The train journey to the other station costs {} EUR.", fare}});
    askToRide();
}

void UndergroundScene::askToRide()
{
    // ride takes no answer to test, so the refusal is given its own way out, leave().
    askYesNo(60, {"Willst du immer noch fahren?", "Do you still want to go?"}, {this, &UndergroundScene::ride},
             leave());
}

void UndergroundScene::ride()
{
    // Tested before anything is changed: a gang that is short of money stays where it is.
    if (!genuggeld(fare))
        return;
    payMoney(fare);

    // The city moves the car and charges the ride's steps when the visit ends.
    const Exit& arrival = exitOf(destination);
    ubahn = true;
    gang().xpos = arrival.cell.column;
    gang().ypos = arrival.cell.row;
    gang().kommt = arrival.side;

    // Testing the station of departure is enough, because trains run only between the train
    // stations and the underground only between its own.
    if (isTrainStation(haus)) {
        achievementCompleted(Achievement::RideTrain);
        say(140, {{"Du steigst in in Bahn und fährst zum anderen Bahnhof.",
                   "You enter the train and take a ride to the other station."}});
    } else {
        achievementCompleted(Achievement::RideUnderground);
        say(140, {{"Du steigst in in U-Bahn und fährst zur anderen Haltestelle.",
                   "You enter the underground and take a ride to the other station."}});
    }
    offerLeave(170);
}

} // namespace korvash
