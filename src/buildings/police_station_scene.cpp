/*
 * Runs the police headquarters, where a player can free a jailed gang leader, bribe the chief or
 * blackmail him. Freeing goes through a guard, who is either fought or paid; both ways meet in
 * freeGangsterSuccess, where the freed player chooses a reward. Bribery and blackmail both end in
 * keepPoliceIdle, which extends the gang's bestech count of months. Since each question is
 * answered in a later callback, the chosen prisoner and the chief's price are held in members.
 */
#include "buildings/police_station_scene.h"

#include "core/amounts.h"
#include "core/enemies.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <algorithm>

namespace korvash {
namespace {

// The guard's demand in freeGangsterCallback spells this sum out in both languages, so the texts
// have to change with it.
constexpr int guardsBribe = 5000;

/// A first bribe covers the rest of the running month as well.
void keepPoliceIdle(int months)
{
    // From 0, two bought months give 3: the count is first raised to 1 for the running month, then
    // 2 are added. A gang that already has 4 is left at 4 by the max and ends at 6.
    gang().bestech = std::max(gang().bestech, 1);
    addCapped(gang().bestech, months);
}

} // namespace

PoliceStationScene::PoliceStationScene() : BuildingScene({"Polizeipräsidium", "Police headquarters"}, 8) {}

void PoliceStationScene::mainCallback()
{
    showMenu(
        {{"Du bist im Polizeipräsidium. Lauter Polizisten hängen",
          "You are in the police headquarters. Many cops sit idle"},
         {"hier faul herum. Was willst du tun?", "around. What do you want to do?"}},
        {{Symbol::Jailbreak,
          {this, &PoliceStationScene::showPrisoners},
          {"Inhaftierten Gangster befreien.", "Free arrested gangster."}},
         {Symbol::Bribe, {this, &PoliceStationScene::bribeChief}, {"Polizeichef bestechen.", "Bribe chief constable."}},
         {Symbol::Blackmail,
          [this] {
              erpressen(leave(), {this, &PoliceStationScene::erpressenFollowing});
          },
          {"Polizeichef erpressen.", "Blackmail chief constable."}}});
}

// Lists the jailed gangs as buttons, one row each. The row number is raised only for a gang in
// jail, so the list has no gaps, and it also tells afterwards whether anyone was found. Gangs are
// numbered from 1.
void PoliceStationScene::showPrisoners()
{
    int rows = 0;
    for (int player = 1; player <= anzahl_spieler; ++player) {
        if (bande[player].knast != 0) {
            // The gang's number is captured by value, so each button keeps its own after the loop
            // has moved on.
            offer(Buttons::lbutton(++rows, {70, 80}, 200, bande[player].leader().name,
                                   once([this, player] { freeGangsterCallback(player); })));
        }
    }

    if (rows > 0) {
        say({50, 50}, {{"Welchen Gangster willst du befreien?", "Which gangster do you want to free?"}});
    } else {
        say(40, {{"Zur Zeit sitzt keiner im Knast.", "No-one sits in the clink at the moment."}});
        offerLeave(70);
    }
}

void PoliceStationScene::freeGangsterCallback(int jailedGang)
{
    // Stored before the ways part, because the fight and the bribe both come back through
    // callbacks that don't carry the number.
    freedGang = jailedGang;
    // With roll(n) giving 0 to n - 1, one of three results leads to a fight; the other two lead to
    // the demand for money.
    if (roll(3) == 0) {
        say({50, 280}, {{"Der Wächter erwischt dich und will dich festnehmen.",
                         "The guard catches you and wants to arrest you."}});
        // The guard has to be converted into the opposing gang before the battle is offered.
        konverttyp(&waechter);
        offerBattle(310, {this, &PoliceStationScene::battleResultCallback});
        return;
    }

    say({50, 280}, {{"Der Wächter verlangt 5000 EUR Bestechungsgeld.", "The guard demands 5000 EUR bribe."}});
    askYesNo({50, 310}, {"Bezahlst du so viel?", "Do you want to pay so much?"},
             {this, &PoliceStationScene::freeGangsterYesNo});
}

void PoliceStationScene::freeGangsterYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    // If the money isn't enough, the method ends before anything is paid and the prisoner stays in
    // jail.
    if (!genuggeld(guardsBribe))
        return;
    payMoney(guardsBribe);
    freeGangsterSuccess();
}

// A victory frees the prisoner without the bribe. A defeat passes the player on to erw_polizei.
void PoliceStationScene::battleResultCallback()
{
    if (battleWon())
        return freeGangsterSuccess();

    clearScreen();
    say(40,
        {{"Der Wächter hat schon Alarm geschlagen und mehrere", "The guard has sounded the alarm already and several"},
         {"Polizisten kommen, um dich festzunehmen.", "policemen come to arrest you."}});
    erw_polizei(leave());
}

