/*
 * Starts gangs and games and puts every global of play back to its first value. init_all_data()
 * empties the tables and then runs init_new_game(), which builds the gangs, deals out the dealers'
 * codes, clears the turn and reads the clock. The step functions and konverttyp() work later, on
 * the current gang and on the next opponent.
 */
#include "core/game.h"

#include "core/enemies.h"
#include "core/gangsters.h"
#include "core/tables.h"
#include "core/text.h"
#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

void shuffleDealers(std::span<int> order, int firstCode)
{
    // Place 0 stays as it is. The search below covers just the places already filled, so codes
    // left from the last game cannot clash, and a repeated code is drawn again.
    const auto places = order.subspan(1);
    for (auto place = places.begin(); place != places.end(); ++place) {
        do
            *place = firstCode + roll(static_cast<int>(places.size()));
        while (std::find(places.begin(), place, *place) != place);
    }
}

// Values{} brings back the default initialisers of a struct, and zero, false or empty for the
// rest.
template <class... Values>
void reset(Values&... values)
{
    ((values = Values{}), ...);
}

} // namespace

void bandentyp::returnToStart()
{
    // The start position is written down once, in the initialisers of bandentyp.
    const bandentyp fresh;
    xpos = fresh.xpos;
    ypos = fresh.ypos;
    kommt = fresh.kommt;
}

bandentyp unrolledGang(int number)
{
    // Indexed by player number, so place 0 needs a filler; number must lie between 0 and 4. Player
    // 1's leader becomes "Pedro1".
    const std::array leaderNames{"Pedro", "Pedro", spr("Maik", "Main"), "Andre", "Carsten"};

    bandentyp result;
    spr_update_n(result.name, "Killers", "Killer", number);

    spielertyp& leader = result.leader();
    leader.name = std::string(leaderNames[number]) + "1";
    leader.e = 5;
    return result;
}

bandentyp newGang(int number)
{
    bandentyp result = unrolledGang(number);
    spielertyp& leader = result.leader();
    leader.k = roll(maxAttribute);
    leader.i = roll(maxAttribute);
    leader.b = roll(maxAttribute);
    return result;
}

void init_banden()
{
    current_gang = 1;
    anzahl_spieler = maxPlayers;
    for (int number = 0; number <= maxPlayers; ++number)
        bande[number] = newGang(number);
}

void init_new_game()
{
    init_banden();
    shuffleDealers(w_angebot, firstWeaponDealer);
    shuffleDealers(a_angebot, firstCarDealer);

    // gegnerbande is not among these, so the last opponent stays until konverttyp() or
    // init_all_data() replaces it.
    reset(schritte, haus, verbrechen, blueten_besitz, entfuehrung, bandenkrieg, ubahn);
    reset(dieb, fight_winner, maze_success, container_anzahl, container_bezahlung, showTitles);

    const std::tm today = localTime();
    // std::tm counts months from 0 and years from 1900: 0 and 125 become January 2025.
    monat = today.tm_mon + 1;
    jahr = today.tm_year + 1900;
    maxpoint = 25;

    for (gangstertyp& candidate : gangster)
        candidate.angeheuert = false;
}

void init_all_data()
{
    reset(gegnerbande, w_angebot, a_angebot);
    reset(raenge, fahrzeuge, reichweiten, treffgenauigkeiten, wirkungen, waffen, beute, urlaubsziel, monate);
    reset(hausnamen, helpText, erpressung, gangster, beschreibung, auftrag);
    reset(polizei, wagenbesitzer, hotelgegner, spielplatzgegner, villagegner, flugplatzgegner, rathausgegner);
    reset(waechter, bankwaechter, schuldner, jack);
    // Comes last, since the resets above would wipe the dealers' codes that it deals out.
    init_new_game();
}

float stepsLeft()
{
    // Steps used are what is stored, so a change of vehicle in mid-turn alters the rest at once:
    // 12 used of 30 leaves 18, of 50 leaves 38.
    return static_cast<float>(fahrzeuge[gang().fahrzeug].reichweite) - schritte;
}

void useUpSteps()
{
    schritte = static_cast<float>(fahrzeuge[gang().fahrzeug].reichweite);
}

void konverttyp(const gegnertyp* team)
{
    gegnerbande.name = team->name;
    gegnerbande.anzahl = team->anzahl;
    gegnerbande.automatic = true;
    // Copies places 1 to anzahl, so battle damage never reaches the template. Later places keep
    // members of earlier opponents, which members() does not reach.
    std::copy_n(team->mitglied.begin() + 1, team->anzahl, gegnerbande.mitglied.begin() + 1);
}

} // namespace korvash
