// The work that a barkeeper has to offer: blackmail material, honest jobs, contracts and a suitcase.
#include "buildings/pub_scene.h"
#include "core/amounts.h"
#include "core/city_map.h"
#include "core/enemies.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "engine/platform.h"
#include "ui/mini_map_layer.h"
#include "ui/utils.h"

namespace korvash {
namespace {

constexpr int barkeeperThinks = 1500; // milliseconds

// Cuts off the last digit, so 1237 becomes 1230 and prices look like round sums.
int downToTens(int sum)
{
    return sum / 10 * 10;
}

} // namespace

void PubScene::askForJob()
{
    // One roll in three brings no offer at all.
    if (roll(3) == 1) {
        say(40, {{"\"Nein, zur Zeit habe ich keinen Job für dich.\"",
                  "\"No, I haven't got any jobs for you at the moment.\""}});
        offerLeave(70);
        return;
    }

    // Halving 0 to 4 gives uneven odds: 0 and 1 lead to the blackmail material, 2 and 3 to the
    // small mission, and only 4 to the suitcase.
    switch (roll(5) / 2) {
    case 0:
        say(40, {{"\"Ja, ich hätte da eine Sache, die dich", "\"Yes, I have something here that could"},
                 {" interessieren könnte....\"", " be interesting for you....\""}});
        return pause(barkeeperThinks, {this, &PubScene::job1Continue});
    case 1:
        say(40, {{"\"Ja, ich hätte da einen kleinen Auftrag....\"", "\"Yea, here I have a mission for you....\""}});
        return pause(barkeeperThinks, {this, &PubScene::job2Continue});
    default:
        say(40, {{"\"Ja, ich hätte da eine Sache, die dich", "\"Yes, I have something that could be"},
                 {" interessieren könnte....\"", " interesting for you....\""}});
        return pause(barkeeperThinks, {this, &PubScene::job3Continue});
    }
}

// Works out a blackmail offer and keeps it in members, so that the answer is booked with the same
// victim, sum and price that the player was shown.
void PubScene::job1Continue()
{
    materialRow = roll(victimKindCount) + 1;
    const erpressungtyp& victim = erpressung[materialRow];
    // The + 1 makes haus_bis itself possible. For houses 12 to 14 the roll is 0, 1 or 2; where
    // both ends are equal it is 0 and the one house is taken.
    victimCode = victim.haus_von + roll(victim.haus_bis - victim.haus_von + 1);
    // The upper limit is not reached: with 1000 and 3000 the sum lies between 1000 and 2990 after
    // rounding.
    blackmailSum = downToTens(victim.geld_min + roll(victim.geld_max - victim.geld_min));
    // The price is half the sum plus less than a quarter of it. For a sum of 2000 that is 1000 to
    // 1490, so the material costs less than it is meant to bring in.
    materialPrice = downToTens(blackmailSum / 2 + roll(blackmailSum / 4));

    say(90, {{"\"Mir wurde Material zugespielt, das einer bestimmten",
              "\"Material was played into my hands that could become"},
             {"Person der Stadt ganz schnell zum Verhängnis werden", "a certain person's undoing very quickly."},
             {"könnte.", "This person would do a lot to get into"},
             {"Diese würde wohl einiges tun, um in den Besitz", "possession of this material."},
             {"dieses Materials zu kommen.", ""},
             {"Ich kann es dir für {} EUR verkaufen.", "I can sell it to you for {} EUR.", materialPrice}});
    askYesNo(210, {"Willst du dieses lukrative Angebot annehmen?\"", "Do you want to accept this lucrative offer?\""},
             {this, &PubScene::job1ContinueYesNo});
}

void PubScene::job1ContinueYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    if (!genuggeld(materialPrice))
        return;

    clearScreen();
    // A gang can have one blackmail at a time, and erp_ort is 0 when there is none. The check
    // stands before the payment, so a refused deal costs nothing and the running one isn't
    // overwritten.
    if (gang().erp_ort != 0) {
        say(40, {{"Du hast noch eine Erpressung am Laufen. Du solltest",
                  "You have already a blackmail running at the moment."},
                 {"dich nicht übernehmen.", "You shouldn't take on more than you can handle."}});
        offerLeave(90);
        return;
    }

    payMoney(materialPrice);
    gang().erp_ort = victimCode;
    gang().erp_geld = blackmailSum;
    revealVictim();
}

// Names the victim and shows the place on a small map. It is called after payment, because the
// offer itself must not give the person away.
void PubScene::revealVictim()
{
    const erpressungtyp& victim = erpressung[materialRow];
    const bool holdsOffice = victim.haus_von == victim.haus_bis; // The town has one of him, so he needs no number.
    say(40, {{"\"Du wirst es nicht bereuen.", "\"You won't regret it."},
             {"Bei der Person handelt es sich nämlich um den", "The person is a famous man of the city. It is the"},
             holdsOffice ? Text{"{} der Stadt.", "{} of the city.", victim.opfer}
                         : Text{"Besitzer {} Nr. {}.", "owner of the {} No. {}.", victim.opfer, numberOf(victimCode)},
             {"Du triffst ihn höchstwahrscheinlich an folgendem", "In all probability you find him at the following"},
             {"Ort an. Verwechsle ihn nicht....\"", "place. Don't confuse it....\""}});

    add(MiniMapLayer::createForPlace(victimCode, {500, 45}));
    offerLeave(175);
}

