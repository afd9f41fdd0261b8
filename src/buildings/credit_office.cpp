/*
 * The owner's side of the loan office: buying it from a nameless owner or another player, moving
 * cash in and out of its capital, and collecting debts by force. A purchase ends in
 * takeOverOffice, which leads straight on to the capital dialog. A gang's geschaeft holds the one
 * office it owns, 0 for none, and kapital the money tied up there. sellerGang, storePrice,
 * capitalUp and capitalY carry an open dialog from one callback to the next.
 */
#include "buildings/credit_scene.h"

#include "core/amounts.h"
#include "core/enemies.h"
#include "core/game.h"
#include "core/gamestate.h"
#include "core/host_bridge.h"
#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr int highestCapital = 50000;

enum CapitalRow { Raise = 1, Lower };

/// The player who owns the office, or 0. A deleted player's record may still name it, but he owns nothing.
int ownerOf(int office)
{
    // Stopping at the first match relies on an office having one owner; a sale clears the seller's
    // geschaeft before the buyer's is set.
    for (int player = anzahl_spieler; player >= 1; --player) {
        if (bande[player].geschaeft == office)
            return player;
    }
    return 0;
}

Text capitalVerb(bool raise)
{
    return raise ? Text{"erhöhen", "increase"} : Text{"erniedrigen", "degrade"};
}

} // namespace

void CreditScene::buyOffice()
{
    // Has to come before the check for owning some other office, which would be true here as well.
    if (gang().geschaeft == haus)
        return refuse({{"Der Laden gehört schon dir, du Idiot!", "The shop already belongs to you, idiot!"}});
    if (gang().geschaeft != 0) {
        return refuse({{"Ein Geschäft reicht! Du willst ja wohl kein ", "One store is enough! Or do you want to have "},
                       {"Monopol aufbauen.", "problems with the cartel authority?"}});
    }
    // Buying would leave the gang in debt to itself; borrow keeps the same rule from the other
    // side.
    if (gang().kreditort == haus) {
        return refuse(
            {{"Der Besitzer verkauft den Laden nicht eher, als", "The owner will sell the store not sooner as you"},
             {"du deine Schulden abbezahlt hast.", "have paid your debts off."}});
    }

    sellerGang = ownerOf(haus);
    if (sellerGang == 0)
        askUnnamedOwner();
    else
        askOwningPlayer();
}

void CreditScene::askUnnamedOwner()
{
    // Half the requests end here. Otherwise the price lies between 4000 and 5999 EUR.
    if (roll(2) == 0) {
        return refuse({{"Der Besitzer will sein Geschäft zur Zeit nicht verkaufen.",
                        "The owner doesn't want to sell his store at the moment."}});
    }

    storePrice = roll(2000) + 4000;
    say(40,
        {{"Der Besitzer fordert {} EUR für sein Geschäft.", "The owner demands {} EUR for his store.", storePrice}});
    askYesNo(60, {"Willst du es immer noch kaufen?", "Do you want to buy it anyway?"},
             {this, &CreditScene::buyBusinessYesNo});
}

void CreditScene::buyBusinessYesNo(int answer)
{
    if (answer == No)
        return backToCity();
    if (!genuggeld(storePrice))
        return;
    payMoney(storePrice);
    takeOverOffice(150);
}

void CreditScene::askOwningPlayer()
{
    askYesNo(40,
             {"{}, willst du dein Geschäft verkaufen?", "{}, do you want to sell your store?",
              bande[sellerGang].leader().name},
             {this, &CreditScene::sellBusinessYesNoOwner});
}

void CreditScene::sellBusinessYesNoOwner(int answer)
{
    if (answer == No)
        return backToCity();

    // The seller names the price, but gang() is the buyer, so the demand cannot exceed the buyer's
    // cash. That is why sellBusinessYesNoBuyer pays without a genuggeld check. 0 is allowed and
    // gives the shop away.
    const int most = gang().geld;
    askNumber(130, {"Wieviel Geld willst du nehmen (0-{})?", "How much money do you want to demand (0-{})?", most}, 0,
              most, {this, &CreditScene::sellBusinessAmount});
}

void CreditScene::sellBusinessAmount(int price)
{
    storePrice = price;
    askYesNo(160, {"{}, willst du den Laden immer noch kaufen?", "{}, still buy the shop?", gang().leader().name},
             {this, &CreditScene::sellBusinessYesNoBuyer});
}

void CreditScene::sellBusinessYesNoBuyer(int answer)
{
    if (answer == No)
        return backToCity();

    bandentyp& seller = bande[sellerGang];
    payMoney(storePrice);
    // The seller gets the capital back along with the price: 3000 EUR for the shop and 10000 of
    // capital make 13000. The sum is formed in 64 bits so that it cannot overflow before it is
    // capped, and it must be taken before kapital is cleared below.
    addCapped(seller.geld, std::int64_t{storePrice} + seller.kapital);
    gGamestate->savestate->setLeaderBoardMoney();
    seller.geschaeft = 0;
    seller.kapital = 0;

    clearScreen();
    takeOverOffice(40);
}

