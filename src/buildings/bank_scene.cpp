/*
 * Runs the bank's menu, the raid and the blackmail; the safe is only started from here. In a raid
 * the chosen robber's weapon and the gang's status are tested before the visit counts as an
 * offence. Then a roll decides between a cashier who pays at once and a battle with the guards,
 * and both good endings meet in beute. Blackmail ends in a tip, stored in gang().deal_bank, that
 * raises the loot in the safe of the bank it names. The steps share their state through haus, dieb
 * and the gang, not through fields of the scene.
 */
#include "buildings/bank_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "core/host_bridge.h"
#include "encounters/guards.h"
#include "engine/platform.h"
#include "ui/mini_map_layer.h"

#include <algorithm>
#include <array>

namespace korvash {
namespace {

// The banks have consecutive building codes, 140 to 145, in the same numbering as haus.
constexpr int firstBank = 140;
constexpr int bankCount = 6;
constexpr int robberRank = 2; // the lowest that a cashier takes seriously

/// A cashier laughs at bare hands and blades, and at sticks and clubs; any other weapon frightens him.
bool frightensCashiers(int weapon)
{
    // The list names the exceptions, so a weapon added to the game frightens cashiers until it is
    // entered here.
    constexpr std::array laughable{Weapon::Hands, Weapon::Knife, Weapon::ThrowingStars, Weapon::RiotStick,
                                   Weapon::Club};
    return std::ranges::find(laughable, weapon) == laughable.end();
}

int rollOtherBank(int thisBank)
{
    // Starting from thisBank makes the loop roll at least once; it then repeats until another bank
    // comes up. From bank 142 a roll of 2 is rejected and a roll of 4 gives 144. With a bankCount
    // of 1 it could not end.
    int bank = thisBank;
    while (bank == thisBank)
        bank = firstBank + roll(bankCount);
    return bank;
}

} // namespace

BankScene::BankScene() : BuildingScene({"Bank", "Bank"}, 5) {}

void BankScene::mainCallback()
{
    showMenu({{"Du befindest dich im Schalterraum der Bank.", "You are in the entrance hall of the bank."},
              {"Was willst du machen?", "What do you want to do?"}},
             {{Symbol::HoldUp, {this, &BankScene::raidBank}, {"Einen normalen Banküberfall.", "A normal bank raid."}},
              {Symbol::Safe,
               {this, &BankScene::breakIn},
               {"Gar nichts! Dafür aber unauffällig nach Alarmanlagen",
                "Nothing at all! But look for alarm systems unobtrusivly"},
               {"suchen und in der Nacht noch mal wiederkommen.", "and come back at night again."}},
              {Symbol::Blackmail,
               [this] {
                   erpressen(leave(), {this, &BankScene::erpressenFollowingCallback});
               },
               {"Den Chef der Bank erpressen.", "Blackmail the bank's chief."}}});
}

void BankScene::raidBank()
{
    zeige_mitglieder({"Wer soll den Kassierer bedrohen?", "Who shall threaten the cashier?"},
                     {this, &BankScene::raidBankSelectMember});
}

void BankScene::raidBankSelectMember()
{
    // The callback receives no argument; the chosen member is found through the index dieb.
    const spielertyp& robber = gang().mitglied[dieb];
    if (!frightensCashiers(robber.waffe)) {
        say(40, {{"Vielleicht sollte {} erstmal eine", "Perhaps {} should have a suitable", robber.name},
                 {"für einen Banküberfall geeignete Waffe besitzen.", "weapon for a bank raid first."}});
        offerLeave(90);
        return;
    }
    // The gang's status counts here, whoever was picked to hold the weapon.
    if (gang().status < robberRank) {
        say(40,
            {{"Der Kassierer hält dich für einen Jugendlichen, der",
              "The bank clerk mistakes you for a teenager who wants"},
             {"nur einen Streich spielen will. Er ruft nur ein paar",
              "to play a trick only. He simply calls for a couple"},
             {"Wächter herbei, die dich kurzerhand rausschmeißen.", "of guards who chuck you out without further ado."},
             {"Du scheinst noch nicht das Aussehen eines brutalen",
              "You still do not seem to have the appearance of a"},
             {"Gangsters zu besitzen.", "brutal gangster."}});
        offerLeave(150);
        return;
    }

    // Set after both refusals, so a robber who is laughed at or thrown out adds no offence, and
    // before the roll, so that a failed raid counts too.
    verbrechen = haus;
    say(40, {{"\"Hände hoch! Dies ist ein Banküberfall!\"", "\"Hands up! This is a bank raid!\""}});
    pause(1500, {this, &BankScene::raidBankContinue});
}

void BankScene::raidBankContinue()
{
    if (roll(3) == 0) {
        say(70,
            {{"Der Kassierer zittert vor Angst und packt alles", "The cashier gets the willies and packs all money"},
             {"Geld in eine Plastiktüte. Damit machst du dich aus", "into a plastic bag. You say thank you and clear"},
             {"dem Staub.", "off as fast as you came."}});
        beute(130);
        return;
    }

    say(70, {{"Der Kassierer hat wenig Respekt und drückt den ", "The cashier has little respect and sounds the"},
             {"Alarmknopf! Sofort kommen mehrere Wächter auf ", "alarm! Immediately several guards come running."},
             {"dich zugestürmt.", " "}});
    callGuards(Arsenal::Mixed);
    offerBattle(140, {this, &BankScene::battleResultCallback});
}

void BankScene::battleResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        say(40,
            {{"Die Wächter haben dich erledigt! Sie haben schon", "The guardians have finished you! They already have"},
             {"die Polizei gerufen, die dich festnehmen soll.", "called the police that comes to arrest you."}});
        erw_polizei(leave());
        return;
    }

    say(40, {{"Nachdem du die Wächter umgenietet hast, sieht ", "After you have bumped off the guards, the cashier"},
             {"sich auch der Kassierer gezwungen, das geforderte ", "also feels forced to hand over the demanded"},
             {"Geld rauszurücken.", "money."}});
    beute(100);
}

