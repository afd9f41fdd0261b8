// The police arrest: run or pay; failing that, fight; failing that, the court.

#include "core/amounts.h"
#include "core/game.h"
#include "encounters/guards.h"
#include "encounters/sentence.h"
#include "engine/platform.h"
#include "ui/house_scene.h"

namespace korvash {
namespace {

// One arrest from the first choice to the exit, as a chain of callbacks in which each step shows
// its text and offers the next. A lost chase, a refused or unaffordable bribe and a bribe that
// goes wrong all lead to the battle, and only a lost battle leads to the court. The other ways out
// end in offerExit.
class Arrest : public Routine {
public:
    Arrest(HouseScene& scene, TargetCallback onEnd) : Routine(scene), polizeiTarget(std::move(onEnd)) {}

    void start();

private:
    enum Choice : int { Escape = 1, Bribe };

    void erw_polizeiCallback1(int choice);

    void breakAway();
    void erw_polizeiCallback2() { page.maze(MAZE_FLUCHT, {this, &Arrest::erw_polizeiCallback3}); }
    void erw_polizeiCallback3();

    void hearDemand();
    void erw_polizeiCallbackBribe(int answer);
    void payBribe();
    void erw_polizeiCallbackBribeNotEnoughMoney();

    void offerPoliceBattle(float y) { page.offerContinue(y, {this, &Arrest::erw_polizeiCallbackBattle}); }
    void erw_polizeiCallbackBattle();
    void erw_polizeiCallbackBattleResult();
    void getAway();

    void erw_polizeiCallbackAnwalt(int answer);
    void erw_polizeiCallbackAnwaltBezahlung(int fee);
    void awaitSentence() { page.pause(2000, {this, &Arrest::erw_polizeiResultAfterPause}); }
    void erw_polizeiResultAfterPause();

    void offerExit(float y) { page.offerContinue(y, {this, &Arrest::erw_polizeiCallbackExit}); }
    void erw_polizeiCallbackExit() { polizeiTarget(page); }