void CreditScene::takeOverOffice(float y)
{
    achievementCompleted(Achievement::BuyLoanOffice);
    gang().geschaeft = haus;
    earnPoints(1);
    say(y, {{"Du bist nun stolzer Besitzer eines eigenen Kreditgeschäfts.",
             "You now are a proud owner of your own loan shark office."}});
    kapitalPM(y + 30);
}

// Wraps the action so that ownership is checked when the row is chosen, not when the menu is
// built. The rows are on the menu for everybody, and a stranger gets the refusal.
TargetCallback CreditScene::ownerOnly(void (CreditScene::*action)())
{
    return [this, action] {
        if (gang().geschaeft != haus)
            return refuse({{"Der Laden gehört gar nicht dir!", "The shop does not belong to you at all!"}});
        (this->*action)();
    };
}

void CreditScene::changeCapital()
{
    kapitalPM(40);
}

void CreditScene::kapitalPM(float y)
{
    capitalY = y;
    capitalUp = true;
    // With nothing paid in there is nothing to lower, so the choice is skipped and capitalUp stays
    // true.
    if (gang().kapital == 0)
        return kapitalPMAskforAmount();

    say(y, {{"Was willst du mit dem Kapital tun?", "What do you want to do with the capital?"}});
    for (const int row : {Raise, Lower}) {
        offer(Buttons::lbutton(row, {60, y + 30}, 150, capitalVerb(row == Raise),
                               once({this, &CreditScene::kapitalPMselectCallback})));
    }
    // Moves the amount question below the two buttons, from 40 to 170 when the owner came through
    // the menu.
    capitalY += 130;
}

void CreditScene::kapitalPMselectCallback(int row)
{
    capitalUp = row == Raise;
    kapitalPMAskforAmount();
}

void CreditScene::kapitalPMAskforAmount()
{
    // Raising is limited by both the ceiling and the cash: 45000 of capital and 8000 in hand allow
    // 5000, while 3000 in hand allows 3000. A full office allows 0. clamp needs its bounds in
    // order, so geld must not be negative.
    const int most = capitalUp ? std::clamp(highestCapital - gang().kapital, 0, gang().geld) : gang().kapital;
    askNumberClearOfText(capitalY,
                         {"Um welchen Betrag willst du das Kapital {} (0-{})?",
                          "For which amount do you want to {} the capital (0-{})?", capitalVerb(capitalUp).str(), most},
                         0, most, {this, &CreditScene::kapitalPMamountCallback});
}

// amount lies within the limit set by kapitalPMAskforAmount, which keeps kapital between 0 and
// 50000 and makes a cash check needless.
void CreditScene::kapitalPMamountCallback(int amount)
{
    if (capitalUp) {
        payMoney(amount);
        gang().kapital += amount;
    } else {
        gang().kapital -= amount;
        earnMoney(amount);
    }
    say(capitalY + 30, {{"Das Kapital deines Geschäfts ist nun {} EUR.", "The capital of your business is now {} EUR.",
                         gang().kapital}});
    offerLeave(capitalY + 60);
}

void CreditScene::collectDebts()
{
    if (roll(2) == 0) {
        return refuse({{"Zur Zeit stehen keine Schuldner bei dir im Rückstand.",
                        "No debtors are behind with payment at the moment."}});
    }

    say(40,
        {{"Du gehst zu einem Schuldner, der seinen Kredit nicht", "You go to a debtor who hasn't repaid his credit"},
         {"rechtzeitig zurückgezahlt hat.", "on time."},
         {"Sei vorsichtig, er lauert dir mit einem Gewehr auf.", "Be careful, he lies in wait for you with a rifle."}});
    konverttyp(&schuldner);
    offerBattle(110, {this, &CreditScene::battleResultCallback});
}

void CreditScene::battleResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40, {{"Der Schuldner war zu stark für dich.", "The debtor was too strong for you."},
                 {"Du haust schwerverwundet ab und beschließt, ihm seine",
                  "You push off seriously wounded and decide to release"},
                 {"Schulden zu erlassen.", "him from his debts."}});
        offerLeave(110);
        return;
    }

    // 200 to 899 EUR. The office's kapital is left alone here, win or lose.
    const int found = roll(700) + 200;
    earnMoney(found);
    earnPoints(1);
    say(40, {{"Da du nur {} EUR bei ihm findest, zündest", "Since you only find {} EUR at him, you set his", found},
             {"du als Strafe seine Bude an. Das wird ihm eine Lehre sein.",
              "shack on fire as a punishment. Let that be a lesson to him!"}});
    offerLeave(90);
}

} // namespace korvash
