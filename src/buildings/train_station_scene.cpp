/*
 * Offers the station hall's menu and plays the raid on a mail train. The pub and the platform are
 * scenes of their own, while the raid stays in this scene and passes through its callbacks:
 * awaitMailTrain starts a maze, mazeResult turns a stopped train into a battle, and
 * battleResultCallback pays out or brings the police. The scene stores nothing about the raid
 * between these steps; the outcomes come from maze_success and battleWon().
 */
#include "buildings/train_station_scene.h"

#include "buildings/pub_scene.h"
#include "buildings/underground_scene.h"
#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "encounters/guards.h"
#include "engine/director.h"
#include "engine/platform.h"

namespace korvash {

// The hall shows title picture 9, which is why the platform scene goes without one at a train
// station.
TrainStationScene::TrainStationScene() : BuildingScene({"Bahnhof", "Station"}, 9) {}

void TrainStationScene::mainCallback()
{
    // The pub and the platform take the hall's place, so leaving them leads straight back to the city.
    showMenu(
        {{"Du stehst in der Eingangshalle des Hauptbahnhofs.", "You are in the entrance hall of the central station."},
         {"Was willst du tun?", "What do you want to do?"}},
        {{Symbol::Pub,
          [] { director().replaceScene(createScene<PubScene>()); },
          {"Bahnhofskneipe aufsuchen.", "Go to the station's pub."}},
         {Symbol::Platform,
          [] { director().replaceScene(createScene<UndergroundScene>()); },
          {"Auf den Bahnsteig gehen.", "Go to the platform."}},
         {Symbol::MailTrain,
          {this, &TrainStationScene::awaitMailTrain},
          {"Postzug überfallen.", "Attack a mail train."}}});
}

void TrainStationScene::awaitMailTrain()
{
    // Only a roll of exactly 1 sends the player away; any other result goes on to the maze.
    if (roll(3) == 1) {
        say(40, {{"Zur Zeit ist kein Postzug in Sicht.", "No mail train is in sight at the moment."}});
        offerLeave(70);
        return;
    }

    say(40,
        {{"Du hast Glück. Heute soll ein Postzug unterwegs sein,",
          "You are lucky. Today a mail train is reported to come"},
         {"der eine hohe Geldsumme geladen hat. ", "that has loaded a high sum of money."},
         {"Um den Zug zu stoppen, musst du versuchen, so viele", "To stop the train you must try to move as many"},
         {"Container wie möglich auf die Schienen zu schieben.", "containers on the track as possible."},
         {"Wenn der Zug gehalten hat, brauchst du nur noch die", "When the train has stoppped the only thing to do is"},
         {"Wachen umzulegen.", "getting rid of the guards."}});
    offerContinue(170, [this] { maze(MAZE_ZUG, {this, &TrainStationScene::mazeResult}); });
}

void TrainStationScene::mazeResult()
{
    clearScreen();
    // A missed train costs nothing but the visit: no guards have been called, and no money or
    // points have moved.
    if (!maze_success) {
        say(40, {{"Der Zug konnte ohne größere Probleme durchfahren.",
                  "The train was able to go through without greater problems."}});
        offerLeave(70);
        return;
    }

    say(40, {{"Der Postzug wurde durch die Zusammenstöße mit den", "The mail train was damaged so strongly by the"},
             {"Containern so stark beschädigt, dass er anhalten musste.",
              "collisions with the containers that it had to stop."},
             {"Sofort stürmen einige schwerbewaffnete Wächter aus den",
              "Immediately several heavily-armed guards rush out of the"},
             {"Waggons, um den Zug zu verteidigen.....", "waggons to defend the train...."}});
    // Called only once the train has stopped, so that a failed maze leaves no guards behind, and
    // before the battle that needs them is offered.
    callGuards(Arsenal::Heavy);
    offerBattle(130, {this, &TrainStationScene::battleResultCallback});
}

void TrainStationScene::battleResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40, {{"Die Wächter waren zu stark für dich. Sofort kommt die",
                  "The guardians were too strong for you. Immediately "},
                 {"Polizei, um dich festzunehmen.", "the police come to arrest you."}});
        erw_polizei(leave());
        return;
    }

    achievementCompleted(Achievement::RobMailTrain);
    // The loot lies above 8000 in steps of 10: a roll of 250 gives 8000 + 10 * 250 = 10500 EUR. It
    // is kept in a constant because the same sum is paid and shown; a second roll could differ.
    const int loot = 8000 + 10 * roll(400);
    earnMoney(loot);
    earnPoints(2);
    say(40, {{"Du konntest die Wächter erledigen. Der Postzug hat",
              "You were able to finish the guardians. The mail train"},
             {"Bargeld im Wert von {} EUR geladen.", "has loaded cash with a value of {} EUR.", loot},
             {"Mit der Beute machst du dich sofort auf den Rückweg.", "With your loot you set off immediately."}});
    offerLeave(110);
}

} // namespace korvash
