/*
 * Copies the running game from the global variables into a value and back, and judges whether such
 * a value can be played. `capture` and `restore` mirror each other field by field, so a new field
 * belongs in both. `restore` checks nothing but the dealers' orders, so a loaded game has to pass
 * `isPlayable` first.
 */
#include "core/saved_game.h"

#include "core/city_map.h"
#include "core/road_rules.h"
#include "core/tables.h"

#include <algorithm>
#include <initializer_list>

namespace korvash {
namespace {

// For what the months count up or down by plain arithmetic: far beyond any game, and far from overflowing.
constexpr int beyondAnyGame = 1'000'000;

bool within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

bool all(std::initializer_list<int> values, bool (*test)(int))
{
    return std::ranges::all_of(values, test);
}

bool isAmount(int value)
{
    return value >= 0;
}

bool isAttribute(int value)
{
    return within(value, 0, maxAttribute);
}

bool isPlace(int code)
{
    // 0 stands for no place at all.
    return code == 0 || isBuildingCode(code);
}

bool isSide(char side)
{
    return side == Side::Top || side == Side::Bottom || side == Side::Left || side == Side::Right;
}

bool isSoundMember(const spielertyp& member)
{
    // Energy may rise above `maxAttribute`, unlike the other three attributes, so it gets the
    // wider limit.
    return within(member.e, 0, beyondAnyGame) && all({member.k, member.i, member.b}, isAttribute) &&
           within(member.waffe, Weapon::Hands, weaponCount);
}

bool isSoundGang(const bandentyp& g)
{
    const bool rows = within(g.status, 0, highestRank) && within(g.fahrzeug, Vehicle::Feet, vehicleCount) &&
                      within(g.urlaubsz, 1, destinationCount) && within(g.deal_casinoart, 0, 3);
    // `canStandOn` tests the map's bounds before it looks the cell up, so any saved coordinates
    // can be passed. Being on foot matters, as walkers reach fewer cells.
    const bool position = canStandOn(g.cell(), g.fahrzeug == Vehicle::Feet) && isSide(g.kommt);
    const bool places = all(
        {g.hotel, g.deport, g.deport_pol, g.erp_ort, g.geschaeft, g.kreditort, g.deal_casino, g.deal_bank}, isPlace);
    const bool money = all({g.geld, g.lgeld, g.lgeld_pol, g.erp_geld, g.kredit, g.kapital, g.deal_schmuggel}, isAmount);
    const bool counts = all({g.punkte, g.alkohol, g.diebesgut, g.kind}, isAmount);
    const bool months = all({g.miete, g.knast, g.arbeit, g.urlaub, g.bestech, g.deal_casinod}, isAmount) &&
                        g.kreditdauer >= -beyondAnyGame;

    // The order counts: `members()` is called only once `anzahl` is known to lie between 1 and
    // `maxMembers`.
    return rows && position && places && money && counts && months && within(g.anzahl, 1, maxMembers) &&
           std::ranges::all_of(g.members(), isSoundMember);
}

// Element 0 is unused. Every other place holds either 0, for unknown, or a dealer's code that
// occurs once. With three places and a first code of 5, the codes run from 5 to 7: 0, 6, 5 passes,
// while 5, 5, 0 and 5, 6, 8 fail.
bool isSoundOrder(std::span<const int> order, int firstCode)
{
    const auto places = order.subspan(1);
    const int lastCode = firstCode + static_cast<int>(places.size()) - 1;
    return std::ranges::all_of(places, [&](int code) {
        return code == 0 || (within(code, firstCode, lastCode) && std::ranges::count(places, code) == 1);
    });
}

// An order that is only partly known may lack a dealer, who would then have nothing to sell.
void restoreOrder(auto& order, const auto& saved)
{
    // The order now in the game serves as the list of all dealers. A saved 7, 5, 6 replaces 5, 6,
    // 7, but 7, 0, 6 is ignored and the present order stays.
    if (std::is_permutation(order.begin() + 1, order.end(), saved.begin() + 1))
        order = saved;
}

} // namespace

SavedGame SavedGame::capture()
{
    SavedGame game{.players = anzahl_spieler,
                   .currentGang = current_gang,
                   .carriesCounterfeits = blueten_besitz,
                   .triedKidnapping = entfuehrung,
                   .foughtGangWar = bandenkrieg,
                   .month = monat,
                   .year = jahr,
                   .pointsToWin = maxpoint,
                   .weaponDealers = w_angebot,
                   .carDealers = a_angebot,
                   .gangs = bande};
    // Of the gangsters' table only these flags are saved; the rest is rebuilt by
    // `update_gangster`.
    for (int row = 1; row <= gangsterCount; ++row)
        game.hired[row] = gangster[row].angeheuert;
    return game;
}

void SavedGame::restore() const
{
    anzahl_spieler = players;
    current_gang = currentGang;
    blueten_besitz = carriesCounterfeits;
    entfuehrung = triedKidnapping;
    bandenkrieg = foughtGangWar;
    monat = month;
    jahr = year;
    maxpoint = pointsToWin;
    restoreOrder(w_angebot, weaponDealers);
    restoreOrder(a_angebot, carDealers);
    bande = gangs;
    for (int row = 1; row <= gangsterCount; ++row)
        gangster[row].angeheuert = hired[row];
}

bool SavedGame::isPlayable() const
{
    // `players` is checked first because later tests rely on it. With two players, only gangs 1
    // and 2 are examined, and whatever the other rows hold is no obstacle.
    return within(players, 1, maxPlayers) && within(currentGang, 1, players) && within(month, 1, 12) &&
           within(year, 0, beyondAnyGame) && pointsToWin >= 1 && isSoundOrder(weaponDealers, firstWeaponDealer) &&
           isSoundOrder(carDealers, firstCarDealer) &&
           std::ranges::all_of(std::span(gangs).subspan(1, players), isSoundGang);
}

} // namespace korvash
