/*
 * Offers three crimes at a store: a night break-in, an ambush on the money transport and
 * blackmail. The ambush starts with a maze. Getting through leads to the transport's crew and the
 * big loot; being seen leads to a fight with the patrol, after which the transport is gone even if
 * the gang wins. One attempt thus brings one battle at most. Guards are called up before each
 * battle, and the outcome of maze or battle is read in the callback that follows.
 */
#include "buildings/department_store_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "encounters/guards.h"
#include "engine/platform.h"

namespace korvash {

DepartmentStoreScene::DepartmentStoreScene() : BuildingScene({"Kaufhaus", "Department store"}, 15) {}

void DepartmentStoreScene::mainCallback()
{
    showMenu({{"Du stehst vor einem sehr großen Kaufhaus, in dem es",
               "You are in front of a big department store, in which"},
              {"fast alles zu ersteh(l)en gibt. Was möchtest du unternehmen?",
               "you can buy anything you want. What do you want to do?"}},
             {{Symbol::NightBreakIn,
               [this] { elektrogeraete_stehlen(/*atVilla=*/false); },
               {"In der Nacht nochmal wiederkommen und ins", "Come back at night and break into the "},
               {"Elektronik-Lager einsteigen.", "electronic storehouse."}},
              {Symbol::MoneyTransport,
               {this, &DepartmentStoreScene::awaitMoneyTransport},
               {"Auf den allabendlichen Geldtransport warten.", "Wait for the money transport in the evening."}},
              {Symbol::Blackmail,
               [this] {
                   erpressen(leave(), {this, &DepartmentStoreScene::erpressenFollowing});
               },
               {"Den Kaufhausbesitzer erpressen.", "Blackmail the department store owner."}}});
}

void DepartmentStoreScene::awaitMoneyTransport()
{
    // Set as soon as the ambush is chosen, so it stands however the maze and the battle end. The
    // casino scene clears the same variable to let the gang come straight back.
    verbrechen = haus;
    say(40,
        {{"Um den Geldtransport überfallen zu können, musst du", "To attack the money transport you must hide"},
         {"dich nach Ladenschluss im Kaufhaus verstecken.", "in the store after closing time. But as soon as"},
         {"Sobald die Lichter ausgehen, drehen dort allerdings", "the lights go out, the guards start their rounds,"},
         {"die Wächter ihre Runden, und die kennen jeden Winkel.", "and they know every corner of the place."},
         {"Schleich dich an ihnen vorbei, ohne gesehen zu werden.", "Creep past them without being seen."},
         {"Erst wenn du ein sicheres Versteck erreicht hast,", "Once you have reached a safe hideaway, you"},
         {"kannst du den Geldtransport überfallen.", "can wait for the money transport."}});
    // The maze waits until the player has read the rules. Its outcome comes back through
    // maze_success, not as an argument of mazeResult.
    offerContinue(190, [this] { maze(MAZE_SCHLEICHEN, {this, &DepartmentStoreScene::mazeResult}); });
}

void DepartmentStoreScene::mazeResult()
{
    clearScreen();
    // The one fork of the ambush. The patrol gets the Heavy arsenal and the transport's crew the
    // Heaviest, but beating the patrol brings no loot and no point.
    if (!maze_success) {
        say(40, {{"Ein Wächter hat dich gesehen. Er ruft sofort die", "A guard has seen you. Immediately he calls for"},
                 {"anderen herbei und sie stürzen sich auf dich....", "the others and they begin to approach...."}});
        callGuards(Arsenal::Heavy, guardsOnPatrol);
        offerBattle(90, {this, &DepartmentStoreScene::battleResultCallback});
        return;
    }

    say(40,
        {{"Nachdem dir gelungen ist, unbemerkt an den Wächtern", "After you have succeeded in getting past the guards"},
         {"vorbeizukommen, versteckst du dich im Innern des ", "unnoticed, you hide in the inside of the department"},
         {"Kaufhauses und wartest auf den Geldtransport...", "store and wait for the money transport..."}});
    // The text stays on the page during the pause and raidStoreContinue writes on below it at 110,
    // so that method must not clear the screen.
    pause(1500, {this, &DepartmentStoreScene::raidStoreContinue});
}

void DepartmentStoreScene::battleResultCallback()
{
    clearScreen();
    // A defeat is handed to loseToGuards together with this scene, so no text or button may follow
    // it here.
    if (!battleWon())
        return loseToGuards(*this);

    say(40, {{"Du konntest die Wächter erledigen. In der ", "You were able to finish the guards. In the time"},
             {"Zwischenzeit war allerdings schon der Geldtransport",
              "in between the money transport had been there already"},
             {"da und hat die Einnahmen des Tages abgeholt.", "and had picked up the income of the day."}});
    offerLeave(110);
}

void DepartmentStoreScene::raidStoreContinue()
{
    say(110, {{"Nach einiger Zeit fährt der Wagen vor und es ", "After a very long time the transport comes"},
              {"steigen mehrere schwerbewaffnete Wachleute heraus.", "and several heavily-armed guards get out."},
              {"Als sie mit den Geldsäcken vorbeikommen, stürzt", "As they pass by with the money bags you jump"},
              {"du dich auf sie...", "out of your hideaway..."}});
    callGuards(Arsenal::Heaviest);
    offerBattle(200, {this, &DepartmentStoreScene::battle2ResultCallback});
}

void DepartmentStoreScene::battle2ResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40, {{"Die Wächter waren zu stark für dich. Die Polizei wurde",
                  "The guards were too strong for you. The police"},
                 {"schon informiert und will dich festnehmen.", "already were informed to arrest you."}});
        // Unlike a defeat by the patrol, this one goes on to erw_polizei, which is given leave()
        // as the way on, so no button is offered.
        erw_polizei(leave());
        return;
    }

    achievementCompleted(Achievement::RobMoneyTransport);
    // 10000 to 14990 EUR in steps of ten. This branch is the one place in the scene that books
    // money and a point.
    const int loot = roll(500) * 10 + 10000;
    earnMoney(loot);
    earnPoints(1);
    say(40, {{"Du konntest die Wächter erledigen. Sie haben die",
              "You were able to finish the guards. They have carried the income"},
             {"Einnahmen des Kaufhauses in Höhe von {} EUR", "of the department store in the amount of {} EUR", loot},
             {"dabei. Mit der Beute machst du dich sofort auf den", "With the loot you get away as fast as"},
             {"Rückweg.", "possible."}});
    offerLeave(130);
}

