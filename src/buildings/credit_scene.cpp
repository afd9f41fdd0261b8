/*
 * Builds the menu of the loan office and handles its customers, who may hold one loan at a time
 * and pay it back in parts. A loan is three fields of the gang's record: the sum in kredit, its
 * term in kreditdauer and the lending office in kreditort, which are set together and cleared
 * together. Requests that do not fit the gang's standing go to refuse, which ends the visit.
 */
#include "buildings/credit_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr int highestLoan = 30000;
constexpr int loanMonths = 5;

} // namespace

CreditScene::CreditScene() : BuildingScene({"Kredit-Hai", "Loan shark"}, 14) {}

void CreditScene::mainCallback()
{
    showMenu(
        {{"Du befindest dich beim Kredit-Hai, einem ausgekochtem", "You are at the loan shark, a cunning profiteer."},
         {"Geschäftemacher. Was willst du tun?", "What do you want to do?"}},
        {{Symbol::Borrow, {this, &CreditScene::borrow}, {"Kredit aufnehmen.", "Raise a credit."}},
         {Symbol::Repay, {this, &CreditScene::repay}, {"Schulden abbezahlen.", "Pay off credit."}},
         {Symbol::BuyOffice, {this, &CreditScene::buyOffice}, {"Kreditgeschäft aufkaufen.", "Buy credit store."}},
         {Symbol::Capital,
          ownerOnly(&CreditScene::changeCapital),
          {"Kapital des Geschäftes erhöhen/erniedrigen.", "Increase/decrease the capital of the business."}},
         {Symbol::CollectDebts, ownerOnly(&CreditScene::collectDebts), {"Schulden eintreiben.", "Collect debts."}}});
}

void CreditScene::refuse(std::initializer_list<Text> lines)
{
    say(40, lines);
    // Text starts at 40 with 20 for each line, so this fits one or two lines; a third would crowd
    // the button.
    offerLeave(lines.size() == 1 ? 70 : 90);
}

void CreditScene::borrow()
{
    // There is one set of loan fields, so a second loan would overwrite the first.
    if (gang().kredit > 0)
        return refuse({{"Du kannst nicht mehr als einen Kredit aufnehmen.", "You can't take more than one credit."}});
    if (gang().geschaeft == haus) {
        return refuse(
            {{"Du kannst keinen Kredit in deinem eigenen Geschäft", "You cannot raise a credit in your own store."},
             {"aufnehmen.", " "}});
    }

    say(40, {{"Der Zinssatz beträgt 5% pro Monat.", "The interest rate is 5% per month."},
             {"Wieviel Geld willst", "How much money do"}});
    askNumber(80, {"du dir leihen (0-{})?", "you want to borrow (0-{})?", highestLoan}, 0, highestLoan,
              {this, &CreditScene::getCreditAmount});
}

void CreditScene::getCreditAmount(int amount)
{
    // 0 means no loan; leaving here keeps a lender and a term from being recorded without a debt.
    if (amount == 0)
        return backToCity();

    achievementCompleted(Achievement::BorrowMoney);
    earnMoney(amount);
    gang().kredit = amount;
    gang().kreditdauer = loanMonths;
    gang().kreditort = haus;
    say(110, {{"\"In spätestens {} Monaten muss das Geld da sein,",
               "\"At least in {} months the money must be here on the", loanMonths},
              {" sonst wird gepfändet!\"", " counter, otherwise I'll send my collectors!\""}});
    offerLeave(160);
}

void CreditScene::repay()
{
    // A gang without debts is refused here too, as its kreditort is 0.
    if (gang().kreditort != haus) {
        return refuse({{"In diesem Kreditinstitut hast du zur Zeit keinen", "In this store you have no credit at the"},
                       {"Kredit laufen.", "moment."}});
    }

    // A debt of 8000 with 3000 in hand allows 3000, so neither the debt nor the purse can drop
    // below 0.
    const int most = std::min(gang().kredit, gang().geld);
    say(40, {{"Wieviel Geld", "How much money"}});
    askNumber(60, {"willst du abbezahlen (0-{})?", "do you want to pay off (0-{})?", most}, 0, most,
              {this, &CreditScene::payCreditAmount});
}

void CreditScene::payCreditAmount(int amount)
{
    payMoney(amount);
    gang().kredit -= amount;
    // A part payment leaves kreditdauer as it is and so wins no extra time. Clearing kreditort
    // lets the gang buy this office, which buyOffice denies to its debtors.
    if (gang().kredit == 0) {
        gang().kreditort = 0;
        gang().kreditdauer = 0;
        say(90, {{"Du hast Deinen Kredit jetzt komplett abbezahlt.", "You now have completely paid your credit."}});
    } else {
        say(90, {{"Dein Kredit beträgt jetzt {} EUR.", "Your current credit is now {} EUR.", gang().kredit}});
    }
    offerLeave(120);
}

} // namespace korvash
