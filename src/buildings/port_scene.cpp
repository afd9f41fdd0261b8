/*
 * Runs the harbour, which leads to a pub, to theft on the beach or to the container game. The
 * container theft is explained first, then played in a separate scene that reports back through
 * container_anzahl and container_bezahlung. containerResultCallback reads these to choose between
 * arrest, an empty-handed exit and the sale of the haul.
 */
#include "buildings/port_scene.h"

#include "buildings/pub_scene.h"
#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "encounters/maze_scene.h"
#include "engine/director.h"

namespace korvash {
namespace {

constexpr int beachDifficulty = 26;
constexpr int smallHaul = 2800; // only a greater one is worth a point

} // namespace

PortScene::PortScene() : BuildingScene({"Hafen", "Harbour"}, 13) {}

void PortScene::mainCallback()
{
    showMenu(
        {{"Du bist am Hafen. Was willst du tun?", "You are at the harbour. What do you want to do?"}},
        {{Symbol::Pub,
          [] { director().replaceScene(createScene<PubScene>()); },
          {"Hafenkneipe aufsuchen.", "Visit the dockland pub."}},
         {Symbol::Pickpocket,
          [this] { taschendiebstahl(beachDifficulty); },
          {"Taschendiebstahl am Strand.", "Examine the bags on the beach."}},
         {Symbol::Container, {this, &PortScene::planContainerTheft}, {"Container stehlen.", "Steal containers."}}});
}

void PortScene::planContainerTheft()
{
    say(40, {{"Im Hafenbereich liegen viele Container mit wertvoller",
              "Many containers with valueable products stand around"},
             {"Ware herum. Versuche, so viele wie möglich auf die ", "in the docks. Try to push as many containers on"},
             {"hervorgehobenen Felder zu schieben. Du musst den Hafen",
              "the marked fields as possible. You must have left"},
             {"aber vor Ablauf der Zeit verlassen haben, sonst schnappt",
              "the port upon expiration of time, otherwise the police"},
             {"dich die Polizei.", "will nab you."}});
    // The game starts from the continue button, so its time can't run while the player is still
    // reading the instructions.
    offerContinue(150, [this] { container({this, &PortScene::containerResultCallback}); });
}

void PortScene::containerResultCallback()
{
    clearScreen();
    // The count doubles as a status: containerRunFailed means the player didn't get out in time
    // and is tested first, apart from 0, which means an escape without loot. Only a count that is
    // neither may reach sellContainers.
    if (container_anzahl == containerRunFailed) {
        say(40, {{"Du konntest den Hafen nicht schnell genug verlassen.", "You couldn't leave the port fast enough."},
                 {"Die Polizei wurde schon informiert und will dich festnehmen.",
                  "The police already were informed and want to arrest you."}});
        erw_polizei(leave());
    } else if (container_anzahl == 0) {
        say(40, {{"Du hast überhaupt keinen Container geklaut.", "You haven't nicked any container at all."}});
        offerLeave(70);
    } else {
        sellContainers();
    }
}

// Expects a successful run with at least one container. The money is the total the game has
// already worked out, so it isn't multiplied by the count here.
void PortScene::sellContainers()
{
    achievementCompleted(Achievement::StealContainers);
    earnMoney(container_bezahlung);
    // The comparison is strict: a haul of 2800 EUR earns no point, one of 2801 does.
    if (container_bezahlung > smallHaul)
        earnPoints(1);

    // Both languages share one list of arguments. The German line has a single placeholder and
    // ignores the plural ending, which the English one needs for "container" or "containers".
    say(40, {{"Du konntest {} Container stehlen,", "You were able to steal {} container{}", container_anzahl,
              oneormore(container_anzahl, "", "s")},
             {"ohne dass jemand etwas davon gemerkt hätte.", "without anybody noticing the occurrence."},
             {"Die Container haben zusammen einen Wert von {} EUR.", "Together the containers have a value of {} EUR.",
              container_bezahlung}});
    offerLeave(110);
}

} // namespace korvash