// Starts at 130 to stay below the blackmail dialog on the same page, and leaves the delivery to a
// page of its own behind a button.
void DepartmentStoreScene::erpressenFollowing()
{
    say(130,
        {{"\"Ok. Komm heute abend zum Lieferanteneingang.", "\"Ok. Come to the suppliers entrance in the evening."},
         {"Ich lasse einige Kisten mit besten elektronischen", "I let several boxes of best electronic devices"},
         {"Geräten für dich bereitstellen.\"", "put there.\""},
         {"Da dich sein Angebot überzeugt, willigst du ein.", "Since you're convinced of his offer you agree."}});
    offerContinue(220, {this, &DepartmentStoreScene::erpressenFollowing2});
}

void DepartmentStoreScene::erpressenFollowing2()
{
    // Changed ahead of clearScreen, so that the new page belongs to the evening from its start.
    pageTitle = {"Kaufhaus, abends...", "Department store, in the evening..."};
    clearScreen();
    // 20 to 30 devices, as roll(11) adds 0 to 10.
    const int devices = roll(11) + 20;
    // diebesgut counts pieces, not EUR. addCapped gets the field and the devices separately, so no
    // plain int sum is formed here that could overflow.
    addCapped(gang().diebesgut, devices);
    say(40,
        {{"Du gehst abends zum Lieferanteneingang und es", "In the evening you go to the suppliers entrance"},
         {"stehen tatsächlich einige Kartons mit Elektrogeräten", "and really, several boxes of electronic devices"},
         {"für dich bereit.", "stand there for you."},
         {"Da du mit der Beute von insgesamt {} Geräten", "Since you're contented with the loot of {} devices",
          devices},
         {"ganz zufrieden bist, lässt du das Beweismaterial zurück", "you leave the evidence and disappear as fast as"},
         {"und verschwindest.", "possible."}});
    // The blackmail ends without earnMoney or earnPoints; the goods are the whole reward.
    offerLeave(170);
}

} // namespace korvash