void PubScene::job2Continue()
{
    // Rows of the job table are counted from 1. The row is kept because the wage is read again
    // after the work or the fight.
    jobRow = roll(jobCount) + 1;
    const auftragtyp& job = auftrag[jobRow];
    say({25, 70}, {job.text[0], job.text[1], job.text[2]});
    // The same field lohn means two things: a monthly wage for a legal job, and a single payment
    // for a contract.
    say({30, 135},
        {job.legal ? Text{"\"Du bekommst {} Piepen pro Monat.\"", "\"You make {} EUR per month there.\"", job.lohn}
                   : Text{"\"Für den Job bekommst du {} EUR.\"", "\"You get {} EUR for the job.\"", job.lohn}});
    askYesNo({50, 165}, {"\"Willst du den Job?\"", "\"Do you want it?\""}, {this, &PubScene::job2ContinueYesNo});
}

void PubScene::job2ContinueYesNo(int answer)
{
    if (answer == No)
        return backToCity();

    const auftragtyp& job = auftrag[jobRow];
    if (job.legal) {
        const auto question = say({50, 250}, {{"\"Wie viele Monate möchtest du dort arbeiten (1-99)?\"",
                                               "\"How many months do you like to work there (1-99)?\""}});
        // The keypad goes 70 to the right of the question, whose width is divided by the UI scale
        // to match the units of the position. Its lower limit of 1 means that job2MonthsCallback
        // never gets 0 from here.
        showKeypad({question->size.width / uiScale() + 70, 250}, 1, 99, {this, &PubScene::job2MonthsCallback});
    } else {
        clearScreen();
        // The job's opponents have to be converted before kampf, which is given gegnerbande as the
        // other side.
        konverttyp(&job.gegner);
        kampf(gang(), gegnerbande, {this, &PubScene::battleResultCallback});
    }
}

// Pays the wages for the whole term at once: 12 months at 400 EUR bring 4800 EUR straight away. In
// return arbeit is set to the length of the term and the remaining steps are used up.
void PubScene::job2MonthsCallback(int months)
{
    achievementCompleted(Achievement::HonestJob);
    gang().arbeit = months;
    earnMoney(months * auftrag[jobRow].lohn);
    useUpSteps();
    say({50, 280}, {{"Du arbeitest nun für {}{} als legaler Arbeitnehmer.",
                     "You now work for {}{} as a legal employee.", months, monat_sop(months)}});
    offerLeave(310);
}

// Ends a contract. After a defeat there is no pay and erw_polizei takes over; a victory brings the
// full wage of the row stored in jobRow and two points.
void PubScene::battleResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40, {{"Dein Attentat ist missglückt. Die Polizei wurde schon",
                  "Your assassination has failed. The police were "},
                 {"alarmiert und will dich festnehmen.", "alerted already and come to arrest you."}});
        erw_polizei(leave());
        return;
    }

    achievementCompleted(Achievement::CompleteContract);
    const int pay = auftrag[jobRow].lohn;
    earnMoney(pay);
    earnPoints(2);
    say(40, {{"Du konntest deine Opfer erledigen. Für die erfolgreiche",
              "You were able to finish your victims. For the successful"},
             {"Beendigung deines Auftrages erhältst du {} EUR.", "completion of your mission you get {} EUR.", pay}});
    offerLeave(90);
}

void PubScene::job3Continue()
{
    // The division comes first, so the reward grows with every second rank. At rank 5, 5 / 2 is 2,
    // which gives 5000 plus 0 to 3990 EUR in steps of ten.
    suitcaseReward = 3000 + gang().status / 2 * 1000 + roll(400) * 10;
    // The security is a tenth of the reward plus less than a twentieth. For 6000 EUR it is 600 to
    // 890.
    suitcaseDeposit = downToTens(suitcaseReward / 10 + roll(suitcaseReward / 20));

    say(90, {{"\"Ich habe hier einen Koffer, der ganz dringend ins", "\"I have a suitcase here, that must be brought"},
             {"Ausland gebracht werden muss. Das Problem ist nur,", "abroad very urgently. The only problem is to"},
             {"den Koffer unbemerkt ins Flugzeug zu bringen.", "smuggle the thing unnoticed into the plane."},
             {"Du müsstest versuchen, ihn an der Zollkontrolle", "You should try to bring it through the customs"},
             {"vorbeizuschmuggeln. Im Abflugbereich wird dann", "examination. In the terminal somebody will wait"},
             {"jemand auf dich warten, der den Koffer in Empfang", "for you to relieve you of the suitcase."},
             {"nimmt. Dort bekommst du auch die {} EUR für den", "There you get the {} EUR for the job as well.",
              suitcaseReward},
             {"Auftrag.", ""},
             {"Ach so...ich bekomme allerdings {} EUR als Pfand", "Oh....You have to pay me {} EUR security",
              suitcaseDeposit}});
    askYesNo(270, {"für den Koffer. Willst du den Job?\"", "for the suitcase though. Do you want the job?\""},
             {this, &PubScene::job3ContinueYesNo});
}

void PubScene::job3ContinueYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    if (!genuggeld(suitcaseDeposit))
        return;

    clearScreen();
    // A value other than 0 in deal_schmuggel is the reward for a suitcase still to be delivered.
    // Taking a second one would overwrite it, so the offer is refused and no security is taken.
    if (gang().deal_schmuggel != 0) {
        say(40, {{"Du hast noch einen Koffer, den du noch gar nicht", "You have already a suitcase that you haven't"},
                 {"abgeliefert hast. Erledige erstmal diesen Auftrag.", "delivered yet. Carry out this job first."}});
    } else {
        payMoney(suitcaseDeposit);
        // Storing the reward is what marks the suitcase as being carried. The reward isn't paid
        // here, only the security is taken.
        gang().deal_schmuggel = suitcaseReward;
        say(40, {{"\"So hier hast du den Koffer. Mach deine", "\"Ok... Here is the suitcase."},
                 {" Sache gut....\"", " Do it well....\""}});
    }
    offerLeave(90);
}

} // namespace korvash