// The question is put to the freed player, who takes the device to answer it.
void PoliceStationScene::freeGangsterSuccess()
{
    const bandentyp& freed = bande[freedGang];
    clearScreen();
    achievementCompleted(Achievement::FreePrisoner);

    // The keypad reaches up into the first line, so it has to clear that too, however long the name is.
    constexpr float roomBesideKeypad = 660;
    const Text news{"Die Flucht gelingt. {}, wieviel Geld ", "The escape succeeds. {}, how much money",
                    freed.leader().name};
    // The name can be of any length, so the line is fitted into the space left of the keypad
    // instead of being drawn at a fixed size.
    const Graph::Fitted address = Graph::fit(news, roomBesideKeypad);
    const auto addressLine = Graph::outtextxy(*this, 40, 40, address.text, address.style);
    const auto question = say(
        60, {{"willst du ihm als Belohnung geben (0-{})? ", "do you want to give him as reward (0-{})? ", freed.geld}});
    // Label sizes include the UI scale while positions here don't, so the width is divided by it.
    // At scale 2, lines of 800 and 700 give 400, and the keypad starts at 460, clear of the longer
    // one.
    const float width = std::max(addressLine->size.width, question->size.width) / uiScale();
    showKeypad({width + 60, 60}, 0, freed.geld, {this, &PoliceStationScene::freeGangsterAmount});
}

// Moves the reward from the freed gang to the active one. The keypad's limit of freed.geld keeps
// the amount coverable, and the point is earned even for a reward of 0. Jail ends here and not at
// the escape, so the gang counts as jailed until the amount has been entered.
void PoliceStationScene::freeGangsterAmount(int reward)
{
    bandentyp& freed = bande[freedGang];
    addCapped(freed.geld, -reward);
    earnMoney(reward);
    earnPoints(1);

    freed.knast = 0;
    freed.returnToStart(); // which is at the prison's gate
    say(90, {{"Das Geld wird ausgetauscht und ihr verschwindet.", "The money is exchanged and you disappear."}});
    offerLeave(120);
}

void PoliceStationScene::bribeChief()
{
    // The price is rolled anew on each visit, from 5000 to 7999 EUR a month. With 20000 EUR and a
    // price of 6000, up to 3 months can be chosen; with less money than one month costs, 0 is the
    // only answer.
    bribePerMonth = roll(3000) + 5000;
    const int affordable = gang().geld / bribePerMonth;
    say(40, {{"Der Polizeichef verlangt {} EUR für jeden Monat,", "The chief constable demands {} EUR for every month",
              bribePerMonth},
             {"in dem die Polizei untätig ist.", "in which the police are idle."}});
    say(90, {{"Wie viele Monate willst", "For how many months do"}});
    askNumber(110, {"du die Polizei bestechen (0-{})?", "you want to bribe the police (0-{})?", affordable}, 0,
              affordable, {this, &PoliceStationScene::bribeAmount});
}

void PoliceStationScene::bribeAmount(int months)
{
    // Zero has to be turned away before keepPoliceIdle, which would otherwise raise an empty count
    // to 1 and give away a month for nothing.
    if (months == 0)
        return backToCity();

    achievementCompleted(Achievement::BribeChiefConstable);
    payMoney(months * bribePerMonth);
    keepPoliceIdle(months);
    say(140,
        {{"Jetzt weisst du auch, warum die Polizei immer so teure", "Now you know why the police drive so expensive"},
         {"Autos fährt!", "cars always!"}});
    offerLeave(190);
}

void PoliceStationScene::erpressenFollowing()
{
    // Gives 2 or 3 months. For a gang without protection, keepPoliceIdle adds the running month,
    // making 3 or 4 in all.
    const int months = roll(2) + 2;
    keepPoliceIdle(months);
    say(130, {{"\"Ok, ich sage meinen Leuten, dass sie dich für die", "\"Ok, I order my men not to arrest you for the"},
              {"nächsten {} Monate in Ruhe lassen sollen.", "next {} months.", months},
              {"Du kannst also tun und lassen, was du willst.\"", "In this time you can do whatever you want.\""},
              {"Da dich das Angebot des Polizeichefs überzeugt,", "Since the offer of the chief constable convinces"},
              {"willigst du ein und händigst ihm das brisante Material", "you, you agree and give him the explosive"},
              {"aus.", "material."}});
    // This is not a plain offerLeave, because erpressenBack still has to reset verbrechen on the
    // way out.
    offerContinue(260, {this, &PoliceStationScene::erpressenBack});
}

void PoliceStationScene::erpressenBack()
{
    verbrechen = 0; // The chief will hardly report it.
    backToCity();
}

} // namespace korvash
