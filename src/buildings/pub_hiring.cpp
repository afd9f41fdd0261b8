// Hiring in the pub, which is the only way for a gang to grow.
#include "buildings/pub_scene.h"
#include "core/amounts.h"
#include "core/game.h"
#include "core/gangsters.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "engine/platform.h"

#include <algorithm>
#include <span>

namespace korvash {
namespace {

// Lowest value of status with which lookForGangsters lets a player hire.
constexpr int rankForOwnGang = 4;

// Forms of address for one gangster in the language in use, so that a sentence can be filled in
// without separate texts for men and women.
struct Pronouns {
    const char* opening; // of a sentence
    const char* subject;
    const char* object;
};

Pronouns pronounsOf(const gangstertyp& person)
{
    if (person.geschlecht == Sex::Man)
        return {spr("Er", "He"), spr("er", "he"), spr("ihn", "him")};
    return {spr("Sie", "She"), spr("sie", "she"), spr("sie", "her")};
}

// Leaves out entry 0 of the table, as candidates are numbered from 1. Counting it could keep the
// answer at false for good.
bool everyoneIsHired()
{
    return std::ranges::all_of(std::span(gangster).subspan(1), &gangstertyp::angeheuert);
}

void joinGang(gangstertyp& recruit)
{
    // The count is raised first and then used as the index, so the first recruit goes into slot 1
    // and slot 0 isn't touched. The caller must have checked that the gang isn't full, or this
    // writes past the last place.
    spielertyp& member = gang().mitglied[++gang().anzahl];
    member.name = recruit.name;
    member.e = recruit.e;
    member.k = recruit.k;
    member.i = recruit.i;
    member.b = recruit.b;
    member.waffe = recruit.waffe;
    member.pass = false;
    // Marks the table entry as taken for all gangs, so nobody can be offered the same gangster
    // again.
    recruit.angeheuert = true;
}

} // namespace

// Goes through the conditions for hiring in turn and names the first that fails: rank, a hotel
// room, paid rent, then a pub that gangsters visit. Rent is checked after the room, since without
// one there is nothing to pay. Even when all are met, one roll in three finds the pub empty.
void PubScene::lookForGangsters()
{
    if (gang().status < rankForOwnGang) {
        say(40,
            {{"Als {} kannst du noch keine", "As a {} you cannot have an", raenge[gang().status]},
             {"eigene Bande haben. Komm wieder, wenn du Ganove bist.", "own gang. Come back when you are a crook."}});
        offerLeave(90);
    } else if (gang().hotel == 0) {
        say(40, {{"Du hast noch kein Hotelzimmer für die", "You don't have a hotel room for the"},
                 {"Unterbringung der Gangster.", "accommodation of the gangsters."}});
        offerLeave(90);
    } else if (gang().miete == 0) {
        say(40, {{"Du solltest erst die Miete für dein Hotelzimmer bezahlen.",
                  "You should pay the rent for your hotel room first."},
                 {"Die Gangster werden sich kaum einem Ganoven anschließen,",
                  "The gangsters will hardly join your gang, if you don't"},
                 {"der kein absolut sicheres Versteck hat.", "have an absolutely save hiding-place."}});
        offerLeave(110);
    } else if (pubKind == Kind::NearPolice) {
        say(40,
            {{"Dieses Lokal liegt zu nahe am Polizeipräsidium.", "This pub is too nearby to the police headquarters."},
             {"Hier findest du mit Sicherheit keine Ganoven.", "Certainly you won't find any gangsters here."}});
        offerLeave(90);
    } else if (roll(3) == 0) {
        findNobody();
    } else {
        hireGangster();
    }
}

void PubScene::findNobody()
{
    say(40, {{"Zur Zeit ist kein Gangster im Lokal.", "No gangster is in the pub at the moment."}});
    offerLeave(70);
}

void PubScene::hireGangster()
{
    clearScreen();
    // Has to come before the search below, which would never end once every gangster is hired.
    if (everyoneIsHired())
        return findNobody();

    do {
        // Gives 1 to gangsterCount and is repeated until someone free turns up. The number stays
        // in a member because the pause and the question both continue in later callbacks.
        candidate = roll(gangsterCount) + 1;
    } while (gangster[candidate].angeheuert);

    if (gangster[candidate].geschlecht == Sex::Man)
        say(40, {{"Ein Gangster kommt an, um mit dir zu sprechen.", "A gangster arrives to speak with you."}});
    else
        say(40, {{"Eine Dame kommt an, um mit dir zu sprechen", "A lady arrives to speak with you."}});
    pause(2000, {this, &PubScene::hireGangsterContinue});
}

void PubScene::hireGangsterContinue()
{
    const gangstertyp& guest = gangster[candidate];
    // For a man in English this gives "He", "he" and "him", used in the price line and the
    // question below.
    const auto [opening, subject, object] = pronounsOf(guest);
    say({70, 120}, {{"{} wird {} genannt.", "{} is called {}.", opening, guest.name},
                    beschreibung[candidate][1],
                    beschreibung[candidate][2],
                    {"{} verlangt {} EUR, damit {} sich dir anschließt.", "{} demands {} EUR for that {} follows you.",
                     opening, guest.preis, subject}});
    askYesNo({70, 210}, {"Willst du {} in deiner Bande aufnehmen?", "Do you want to admit {} to your gang?", object},
             {this, &PubScene::hireGangsterContinueYesNo});
}

void PubScene::hireGangsterContinueYesNo(int answer)
{
    if (answer == No)
        return hireGangsterRepeat();

    gangstertyp& recruit = gangster[candidate];
    // Money and then room in the gang are checked before anything changes, so a failed attempt
    // costs nothing and leaves the gangster free for others.
    if (!genuggeld(recruit.preis))
        return;
    if (gang().anzahl == maxMembers) {
        // The limit is written out as 10 in the text, so it has to be kept in step with
        // maxMembers.
        say({80, 290}, {{"Du kannst leider nicht mehr als 10 Gangster anheuern.",
                         "Unfortunately, you can't sign on more than 10 gangsters."}});
        offerLeave(320);
        return;
    }

    achievementCompleted(Achievement::HireGangster);
    payMoney(recruit.preis);
    joinGang(recruit);
    // Asked again because joinGang has just raised the count; this time it means that the last
    // place was filled.
    if (gang().anzahl == maxMembers)
        achievementCompleted(Achievement::FullGang);
    say({80, 290}, {{"Jetzt hast du {} Gangster.", "Now you have {} gangsters.", gang().anzahl}});
    offerContinue(320, {this, &PubScene::hireGangsterRepeat});
}

// Follows both a refusal and a successful hiring. One roll in three ends the visit, otherwise the
// next gangster comes along, so several can be hired in one evening.
void PubScene::hireGangsterRepeat()
{
    if (roll(3) == 2)
        backToCity();
    else
        hireGangster();
}

} // namespace korvash