    // Runs when the player leaves the last page, and hands control back to whoever started the
    // arrest.
    TargetCallback polizeiTarget;
    // The sum demanded. It is kept because the question, the payment and the refund after a won
    // battle must agree, and it contains a roll.
    int bribe = 0;
    // Tells getAway whether there is a bribe to win back.
    bool bribePaid = false;
    // Set once a fee has been entered, even a fee of 0; it decides how the sentence is worded.
    bool lawyer = false;
    int lawyerFee = 0;
};

// A gang whose bestech is not 0 goes straight to the exit, with no choice, battle or court.
void Arrest::start()
{
    if (gang().bestech != 0) {
        page.say(
            80,
            {{"Da die Polizisten angewiesen wurden, dich nicht", "Since the policemen were instructed not to arrest"},
             {"festzunehmen, fahren sie sofort wieder weg, als", "you, they leave immediately as they see you."},
             {"sie dich erkennen.", ""}});
        offerExit(150);
        return;
    }

    page.say(90, {{"Was willst du tun?", "What do you want to do?"}});
    const auto onChoice = page.once({this, &Arrest::erw_polizeiCallback1});
    page.offer(
        Buttons::symbutton(Escape, {60, 120}, 250, {"Fluchtversuch", "Escape attempt"}, Symbol::Escape, onChoice));
    page.offer(Buttons::symbutton(Bribe, {60, 165}, 250, {"Polizisten bestechen", "Bribe policemen"}, Symbol::Bribe,
                                  onChoice));
}

// Any choice but Escape counts as the bribe.
void Arrest::erw_polizeiCallback1(int choice)
{
    if (choice == Escape)
        breakAway();
    else
        hearDemand();
}

void Arrest::breakAway()
{
    page.say(210,
             {{"Du kannst dich in einem günstigen Moment losreißen.", "You can walk off at a convenient moment."},
              {"Sofort nehmen die Polizisten die Verfolgung auf.", "The policemen immediately take the following."},
              {"Sie fordern sogar über Funk Verstärkung an und ", "They also request reinforcement and try to"},
              {"versuchen dich einzukesseln.", "encircle you."}});
    page.say(300, {{"Versuche, 20 Sekunden durchzuhalten, dann geben die",
                    "Attempt to stand 20 seconds, then the policemen"},
                   {"Polizisten auf.", "will give up."}});
    page.offerContinue(350, {this, &Arrest::erw_polizeiCallback2});
}

// The maze reports its outcome through maze_success. A failed escape does not go back to the bribe
// but straight to the battle.
void Arrest::erw_polizeiCallback3()
{
    page.clearScreen();
    if (maze_success) {
        page.say(40, {{"Du bist zu schnell für die Polizei. Die ", "You were too fast for the police. The cops are"},
                      {"Polizisten brechen die Verfolgung frustriert ab.",
                       "so frustrated that they break off the following."}});
        offerExit(90);
    } else {
        page.say(40, {{"Die Polizisten waren schneller als du. ", "The policemen were faster than you."},
                      {"Du hast keine andere Chance als dich zum Kampf zu stellen...",
                       "You don't have another chance than meeting them in battle..."}});
        offerPoliceBattle(90);
    }
}

void Arrest::hearDemand()
{
    // The price rises with the rank: at status 2 and a roll of 1 it is 1000 + 800 + 500 = 2300.
    bribe = 1000 + 400 * gang().status + 500 * roll(3);
    page.say(210, {{"Die Polizisten verlangen {} EUR, damit", "The policemen demand {} EUR for that", bribe},
                   {"sie dich gehen lassen.", "they let you go."}});
    page.askYesNo(260, {"Gibst du ihnen das Geld?", "Do you give them the money?"},
                  {this, &Arrest::erw_polizeiCallbackBribe});
}

void Arrest::erw_polizeiCallbackBribe(int answer)
{
    if (answer == No) {
        page.say(350, {{"Als die Polizisten hören, dass du ihnen das Geld nicht geben",
                        "As the cops hear that you don't want to give them the"},
                       {"willst, werden sie wütend und wollen dich festnehmen....",
                        "money they get furious and want to arrest you...."}});
        // Nothing has been paid here, so winning the battle brings no refund.
        offerPoliceBattle(400);
    } else if (page.genuggeld(bribe, {this, &Arrest::erw_polizeiCallbackBribeNotEnoughMoney})) {
        payBribe();
    }
}

// The money is gone before the roll decides whether the policemen keep their word. If they do not,
// a won battle is the way to get it back.
void Arrest::payBribe()
{
    bribePaid = true;
    payMoney(bribe);
    if (roll(6) == 4) {
        page.say(350, {{"Die Polizisten nehmen das Geld und wollen dich jetzt wegen",
                        "The cops take the money and want to arrest you because of "},
                       {"dem Bestechungsversuch festnehmen. Wehre dich!", "the bribery now. Defend yourself!"}});
        offerPoliceBattle(400);
    } else {
        page.say(350, {{"Die Polizisten nehmen das Geld und verschwinden,", "The cops take the money and disappear as"},
                       {"als ob nichts gewesen wäre.", "fast as they came."}});
        offerExit(400);
    }
}

void Arrest::erw_polizeiCallbackBribeNotEnoughMoney()
{
    page.say(350, {{"Als die Polizisten hören, dass du nicht genug Geld",
                    "As the cops hear that you don't have enough money"},
                   {"hast, stürzen sie sich auf dich....", "they rush at you in the same moment...."}});
    offerPoliceBattle(400);
}

void Arrest::erw_polizeiCallbackBattle()
{
    // Has to come before kampf, which takes gegnerbande as the opponents; the size of the player's
    // gang goes into the call.
    callPolice(gang().anzahl);
    page.kampf(gang(), gegnerbande, {this, &Arrest::erw_polizeiCallbackBattleResult});
}

// The screen is cleared first because both outcomes write from the top of the page.
void Arrest::erw_polizeiCallbackBattleResult()
{
    page.clearScreen();
    if (battleWon())
        return getAway();

    page.say(40,
             {{"Nach einer schweren Schlacht siegt die Polizei.", "After a serious battle the police win at the end."},
              {"Du wirst festgenommen und sofort dem Richter vorgeführt.",
               "You are arrested and brought to the judge immediately."}});
    // Below this rank no lawyer is offered, so lawyer stays false and the fee 0 when the sentence
    // is worked out.
    if (gang().status < rankForLawyer)
        return awaitSentence();
    page.askYesNo(85, {"Willst du einen Anwalt?", "Do you want a lawyer?"}, {this, &Arrest::erw_polizeiCallbackAnwalt});
}

// Only a bribe that was really paid is found again, and it is the same sum: 2300 paid, 2300 back.
void Arrest::getAway()
{
    page.say(40, {{"Nochmal Glück gehabt!", "That was lucky!"}});
    if (bribePaid) {
        earnMoney(bribe);
        page.say(60,
                 {{"Die {} EUR, die die Typen unterschlagen wollten,",
                   "You find the {} EUR which the guys wanted to embezzle", bribe},
                  {"findest du in der Jackentasche eines toten Polizisten.", "in the pocket of a dead policeman."}});
    } else {
        page.say(
            60, {{"Das nächste Mal geht es bestimmt nicht so glücklich", "The next time it mustn't end so happily for"},
                 {"für dich aus.", "you."}});
    }
    offerExit(110);
}

void Arrest::erw_polizeiCallbackAnwalt(int answer)
{
    if (answer == No)
        return awaitSentence();
    // The player's money is the upper limit, so the fee can be paid without a further check.
    page.askNumber(175,
                   {"Wieviel Geld bezahlst du ihm (0-{})?", "How much do you want to pay him (0-{})?", gang().geld}, 0,
                   gang().geld, {this, &Arrest::erw_polizeiCallbackAnwaltBezahlung});
}

void Arrest::erw_polizeiCallbackAnwaltBezahlung(int fee)
{
    payMoney(fee);
    lawyer = true;
    lawyerFee = fee;
    awaitSentence();
}

// Zero months is an acquittal and returns before anything is taken from the gang; a lawyer's fee
// has been paid by then all the same. The last argument gives the sentence an element of chance.
void Arrest::erw_polizeiResultAfterPause()
{
    const int months = sentenceFor(gang().status, lawyerFee, roll(3) == 0);
    if (months == 0) {
        page.say(200, {{"Du wirst freigesprochen!", "You are acquited!"}});
        offerExit(230);
        return;
    }

    gang().knast = months;
    // Each month in prison also costs a point: a sentence of 6 months takes 6 points, within the
    // bounds that addCapped keeps.
    addCapped(gang().punkte, -months);
    useUpSteps();

    if (lawyer) {
        page.say(200, {{"Der Anwalt erreicht eine geringere Strafe von", "The lawyer reaches a lower punishment of"},
                       {"nur {}{} Gefängnis.", "only {}{} prison.", months, monat_spr(months)}});
        offerExit(250);
    } else {
        // Below the rank for a lawyer, the sentence takes the place of the question at 85.
        // Otherwise the question is still on the page and the sentence goes to 175. The exit
        // follows 30 below, at 115 or 205.
        const float y = gang().status < rankForLawyer ? 85 : 175; // below the declined offer, if there was one
        page.say(y, {{"Du wirst zu {}{} Gefängnis verurteilt.", "You are condemned to {}{} prison.", months,
                      monat_spr(months)}});
        offerExit(y + 30);
    }
}

} // namespace

void HouseScene::erw_polizei(TargetCallback onEnd)
{
    begin<Arrest>(std::move(onEnd)).start();
}

// Catches a return to the house of the last crime. On true the arrest has taken over the page and
// will call onEnd at its end, so the caller must not go on with its own scene. On false nothing
// has been shown and onEnd will not be called.
bool HouseScene::testwh(TargetCallback onEnd)
{
    if (verbrechen != haus)
        return false;

    say(40, {{"Hier warst du gerade erst. Die Polizisten, die noch",
              "You were here a short time before. The policemen who"},
             {"am Tatort sind, erkennen dich wieder.", "are still at the scene of the crime, recognize you."}});
    erw_polizei(std::move(onEnd));
    return true;
}

} // namespace korvash
