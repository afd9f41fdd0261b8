/*
 * Sells forged notes for real cash, and passports for one member or the whole gang. Either request
 * may be turned down by chance before a price comes up. Notes are booked as soon as the amount is
 * given, while a passport goes through a price, a yes or no and a check of the gang's cash before
 * it is paid for. Declining, or offering 0 for notes, goes straight back to the city.
 */
#include "buildings/counter_feit_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

// Also the divisor in rollFaceValue, so the smallest amount let through still gives roll a 1
// rather than a 0.
constexpr int smallestExchange = 20;
constexpr int largestExchange = 5000;

constexpr int passportPrice = 1000;
constexpr int bulkDiscount = 500;
constexpr int membersForBulk = 4;
enum PassportChoice : int { ForOne = 1, ForAll };

/// Up to half as much again, in notes of ten.
int rollFaceValue(int realMoney)
{
    // 1000 EUR gives 100 notes of ten plus 0 to 49 more, so 1000 to 1490 EUR.
    return (realMoney / 10 + roll(realMoney / smallestExchange)) * 10;
}

} // namespace

CounterFeitScene::CounterFeitScene() : BuildingScene({"Blüten-Ede", "Duds-Dave"}, 6) {}

void CounterFeitScene::mainCallback()
{
    showMenu({{"Du bist bei Blüten-Ede, der durch seine ", "You are at Duds-Dave who had become stinking"},
              {"Blüten-Geschäfte steinreich geworden ist.", "rich through his duds businesses."},
              {"Er fragt dich, was du willst.", "He asks you what you want."}},
             {{Symbol::CounterfeitMoney,
               {this, &CounterFeitScene::askForDuds},
               {"\"Druckst du immer noch Blüten? Ich bräuchte", "\"You still print duds? I would love to"},
               {" mal wieder was von dem Zeug!\"", " buy some from you!\""}},
              {Symbol::Passport,
               {this, &CounterFeitScene::askForPassport},
               {"\"Kannst du mir einen neuen Pass machen?\"", "\"Can you make a new identity card for me?\""}}});
}

void CounterFeitScene::askForDuds()
{
    if (roll(7) == 1) {
        say(40, {{"\"Zur Zeit kann ich dir leider keine Blüten geben.",
                  "\"Unfortunately, I cannot give you any duds at the"},
                 {" Komm später wieder.\"", " moment. Come back later.\""}});
        offerLeave(90);
        return;
    }

    // Keeps the exchange within the gang's cash, so moneyAmount needs no check of its own: 800 EUR
    // in hand allows 800, 9000 allows 5000.
    const int limit = std::min(gang().geld, largestExchange);
    say(40, {{"\"Für wieviel Geld", "\"How much cash do"}});
    askNumber(60, {"möchtest du Blüten?\" (0-{})", "you want to change into duds?\" (0-{})", limit}, 0, limit,
              {this, &CounterFeitScene::moneyAmount});
}

void CounterFeitScene::moneyAmount(int amount)
{
    // 0 counts as a change of mind and has to be caught first, or it would get the rebuke for
    // small sums.
    if (amount == 0)
        return backToCity();
    if (amount < smallestExchange) {
        say(90, {{"Mit so kleinen Beträgen handel ich hier nicht!", "I don't deal with such little money!"}});
        offerLeave(120);
        return;
    }

    const int duds = rollFaceValue(amount);
    // Duds go into the same purse as real money, so booking the difference covers both sides: 1000
    // paid for 1200 adds 200. The flag below is what records that forged notes are among it.
    earnMoney(duds - amount);
    blueten_besitz = true;
    say(90, {{"\"Ich gebe dir {} EUR frischgedruckte Blüten dafür.\"",
              "\"I give you {} EUR freshly printed duds for it.\"", duds}});
    offerContinue(120, {this, &CounterFeitScene::exchangeMoneySuccess});
}

// The money and blueten_besitz were already settled in moneyAmount; what is left is the
// achievement and the farewell.
void CounterFeitScene::exchangeMoneySuccess()
{
    achievementCompleted(Achievement::BuyCounterfeitMoney);
    say(180, {{"Das Geld wird ausgetauscht und du verschwindest.", "The money is exchanged and you disappear."}});
    offerLeave(210);
}

void CounterFeitScene::askForPassport()
{
    if (roll(4) == 1) {
        say(40, {{"\"Nein, zur Zeit ist mir das Geschäft zu heiß. Von mir",
                  "\"No, the business is too hot for me at the moment."},
                 {" bekommst du keinen Pass!\"", " I won't give you any passport!\""}});
        offerLeave(90);
        return;
    }
    if (gang().anzahl < membersForBulk)
        return einpass(50);

    say(40, {{"Für wen willst du einen Pass?", "For whom do you want the pass?"}});
    const TargetCallback onChoice = once({this, &CounterFeitScene::selectPass});
    offer(Buttons::symbutton(ForOne, {70, 70}, 350, {"Für einen bestimmten Gangster", "For an individual gangster"},
                             Symbol::OneGangster, onChoice));
    offer(Buttons::symbutton(ForAll, {70, 110}, 350, {"Für alle Gangster", "For all gangsters"}, Symbol::WholeGang,
                             onChoice));
}

void CounterFeitScene::selectPass(int choice)
{
    if (choice == ForOne)
        return einpass(170);

    // Kept in a member because the answer arrives in a later callback. It goes by head count,
    // whoever already has a pass: four members pay 4 * 1000 - 500 = 3500 EUR.
    allPassPrice = gang().anzahl * passportPrice - bulkDiscount;
    say({50, 170}, {{"{} Pässe kosten {} EUR.", "{} identity cards cost {} EUR.", gang().anzahl, allPassPrice}});
    askYesNo({50, 190}, {"Willst du das Geschäft trotzdem abschließen?", "Close the deal anyway?"},
             {this, &CounterFeitScene::allPassYesNo});
}

// y is 50 when this is the first text on the page and 170 when it follows the two buttons. The
// text spells out the price, so it has to change together with passportPrice.
void CounterFeitScene::einpass(float y)
{
    say(y, {{"Ein Pass kostet 1000 EUR. ", "A passport costs 1000 EUR."}});
    askYesNo(y + 20, {"Willst du trotzdem einen kaufen?", "Do you want to buy one?"},
             {this, &CounterFeitScene::einpassYesNo});
}

void CounterFeitScene::einpassYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    // The cash is checked before the picker opens, which is why einpassSelectMember can pay
    // without asking again. If it falls short, nothing further is offered from here.
    if (genuggeld(passportPrice))
        zeige_mitglieder({"Wer soll den Pass bekommen?", "Who shall get the passport?"},
                         {this, &CounterFeitScene::einpassSelectMember});
}

void CounterFeitScene::einpassSelectMember()
{
    achievementCompleted(Achievement::BuyPassport);
    gang().mitglied[dieb].pass = true;
    payMoney(passportPrice);
    say(40, {{"Die Ware wird ausgetauscht und Du verschwindest mit Deinem neuen Pass.",
              "The money is exchanged and you disappear with your new identity card."}});
    offerLeave(70);
}

void CounterFeitScene::allPassYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    if (!genuggeld(allPassPrice))
        return;

    achievementCompleted(Achievement::BuyPassport);
    for (spielertyp& member : gang().members())
        member.pass = true;
    payMoney(allPassPrice);
    say(270, {{"Die Ware wird ausgetauscht und Du verschwindest mit Deinen neuen Pässen.",
               "The money is exchanged and you disappear with your new identity cards."}});
    offerLeave(300);
}

} // namespace korvash
