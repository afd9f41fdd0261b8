/*
 * Runs the hotel, where a gang can take the single room, pay rent in advance or rob the till.
 * Renting and paying share one path: both check who lives here, then miete_bezahlen sets the price
 * and asks for a number of months, and mieteBezahltCallback books the answer. Because that answer
 * arrives later, the price and the fact that the room is new are kept in members. Robbery goes to
 * the TillScene base, for which tell supplies the hotel's wording.
 */
#include "buildings/hotel_scene.h"

#include "core/amounts.h"
#include "core/enemies.h"
#include "core/game.h"
#include "core/host_bridge.h"

#include <algorithm>

namespace korvash {
namespace {

// Monthly rent in three steps by rank: up to rank 3 it is 50, ranks 4 to 6 pay 100, and from rank
// 7 on it is 150.
int rentFor(int rank)
{
    return rank <= 3 ? 50 : rank <= 6 ? 100 : 150;
}

} // namespace

HotelScene::HotelScene() : TillScene({"Kleines, vergammeltes Hotel", "Little, scruffy hotel"}, 4, Achievement::RobHotel)
{
}

void HotelScene::mainCallback()
{
    showMenu({{"Der Portier fragt dich nach deinen Wünschen.", "The porter asks you for your wishes."},
              {"Was willst du sagen?", "What do you want to say?"}},
             {{Symbol::Room,
               {this, &HotelScene::rentRoom},
               {"\"Ein Zimmer! Aber zack-zack!", "\"A room! And hurry up!"},
               {" Und ich will nicht gestört werden!\"", " And I don't want to be disturbed!\""}},
              {Symbol::Rent,
               {this, &HotelScene::payRent},
               {"\"Ich will meine Miete bezahlen.\"", "\"I want to pay my rent.\""}},
              {Symbol::HotelTill,
               {this, &HotelScene::demandTill},
               {"\"Her mit der Kasse, sonst gibt's Tote!\"", "\"Hand over the till, or you're dead!\""}}});
}

void HotelScene::rentRoom()
{
    // A gang's hotel field holds the number of the building it lives in, and 0 means no room. A
    // gang can have one room in the whole city, so any other value ends the request, even if that
    // room is in another hotel.
    if (gang().hotel != 0) {
        say(40, {{"Du hast schon ein Zimmer. Warum solltest du dir", "You have a room already. Why should you rent"},
                 {"ein zweites nehmen?", "a second one?"}});
        offerLeave(90);
        return;
    }

    const auto gangs = playingGangs();
    // Compares the hotel field of each playing gang with this building's number. The result of
    // playingGangs needs its own variable, because guest points into it and is still used for the
    // leader's name below.
    if (const auto guest = std::ranges::find(gangs, haus, &bandentyp::hotel); guest != gangs.end()) {
        say(40, {{"In diesem Hotel gibt es nur ein einziges Zimmer,", "This hotel has only one room which is already"},
                 {"welches aber schon von {} belegt ist.", "occupied by {}.", guest->leader().name},
                 {"Du musst dir leider eine andere Unterkunft suchen.",
                  "Sorry, you must look for another accommodation."}});
        offerLeave(110);
        return;
    }

    // Must be set before miete_bezahlen, since the callback uses it to tell a first rental from a
    // payment for a room already held. The room isn't assigned yet: a player who then enters 0
    // months doesn't get it.
    newRoom = true;
    miete_bezahlen();
}

void HotelScene::payRent()
{
    // Catches both a gang with no room and one that lives in another hotel, so rent can't be paid
    // at the wrong house.
    if (gang().hotel != haus) {
        say(40, {{"Du hast kein Zimmer in diesem Hotel.", "You don't have a room in this hotel."}});
        offerLeave(70);
        return;
    }
    miete_bezahlen();
}

void HotelScene::miete_bezahlen()
{
    // The rent is worked out from the present rank on each visit, so a promotion can make later
    // months dearer. At rank 5 with 730 EUR it is 100, and 730 / 100 lets the player choose 0 to 7
    // months. That upper limit is what keeps the payment within the gang's money, as the callback
    // doesn't check it again.
    rentPerMonth = rentFor(gang().status);
    const int affordable = gang().geld / rentPerMonth;
    say(40, {{"Der Mietpreis beträgt {} EUR pro Monat.", "The rent is {} EUR per month.", rentPerMonth},
             {"Für wie viele Monate", "For how many months"}});
    askNumber(80, {"willst du die Miete bezahlen (0 - {})?", "do you want to pay your rent (0 - {})?", affordable}, 0,
              affordable, {this, &HotelScene::mieteBezahltCallback});
}

void HotelScene::mieteBezahltCallback(int months)
{
    // The room, the achievement and the point come with the first rental alone. Extending the rent
    // skips this block, and so does an answer of 0, for which the payment and the added months
    // below are 0 too.
    if (months > 0 && newRoom) {
        achievementCompleted(Achievement::RentRoom);
        gang().hotel = haus;
        earnPoints(1);
    }
    payMoney(months * rentPerMonth);
    // Months are added to those already paid for, so paying early loses nothing below the cap.
    addCapped(gang().miete, months);

    say(110, {{"Du bezahlst Deine Miete und verschwindest.", "You pay your rent and disappear."}});
    offerLeave(140);
}

void HotelScene::demandTill()
{
    // Only the gang's own hotel is refused here; a hotel where another gang lives can be robbed.
    if (gang().hotel == haus) {
        say(40, {{"Es wäre nachteilig für dich, das Hotel zu überfallen,",
                  "It would be adverse for you to attack the hotel in which"},
                 {"in dem du selber wohnst, da du dann auf der Straße",
                  "you live because then you would sit on the street."},
                 {"sitzen würdest. Versuche es bei einem anderen Hotel.", "Try it with another hotel."}});
        offerLeave(110);
        return;
    }
    robTill(hotelgegner[AtHotel::Porter]);
}

// Puts the text for one stage of a robbery on the screen and does nothing else: no case moves
// money, starts a fight or offers a button. A new TillEvent needs its own case, or the player sees
// no text for it.
void HotelScene::tell(TillEvent event)
{
    switch (event) {
    case TillEvent::KeeperOpensFire:
        say(40,
            {{"Anstatt die Kasse rauszurücken, greift der Kerl", "Instead of handing over the cash register, the guy"},
             {"unter den Tresen und holt eine MG hervor...", "grabs under the counter and gets a machine-gun out..."}});
        break;
    case TillEvent::KeeperCallsToughs:
        say(40, {{"Der Typ lässt sich nicht beeindrucken und", "The guy isn't impressed and calls a couple of"},
                 {"ruft ein paar Schläger herbei.", "toughs out of the back room."}});
        break;
    case TillEvent::KeeperHasGuests:
        say(40, {{"Der Portier ist mit {} befreundet.", "The porter is friends with {}.", guestsBoss},
                 {"Leider ist dieser gerade bei Besuch bei ihm....", "Unfortunately, he is just on a visit...."}});
        break;
    case TillEvent::KeeperPays:
        say(40, {{"Der Typ zittert vor Angst und schüttet seine gesamte",
                  "The guy is scared stiff and pours out the register"},
                 {"Kasse vor dir aus. ", "on the counter."}});
        break;
    case TillEvent::FightWon:
        say(40, {{"Du hast das Gefecht gewonnen!", "You have won the battle!"},
                 {"Um dem Besitzer einen Denkzettel zu verpassen,", "To teach the owner a lesson you destroy all "},
                 {"zerstörst du alle Möbel und leerst die Kasse.", "furniture and empty the register."}});
        break;
    case TillEvent::FightLost:
        say(40, {{"Die Polizei wurde schon alarmiert und will dich", "The police already were alerted and want to"},
                 {"festnehmen.", "arrest you."}});
        break;
    }
}

} // namespace korvash
