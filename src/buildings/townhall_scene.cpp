/*
 * Offers three ventures at the city hall: blackmailing the mayor, raiding the pay office and
 * kidnapping a state visitor. Blackmail leaves the scene for erpressen() and comes back through
 * erpressenFollowing(). A raid moves from the threat through a short pause to one of three
 * reactions by the cashier, and two of these lead to a battle with a shared result callback.
 * Whether the cashier pays or loses the fight, the money comes from emptyRegister().
 */
#include "buildings/townhall_scene.h"

#include "core/amounts.h"
#include "core/enemies.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "engine/platform.h"

namespace korvash {
namespace {

/// Hands the gang the pay office's money, with its rewards, and returns the sum.
int emptyRegister(int spread)
{
    achievementCompleted(Achievement::RobPayOffice);
    // Dividing and multiplying by 10 in int drops the last digit: a roll of 1237 makes 3237 and
    // pays 3230. A spread of 5000 thus yields 2000 to 6990 EUR.
    const int loot = (2000 + roll(spread)) / 10 * 10;
    earnMoney(loot);
    earnPoints(1);
    return loot;
}

} // namespace

TownhallScene::TownhallScene() : BuildingScene({"Rathaus", "City hall"}, 17) {}

void TownhallScene::mainCallback()
{
    showMenu(
        {{"Du befindest dich vor dem Rathaus, einem imposanten", "You stand in front of the city hall, an imposing"},
         {"Gebäude. Was möchtest du unternehmen?", "building. What do you want to do?"}},
        {{Symbol::Blackmail,
          [this] {
              // A lambda, unlike the other two entries, because leave() must run when the player
              // picks this one and not while the menu is being built.
              erpressen(leave(), {this, &TownhallScene::erpressenFollowing});
          },
          {"Den Bürgermeister erpressen.", "Blackmail the mayor."}},
         {Symbol::HoldUp,
          {this, &TownhallScene::raidPayOffice},
          {"Die Stadtkasse überprüfen.", "Check the pay office."}},
         {Symbol::StateVisitor,
          {this, &TownhallScene::kidnapStateVisitor},
          {"Staatsgast entführen.", "Kidnap a state visitor."}}});
}

// Continues on the same screen without clearing it, which is why the text starts as low as y 130.
// The reward comes only in the next step.
void TownhallScene::erpressenFollowing()
{
    say(130, {{"\"Ok, ich habe eine Idee. Morgen werde ich meinen", "\"Ok, I have an idea. Tomorrow morning I will "},
              {"Freunden von der Presse Bescheid sagen, dass sie", "order my friends from the press to report on"},
              {"von einigen schlimmen Verbrechen berichten sollen,", "several worst crimes for which you are made"},
              {"die du begangen haben sollst. Das wird deinen", "responsible. That should increase your status"},
              {"Status in der Unterwelt gehörig steigen lassen.\"", "in the underworld in a strong way.\""},
              {"Da dich sein Angebot überzeugt, willigst du ein.", "Since you are convinced of his offer you agree."}});
    offerContinue(260, {this, &TownhallScene::erpressenFollowing2});
}

void TownhallScene::erpressenFollowing2()
{
    clearScreen();
    // The mayor pays in fame, not money: 3 or 4 points, against the single point for a raid.
    earnPoints(3 + roll(2));
    say(40,
        {{"Zwei Tage später...", "Two days later..."},
         {"Die Tageszeitung ist voll von den wildesten Verbrechen.", "The newspapers are full of the wildest crimes."},
         {"Banküberfälle, Erpressungen, ausgeraubte Postzüge, ....",
          "Bank raids, blackmailings, attacked mail trains, ...."},
         {"Und für alles wird schuldig gemacht: {}!!", "And for all is made guilty: {}!!", gang().leader().name}});
    offerLeave(130);
}

// One time in three the office is closed and nothing has happened yet; `verbrechen` is set only
// after this check, when the threat is really made.
void TownhallScene::raidPayOffice()
{
    if (roll(3) == 1) {
        say(40, {{"Das Büro des Kassenverwalters ist zur Zeit geschlossen.",
                  "The office of the cashier is closed at the moment."},
                 {"Er macht Mittagspause - typisch.", "He makes a lunch break - typical."}});
        offerLeave(90);
        return;
    }

    verbrechen = haus;
    say(40, {{"Du gehst in das Büro des Kassenverwalters.", "You go into the office of the cashier."},
             {"\"Hände hoch und Geld her, aber zack zack!\"", "\"Hands up and all money to me! Or you're dead!\""}});
    // Leaves the threat on screen for a moment before the cashier reacts. The reactions do not
    // clear the screen, so they write from y 90, below these two lines.
    pause(1500, {this, &TownhallScene::raidTownhallContinue});
}

void TownhallScene::raidTownhallContinue()
{
    // The halves are uneven: rolls 0 and 1 open fire, 2 and 3 call security, and only 4 pays. So
    // four raids in five end in a fight.
    switch (roll(5) / 2) {
    case 0: return cashierOpensFire();
    case 1: return cashierCallsSecurity();
    default: return cashierPays();
    }
}

void TownhallScene::cashierOpensFire()
{
    say(90, {{"Anstatt das Geld rauszurücken, greift der Kerl", "Instead of handing over the money, the fellow"},
             {"unter den Tresen und holt eine MG hervor...", "grabs under the counter and gets a machine-gun out..."}});
    // Chooses who fights before offerBattle() puts the fight to the player; cashierCallsSecurity()
    // differs only in the opponent and the text.
    konverttyp(&rathausgegner);
    offerBattle(140, {this, &TownhallScene::battleResultCallback});
}

void TownhallScene::cashierCallsSecurity()
{
    say(90, {{"Der Typ lässt sich nicht beeindrucken und", "The guy isn't impressed and calls over"},
             {"ruft den Sicherheitsdienst herbei...", "the security service..."}});
    konverttyp(&flugplatzgegner);
    offerBattle(140, {this, &TownhallScene::battleResultCallback});
}

void TownhallScene::cashierPays()
{
    // Empties the register first because the text quotes the sum. The gang is already paid when
    // the lines appear.
    const int loot = emptyRegister(5000);
    say(90, {{"Der Typ zittert vor Angst und schüttet die gesamte", "The guy gets scared stiff and pours out the hole"},
             {"Kasse vor dir aus. ", "register in front of you."},
             {"Du erbeutest {} EUR.", "You get away with {} EUR.", loot}});
    offerLeave(160);
}

// Reached from both fights, so the texts do not say who was beaten.
void TownhallScene::battleResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40, {{"Die Polizei wurde schon alarmiert und will dich", "The police already were informed and want to"},
                 {"festnehmen.", "arrest you."}});
        // A defeat goes on with the police instead of a leave button, so the function has to
        // return here, before the loot.
        erw_polizei(leave());
        return;
    }

    // The wider spread rewards the fight: up to 8990 EUR instead of the 6990 of a cashier who
    // simply pays.
    const int loot = emptyRegister(7000);
    say(40, {{"Du hast das Gefecht gewonnen!", "You have won the battle!"},
             {"Um dem Typen einen Denkzettel zu verpassen,", "To teach the guy a lesson you demolish the office"},
             {"demolierst du das Büro und leerst dann die Kasse.", "and empty the register."},
             {"Du erbeutest {} EUR.", "You get away with {} EUR.", loot}});
    offerLeave(130);
}

} // namespace korvash
