// The start of a gang's turn. A step that has something to tell waits for the player; the others pass on at once.
#include "turn/next_month_scene.h"

#include "core/amounts.h"
#include "core/gamestate.h"
#include "engine/director.h"
#include "turn/accounts.h"
#include "turn/main_menu_scene.h"
#include "ui/utils.h"

namespace korvash {

void NextMonthScene::continue4()
{
    const auto proclaim = [this](float y, const Text& text) {
        // The line is fitted to the page width less 80, which leaves 40 on either side for long
        // names. It is then drawn at 0 and centred as a whole.
        const Graph::Fitted line = Graph::fit(text, Utils::getSafeArea().width / uiScale() - 80, {.size = 50});
        Utils::centerX(*Graph::outtextxyLayer(*this, 0, y, line.text, line.style), y);
    };

    startPage({"Nächster Spieler", "Next player is on turn"});
    proclaim(250, {"Spieler {}", "Player {}", gang().leader().name});
    proclaim(350, {"ist an der Reihe", "is on turn"});
    playSound("nextplayer.wav");
    pause(1500, {this, &NextMonthScene::continue5});
}

void NextMonthScene::continue5()
{
    // The rank depends on maxpoint as well as on the points, so it can also change after the
    // maximum was altered on the options page. Any difference counts, a fall as well as a rise.
    const int rank = rankFor(gang().punkte, maxpoint);
    if (rank == gang().status)
        return continue6();

    // Stored before the poster is shown and the game is saved, so that both work with the new rank
    // and the next turn does not report it again.
    gang().status = rank;
    showWantedPoster();
    autosave();
}

void NextMonthScene::continue6()
{
    // This both settles the rent and tells whether there is anything to report. An empty result
    // means that nothing was confiscated, and the turn moves on without a page.
    const auto confiscated = chargeRent(gang());
    if (!confiscated)
        return continue7();

    startPage({"Hotel", "Hotel"});
    say(40, {{"Du hast deine Miete nicht rechtzeitig bezahlt!", "You haven't paid your rent on time!"},
             {"Dir werden Gegenstände im Wert von {} EUR gepfändet.",
              "Objects with a value of {} EUR are confiscated from you.", *confiscated}});
    offerContinue(90, {this, &NextMonthScene::continue7});
}

void NextMonthScene::continue7()
{
    // Stands before the test so that it also runs for gangs without a credit store.
    runDownDeals(gang());
    if (gang().geschaeft == 0)
        return continue8();

    startPage({"Kreditgeschäft", "Credit store"});
    // Rolled once and kept, so that the sum on the page is the sum booked by earnMoney(). A result
    // of 0 or less is reported as a slack month and books nothing.
    if (const int profit = rollLoanOfficeProfit(gang().kapital); profit > 0) {
        say(40,
            {{"Dein Kreditgeschäft hat {} EUR Gewinn gemacht.", "Your credit store has made {} EUR profit.", profit}});
        earnMoney(profit);
    } else {
        say(40, {{"In deinem Kreditgeschäft herrscht zur Zeit Flaute.",
                  "Your credit store makes no profit at the moment."}});
    }
    offerContinue(70, {this, &NextMonthScene::continue8});
}

void NextMonthScene::continue8()
{
    // False means that no collectors come this turn, so the step passes on without a page.
    if (!ageLoan(gang()))
        return continue9();

    startPage({"Schuldeneintreiber im Anmarsch!", "Debt collectors approaching!"});
    say(40, {{"Du hast deinen Kredit nicht rechtzeitig zurückgezahlt! ", "You haven't paid your debts on time!"}});

    // The debt is settled here, before anything is told. The report methods only describe the
    // visit and change nothing, so they can be reworded freely.
    const DebtCollection visit = collectDebt(gang());
    switch (visit.means) {
    case DebtCollection::Cash: reportCashTaken(visit.debt); break;
    case DebtCollection::Beating: reportBeating(visit.prisonMonths); break;
    case DebtCollection::Car: reportCarTaken(visit.prisonMonths); break;
    }
    // The button has to clear the longest text. Two lines from 80 end at 120, which fits 130; with
    // prison, the beating's seven lines or the car's two and five end at 220, which fits 230. A
    // beating therefore needs prisonMonths above 0, or the button would land in its text.
    offerContinue(visit.prisonMonths > 0 ? 230 : 130, {this, &NextMonthScene::continue9});
}

void NextMonthScene::reportCashTaken(int debt)
{
    // The debt is given without the fine: for 5000 the page speaks of 5000 EUR plus 1000 EUR.
    say(80, {{"Schuldeneintreiber kommen vorbei und nehmen dir die", "Debt collectors drop in and relieve you of the"},
             {"{} EUR plus 1000 EUR Strafgeld ab.", "{} EUR plus 1000 EUR fine.", debt}});
}

void NextMonthScene::reportBeating(int prisonMonths)
{
    say(80,
        {{"Da du nicht genug Geld und auch nichts Brauchbares", "Because you haven't enough money or any other useful"},
         {"zum Pfänden besitzt, verprügeln dich die Geldein-", "things to confiscate, the guys trash you up in such"},
         {"treiber so, dass du mit Sicherheit nie mehr vergisst,", "a terrible way that you certainly never forget to"},
         {"deine Schulden abzuzahlen.", "pay your debts on time."},
         {"Außerdem übergeben sie dich der Polizei. Da auf ", "In addition, they submit you to the police. Since"},
         {"Kreditbetrug eine hohe Strafe steht, kommst du ", "there is a high punishment on credit fraud you"},
         {"für {}{} ins Gefängnis.", "go into prison for {}{}.", prisonMonths, monat_sop(prisonMonths)}});
}

void NextMonthScene::reportCarTaken(int prisonMonths)
{
    say(80, {{"Da du nicht genug Geld hast, nehmen sie dir dein ", "Since you don't have enough money they take your "},
             {"restliches Geld ab und pfänden zusätzlich dein Auto.", "remaining cash and confiscate your car also."}});
    // The car covered the rest of the debt, so the text ends after its first two lines, and
    // continue8() puts the button higher.
    if (prisonMonths == 0)
        return;

    say(120,
        {{"Da das aber immer noch nicht ausreicht, um deine", "Because this still isn't sufficient to settle your"},
         {"Schulden zu begleichen, übergeben sie dich der ", "debts they submit you to the police."},
         {"Polizei. Da auf Kreditbetrug eine hohe Strafe ", "Since there is a high punishment on credit fraud"},
         {"steht, kommst du für {}{} ins", "you go into prison for {}{}.", prisonMonths, monat_sop(prisonMonths)},
         {"Gefängnis.", ""}});
}

void NextMonthScene::continue9()
{
    // The new scene decides by the gang's counters what to show, so a gang that has just been sent
    // to prison meets the prison page and not the hub.
    director().replaceScene(createScene<MainMenuScene>(MAINMENU_NORMAL));
}

} // namespace korvash
