/*
 * Plays out the handover of a ransom, for a child or for a state visitor, depending on which
 * hideout `haus` matches. A roll weighted by the ransom decides between payment, police and, for
 * the child only, an escape that leads through the maze. Each path clears the hideout field of its
 * hostage. Payment ends in collect, the police take over after leave, and a lost chase just offers
 * the way out.
 */
#include "turn/collect_ransom_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "engine/platform.h"

namespace korvash {
namespace {

enum class Outcome { Paid, Ambush, Runaway };

/// Three lots in the draw pay. Every 3500 EUR of greed add one that doesn't.
Outcome rollOutcome(int ransom)
{
    // The lots count from 0. A ransom of 10000 makes 10000 / 3500 + 3 = 5 of them: three pay and
    // two are an ambush. With 17500 there are 8, and the last three are a runaway. Below 3500 the
    // ransom is certain to be paid, and a runaway needs at least 10500.
    const int lot = roll(ransom / 3500 + 3);
    return lot < 3 ? Outcome::Paid : lot < 5 ? Outcome::Ambush : Outcome::Runaway;
}

Text ransomLiesReady()
{
    return {"Das Lösegeld liegt wie vereinbart im Müllcontainer.",
            "As prearranged, the ransom lies in the rubbish container."};
}

} // namespace

void CollectRansomScene::init()
{
    HouseScene::init();
    startPage({"Übergabeort des Lösegeldes", "Place to deliver the ransom"});
    if (haus == gang().deport)
        exchangeChild();
    else
        exchangeStateVisitor();
}

void CollectRansomScene::exchangeChild()
{
    const Outcome outcome = rollOutcome(gang().lgeld);
    // The boy is not lost yet, so `deport` stays set during the chase and mazeResult clears it.
    if (outcome == Outcome::Runaway)
        return boyRunsOff();

    gang().deport = 0;
    if (outcome == Outcome::Paid) {
        say(40, {ransomLiesReady(),
                 {"Nachdem du den Inhalt des Koffers geprüft hast, lässt",
                  "After you have checked the contents of the suitcase"},
                 {"du den Jungen laufen und verschwindest.", "you let the boy go and disappear."}});
        collect(gang().lgeld);
    } else {
        say(40, {{"Die Polizei lauert dir auf. Es gelingt ihnen, den Jungen",
                  "The police lie in wait for you. They succeed in taking the"},
                 {"in Sicherheit zu bringen. ", "boy to safety."}});
        // leave() is evaluated first, so the scene is already being left when the police get its
        // result. That is why this branch offers no button.
        erw_polizei(leave());
    }
}

void CollectRansomScene::boyRunsOff()
{
    say(40,
        {{"Du findest das Lösegeld wie vereinbart vor, doch", "As prearranged you find the ransom in the box, but"},
         {"gerade, als du mit dem Koffer abhauen willst, reisst",
          "just as you want to vanish with the suitcase the boy"},
         {"sich der Junge los, schnappt dir den Koffer weg und", "tears off, snatches the suitcase away from you and"},
         {"verschwindet hinter einer Hausecke.", "disappears behind a corner."}});
    offerContinue(130, {this, &CollectRansomScene::mazeStart});
}

void CollectRansomScene::mazeStart()
{
    maze(MAZE_FANGEN, {this, &CollectRansomScene::mazeResult});
}

void CollectRansomScene::mazeResult()
{
    gang().deport = 0;
    // The result starts at the same height as the text of boyRunsOff, which would otherwise show
    // through.
    clearScreen();
    if (maze_success) {
        say(40,
            {{"Du konntest den Jungen gerade noch erwischen.",
              "You were able to catch the boy at the very last moment."},
             {"Du nimmst ihm den Koffer mit dem Lösegeld ab und", "You relieve him of the ransom-filled suitcase and"},
             {"verschwindest so schnell wie möglich.", "disappear as fast as possible."}});
        collect(gang().lgeld);
    } else {
        say(40, {{"Der Junge war zu schnell für dich. Die Jugend ", "The boy was too fast for you. The youth of today"},
                 {"von heute wird aber auch immer gerissener.", "really becomes craftier and craftier."}});
        // A lost chase costs the ransom and the point, but brings no police.
        offerLeave(90);
    }
}

void CollectRansomScene::exchangeStateVisitor()
{
    gang().deport_pol = 0;
    // Ambush and Runaway both end in the else branch, so at 17500 five lots of eight bring the
    // police.
    if (rollOutcome(gang().lgeld_pol) == Outcome::Paid) {
        say(40, {ransomLiesReady(),
                 {"Nachdem du den Inhalt des Koffers geprüft hast, lässt",
                  "After you have checked the contents of the suitcase, you"},
                 {"du den Präsidenten laufen und verschwindest.", "let the president go and disappear."}});
        collect(gang().lgeld_pol);
    } else { // A president does not run; the police come in his stead.
        say(40,
            {{"Die Polizei lauert dir auf. Es gelingt ihnen, den", "The police lie in wait for you. They succeed in "},
             {"Präsidenten in Sicherheit zu bringen.", "taking the president to safety."}});
        erw_polizei(leave());
    }
}

void CollectRansomScene::collect(int ransom)
{
    // The point does not depend on the size of the ransom. The button at 110 leaves room for the
    // three lines of text that each caller writes from 40 on.
    earnMoney(ransom);
    earnPoints(1);
    offerLeave(110);
}

} // namespace korvash