// Shared by the cashier who gives in and the one whose guards have lost, which is why the height
// is passed in: 130 on the first path, 100 on the second.
void BankScene::beute(float y)
{
    achievementCompleted(Achievement::RaidBank);
    // A roll of 7 makes 4000 + 70 = 4070 EUR.
    const int loot = 4000 + 10 * roll(20);
    earnPoints(1);
    earnMoney(loot);
    say(y, {{"Du erbeutest {} EUR.", "You get away with {} EUR.", loot}});
    offerLeave(y + 30);
}

void BankScene::erpressenFollowingCallback()
{
    say(130, {{"\"Wenn du mir das Zeug überlässt, verrate ich dir,", "\"If you give me the stuff, I tell you in which"},
              {"in welcher Bank in der nächsten Zeit mal wieder", "bank a huge amount of money is stored in the"},
              {"eine größere Menge Geld lagert. Da können schnell", "next time. This should be very profitable for"},
              {"mal ein paar Euros zusammenkommen!\"", "you!\""},
              {"Da dich das Angebot interessiert, gehst du darauf", "Since you are interested in his offer, you"},
              {"ein.", "agree."}});
    offerContinue(260, {this, &BankScene::erpressenFollowing2Callback});
}

void BankScene::erpressenFollowing2Callback()
{
    // Rolled once and kept, so that the map below shows the same bank that is stored. It is never
    // the bank the player stands in, so the tip pays off only at another one, and it replaces an
    // earlier tip.
    const int tip = rollOtherBank(haus);
    gang().deal_bank = tip;

    clearScreen();
    say(40, {{"\"So, es handelt sich um folgende Bank:", "\"Ok, it is the following bank:"},
             {"Hier müsste demnächst ein großer Geld-", "Soon a big money transport should"},
             {"transport ankommen.\"", "arrive here.\""},
             {"Du glaubst ihm das ausnahmsweise mal", "For once you believe him and you"},
             {"und händigst ihm dein Beweismaterial aus.", "hand over the evidence."}});
    add(MiniMapLayer::createForPlace(tip, {500, 50}));
    offerLeave(150);
}

} // namespace korvash
