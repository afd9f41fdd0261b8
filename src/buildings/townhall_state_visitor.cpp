/*
 * Plays the kidnapping of a state visitor at the mayor's office as a chain of pages linked by
 * callbacks. kidnapStateVisitor first rules out the cases in which the attempt can't start, then
 * sends the player through a maze. maze_success decides whether the visitor is seized and a ransom
 * demanded, or the bodyguards attack. Points are earned here only by getting past them unseen;
 * winning the fight merely lets the gang leave.
 */
#include "buildings/townhall_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "encounters/guards.h"
#include "encounters/ransom.h"
#include "engine/platform.h"

namespace korvash {
namespace {

constexpr int highestRansom = 20000;

// The guards have to be called before the renaming, which runs over the members of gegnerbande.
// The count starts at 1 and goes up with each member, so three guards are numbered 1, 2 and 3.
void callBodyguards()
{
    callGuards(Arsenal::Heavy, guardsOnPatrol);
    spr_update(gegnerbande.name, "Leibwaechter", "Bodyguards");
    for (int number = 1; spielertyp & guard : gegnerbande.members())
        spr_update_n(guard.name, "Leibwächter", "Bodyguard", number++);
}

} // namespace

void TownhallScene::kidnapStateVisitor()
{
    if (gang().hotel == 0) {
        say(40, {{"Du hast noch kein Hotelzimmer, wo du den Kerl", "You still have no hotel room where you can hide"},
                 {"verstecken könntest.", "the guy."}});
        // The button's position follows the text: 50 plus 20 for each line, so two lines starting
        // at 40 put it at 90 and seven lines at 190. Adding a line means moving the button too.
        offerLeave(90);
        return;
    }
    if (holdsHostage())
        return roomIsTaken();
    if (roll(3) == 1) {
        say(40, {{"Zur Zeit ist kein wichtiger Politiker zu Besuch.",
                  "At the moment no important politician is on a visit."},
                 {"Versuche es ein anderes Mal.", "Try it some other time."}});
        offerLeave(90);
        return;
    }

    // Set only after the refusals above, so that a visit that ends early leaves verbrechen as it
    // was. It stays set whichever way the maze goes.
    verbrechen = haus;
    say(40, {{"Du hast erfahren, dass der Präsident einer ", "You were told that the president of an important"},
             {"wichtigen Industrienation zu Besuch beim", "industrial nation is on a visit at the"},
             {"Bürgermeister ist.", "mayor."},
             {"Er wird allerdings von mehreren Leibwächtern", "However, he is protected by several bodyguards."},
             {"bewacht. Du musst versuchen, unbemerkt in das", "You must try to creep into the mayor's"},
             {"Büro des Bürgermeisters zu gelangen, wo du", "office unnoticed, where you can find"},
             {"den Politiker antreffen kannst....", "the politician...."}});
    offerContinue(190, [this] { maze(MAZE_SCHLEICHEN, {this, &TownhallScene::mazeResult}); });
}

void TownhallScene::roomIsTaken()
{
    // Some hostage is held at this point. Unless deport_pol marks a state visitor, it is taken to
    // be a child.
    if (gang().deport_pol != 0) {
        say(40,
            {{"Versuche erstmal, den anderen Staatsgast wieder", "First try to get rid of the other state visitor."},
             {"loszuwerden. Dein Hotelzimmer wird so langsam zu eng.",
              "Slowly but surely your hotel room is going to be crowded."}});
    } else {
        say(40, {{"Du hast noch ein Kind in deinem Hotelzimmer.", "You still have a child in your hotel room."},
                 {"Versuche erstmal, das wieder loszuwerden.", "Try to get rid of it first."}});
    }
    offerLeave(90);
}

void TownhallScene::mazeResult()
{
    clearScreen();
    if (maze_success)
        seizeStateVisitor();
    else
        meetBodyguards();
}

void TownhallScene::seizeStateVisitor()
{
    earnPoints(1);
    say(40,
        {{"Dir gelingt es, unbemerkt an den Leibwächtern", "You succeed in getting past the bodyguards"},
         {"vorbeizukommen. Als du in das Büro des Bürgermeisters",
          "unnoticed. As you come into the office of the mayor"},
         {"kommst, erschrickt der Staatsgast sehr. Du erklärst,", "the state visitor reacts very scared. You declare"},
         {"dass dies eine Entführung sei und bittest ihn,", "that this is to be a kidnapping and ask him"},
         {"freundlich aber bestimmt, mitzukommen.", "to come with you."},
         {"Er leistet keinen Widerstand.", "He offers no resistance."}});
    offerContinue(170, [this] { demandRansom(*this, Hostage::StateVisitor, highestRansom); });
}

void TownhallScene::meetBodyguards()
{
    say(40, {{"Ein Leibwächter hat dich gesehen. Er ruft sofort", "A bodyguard has seen you. Immediately he calls"},
             {"die anderen herbei und sie stürzen sich auf dich.", "for the others and they fall upon you..."}});
    // The opponents have to be in place, with their names, before the battle is offered.
    callBodyguards();
    offerBattle(90, {this, &TownhallScene::battle2ResultCallback});
}

void TownhallScene::battle2ResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40, {{"Die Leibwächter waren zu stark für dich. Sofort kommt",
                  "The bodyguards were too strong for you. Immediately"},
                 {"die Polizei, um dich festzunehmen.", "the police come to arrest you."}});
        // leave() is handed over as the step that follows the police, so this page offers no
        // button of its own.
        erw_polizei(leave());
        return;
    }

    say(40, {{"Du konntest die Leibwächter erledigen. Der Staatsgast",
              "You were able to finish the bodyguards. The state visitor"},
             {"wurde allerdings schon in Sicherheit gebracht.", "was already brought to safety though."},
             {"Du machst dich schnellstens aus dem Staub.", "You clear off as fast as possible."}});
    offerLeave(110);
}

} // namespace korvash
