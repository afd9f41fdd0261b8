/*
 * Plays the supermarket's three ways to get money: robbing the till, collecting protection money
 * and begging. The first two are barred below a certain rank. A robbery passes to TillScene, which
 * picks the course of events and calls back into tell() for the shop's wording. Protection money
 * is handled here from start to finish, with its own battle callback, and both a frightened keeper
 * and a won fight end in collectProtectionMoney().
 */
#include "buildings/shop_scene.h"

#include "core/amounts.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "engine/platform.h"

namespace korvash {
namespace {

// The lowest ranks that the keeper takes seriously.
constexpr int robberRank = 2;
// Higher than the rank for a robbery: with status 2 or 3 the player can rob the till but is still
// laughed at for demanding protection money.
constexpr int protectorRank = 4;

// Takes the porter by value on purpose: the new names go into the copy, and the entry in
// `hotelgegner` that the caller passes keeps its own.
gegnertyp armedKeeper(gegnertyp porter)
{
    porter.name = spr("Supermarkt-Besitzer", "Storekeeper");
    porter.mitglied[1].name = spr("Besitzer", "Owner");
    return porter;
}

} // namespace

// The achievement is stored by TillScene and granted there when the till is emptied.
ShopScene::ShopScene()
    : TillScene({"Kleiner Supermarkt (ideal zum Schutzgeld-Eintreiben)",
                 "Little supermarket (ideal to collect protection money)"},
                12, Achievement::RobTill)
{
}

void ShopScene::mainCallback()
{
    showMenu({{"Der Ladeninhaber fragt dich nach deinen Wünschen.", "The storekeeper asks you for your wishes."},
              {"Was willst du sagen?", "What do you want to say?"}},
             {{Symbol::ShopTill,
               {this, &ShopScene::demandTill},
               {"\"Her mit der Kasse! Sonst gibt's Tote!\"", "\"Come across with the till, buddy! Or you die!\""}},
              {Symbol::ProtectionMoney,
               {this, &ShopScene::demandProtectionMoney},
               {"\"Das monatliche Schutzgeld ist mal wieder fällig!\"",
                "\"The monthly protection money is due once again!\""}},
              {Symbol::Begging,
               {this, &ShopScene::beg},
               {"\"Eine kleine Spende für meine arme Mutter. Die", "\"A small donation for my poor mother please. She"},
               {" ist ja sooo krank!\"", " is very ill.\""}}});
}

// Only checks the rank; everything after that, including the fight and its outcome, runs in
// TillScene.
void ShopScene::demandTill()
{
    if (gang().status < robberRank) {
        say(40,
            {{"Der Ladenbesitzer lacht dich aus und droht, die", "The shopkeeper laughs at you and threatens to call"},
             {"Polizei zu rufen. Du scheinst noch nicht das Aussehen",
              "the police. You still do not seem to have the appearance"},
             {"eines brutalen Gangsters zu besitzen.", "of a brutal gangster."}});
        offerLeave(110);
        return;
    }
    // The renamed keeper is a temporary that lives until robTill() returns, so no reference to it
    // may be kept for later. He is used only if the keeper fights alone; the other outcomes ignore
    // him.
    robTill(armedKeeper(hotelgegner[AtHotel::Porter]));
}

// Writes text only and leaves buttons, battles and money to TillScene. The line counts matter: the
// loot is printed at y 80 after KeeperPays and at y 100 after FightWon, so a further line in
// either case would run into it.
void ShopScene::tell(TillEvent event)
{
    switch (event) {
    case TillEvent::KeeperOpensFire:
        say(40,
            {{"Anstatt die Kasse rauszurücken, greift der Kerl", "Instead of handing over the register, the fellow"},
             {"unter den Tresen und holt eine MG hervor...", "grabs under the counter and gets a machine-gun out..."}});
        break;
    case TillEvent::KeeperCallsToughs:
        say(40, {{"Der Typ lässt sich nicht beeindrucken und", "The guy isn't impressed and calls over a"},
                 {"ruft ein paar Schläger herbei.", "couple of toughs."}});
        break;
    // `guestsBoss` is filled in by meetGuests() just before this event is told.
    case TillEvent::KeeperHasGuests:
        say(40,
            {{"Der Ladenbesitzer ist mit {} befreundet.", "The shopkeeper is friends with {}.", guestsBoss},
             {"Leider ist dieser gerade bei Besuch bei ihm....", "Unfortunately, he is on a visit at the moment...."}});
        break;
    case TillEvent::KeeperPays:
        say(40, {{"Der Typ zittert vor Angst und schüttet seine gesamte",
                  "The guy is scared stiff and pours out the complete"},
                 {"Kasse vor dir aus. ", "register in front of you."}});
        break;
    case TillEvent::FightWon:
        say(40,
            {{"Du hast das Gefecht gewonnen!", "You have won the battle!"},
             {"Um dem Besitzer einen Denkzettel zu verpassen,", "To teach the storekeeper a lesson you devastate the"},
             {"verwüstest du die Verkaufsräume und leerst die Kasse.", "shop and empty the till."}});
        break;
    case TillEvent::FightLost:
        say(40, {{"Die Polizei ist schon auf dem Weg, dich festzunehmen.",
                  "The police are already on their way to arrest you."}});
        break;
    }
}

// Once the rank suffices, the three reactions are equally likely. Two lead to a fight, so the
// player gets the money without one only a third of the time.
void ShopScene::demandProtectionMoney()
{
    if (gang().status < protectorRank) {
        // Besides refusing, this branch uses the status as an index into `raenge`, to quote the
        // player's rank back at him.
        say(40, {{"Der Besitzer lacht dich aus, dass du als {} bei", "As the guy hears that you as a {} want to",
                  raenge[gang().status]},
                 {"ihm Schutzgeld eintreiben willst.", "collect money, he laughs and kicks you out of his shop."}});
        offerLeave(90);
        return;
    }

    switch (roll(3)) {
    case 0: return keeperGivesIn();
    case 1: return keeperCallsJack();
    default: return keeperCallsToughs();
    }
}

// Pays 100 to 3599 EUR. The sentence breaks off here at y 40, and collectProtectionMoney()
// finishes it at y 60.
void ShopScene::keeperGivesIn()
{
    say(40,
        {{"Der Typ zittert vor Angst und bezahlt wie verlangt", "The chap quakes with fear and pays the required"}});
    collectProtectionMoney(roll(3500) + 100);
}

void ShopScene::keeperCallsJack()
{
    say(40, {{"\"Das wird Narben-Jack, meinem bisherigen", "\"Scar-Jack, my present protector, won't like"},
             {" Schutzherrn, aber gar nicht gefallen.\"", " that at all!\""}});
    // The opponent has to be set up before the battle is offered, here as in keeperCallsToughs().
    konverttyp(&jack);
    offerBattle(90, {this, &ShopScene::battle2ResultCallback});
}

void ShopScene::keeperCallsToughs()
{
    say(40, {{"Der Typ lässt sich nicht beeindrucken und ruft", "The guy isn't impressed at all and calls over"},
             {"ein paar Schläger herbei.", "a couple of toughs."}});
    konverttyp(&hotelgegner[AtHotel::Toughs]);
    offerBattle(90, {this, &ShopScene::battle2ResultCallback});
}

// Serves the fights against Jack and against the toughs alike. A battle over the till ends in
// TillScene's own callback instead, where losing brings in the police; here it costs a point.
void ShopScene::battle2ResultCallback()
{
    clearScreen();
    if (!battleWon()) {
        addCapped(gang().punkte, -1);
        say(40,
            {{"\"Du hast Glück, dass du die Sache überlebt hast!", "\"You are lucky that you have survived the thing!"},
             {" Lass dich hier bloß nicht wieder blicken!\"", " Don't show yourself here again!\""}});
        offerLeave(90);
        return;
    }
    say(40, {{"Der Typ zittert vor Angst und bezahlt wie verlangt", "The guy is scared stiff and pays the required"}});
    // A won fight pays up to 4599 EUR, 1000 more than the most a keeper gives without one.
    collectProtectionMoney(roll(4500) + 100);
}

// Expects its caller to have written the first half of the sentence at y 40, because its own text
// starts in the middle. It also offers the way out, so callers must not add anything after it.
void ShopScene::collectProtectionMoney(int sum)
{
    achievementCompleted(Achievement::CollectProtectionMoney);
    earnMoney(sum);
    earnPoints(1);
    say(60, {{"das Schutzgeld. Er gibt dir {} EUR.", "protection money. He gives you {} EUR.", sum}});
    offerLeave(90);
}

// One try in three succeeds and brings 0 to 299 EUR. Needs no rank, and a refusal costs nothing.
void ShopScene::beg()
{
    if (roll(3) == 1) {
        achievementCompleted(Achievement::Beg);
        const int alms = roll(300);
        earnMoney(alms);
        say(40, {{"Der Typ hat Mitleid und gibt dir {} EUR.", "The guy has pity on you and hands over {} EUR.", alms}});
    } else {
        say(40, {{"Der Typ befördert dich mit einem Fußtritt aus seinem Laden.",
                  "The fellow gives you a kick out of his store."}});
    }
    offerLeave(70);
}

} // namespace korvash
