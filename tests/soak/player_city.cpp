// How the player gets about the city: to where he has business, or else to something near that appeals.
#include "soak/player.h"

#include "core/game.h"
#include "core/road_rules.h"

#include <stdexcept>

namespace korvash::soak {
namespace {

// Buildings can be reached but not crossed: no step leads out of one, and the step into one is
// exempt from the road rules. Routes that end on a road are dropped at the end.
std::vector<Route> routesToBuildings(const bandentyp& driver)
{
    const auto isBuilding = [](Cell cell) { return typeAt(cell) > HighwayCrossing; };
    auto routes = routesFrom({driver.xpos, driver.ypos}, [&](Cell from, Direction direction) {
        return !isBuilding(from) && (isBuilding(neighbour(from, direction)) ||
                                     roadAllows(from, direction, driver.fahrzeug == Vehicle::Feet));
    });
    std::erase_if(routes, [&](const Route& route) { return !isBuilding(route.goal); });
    return routes;
}

/// A gang that has no loan shark's office would buy another player's, who is then asked by name.
bool isOfficeForSale(int code)
{
    // The test for 0 matters because gangs without an office have 0 there too, and would otherwise
    // match.
    return gang().geschaeft == 0 && code != 0 && std::ranges::count(playingGangs(), code, &bandentyp::geschaeft) > 0;
}

// Most errands name one building by its code, but goods can be sold in any pub and smuggling goes
// through any airport.
bool hasBusinessAt(int code, bool seeksNames)
{
    const bandentyp& g = gang();
    const std::array places{g.deport, g.deport_pol, g.erp_ort, g.kreditort, g.geschaeft, g.deal_casino, g.deal_bank};
    const bool sells = g.kind > 0 || g.alkohol > 0 || g.diebesgut > 0;
    return std::ranges::count(places, code) > 0 || (sells && kindOf(code) == BuildingKind::Pub) ||
           (g.deal_schmuggel > 0 && kindOf(code) == BuildingKind::Airport) || (seeksNames && isOfficeForSale(code));
}

/// The big raids take a strong gang, so spare money goes into a room, men and weapons.
bool strengthensGang(BuildingKind kind)
{
    constexpr int spareMoney = 5000;

    // The order is room, then men: pubs count only once the gang has a hotel and while it has
    // space for another member. Weapons count as long as someone fights with bare hands.
    const bandentyp& g = gang();
    if (g.geld < spareMoney)
        return false;
    switch (kind) {
    case BuildingKind::Hotel: return g.hotel == 0;
    case BuildingKind::Pub: return g.hotel != 0 && g.anzahl < maxMembers;
    case BuildingKind::WeaponDealer: return std::ranges::count(g.members(), Weapon::Hands, &spielertyp::waffe) > 0;
    default: return false;
    }
}

} // namespace

void Player::drive(const View& view)
{
    if (view.map)
        return answer(view);
    if (dice.oneIn(150))
        return tap(*dice.pick(view.buttons));

    const auto routes = routesToBuildings(gang());
    if (routes.empty())
        throw std::runtime_error(fmt::format("the gang is stranded at {}, {}", gang().xpos, gang().ypos));

    // A reference, so that the choice made below is remembered for this gang through other scenes
    // and other gangs' turns.
    int& destination = destinations[current_gang];
    const auto isDestination = [&](Cell cell) { return typeAt(cell) == destination; };
    // Also true after an arrival, which resets the destination to 0, and when the old goal can no
    // longer be reached.
    if (!nearest(routes, isDestination))
        destination = chooseDestination(routes);

    // This finds a route even after a new choice, because the choice is the code of one of these
    // routes' goals.
    const Route route = *nearest(routes, isDestination);
    // One step is left, so this tap enters the building. The code is read for the experience and
    // cleared in one go, and the next drive chooses afresh.
    if (route.length == 1)
        experience.choose(nameOf(kindOf(std::exchange(destination, 0))));
    tapArrow(view, route.firstStep);
    wait(dice.oneIn(10) ? 0.4 : 0.05);
}

// Weighs each route and returns the code of the building drawn, not its cell. With equal
// experience, business 10 steps away weighs 30 / 15² = 0.13 and an ordinary building next door 1 /
// 6² = 0.03. The 5 added to the way keeps the nearest door from outweighing everything else. The
// routes must not be empty.
int Player::chooseDestination(const std::vector<Route>& routes)
{
    const auto appeal = [this](const Route& route) {
        const int code = typeAt(route.goal);
        const double way = route.length + 5;
        const double business = hasBusinessAt(code, wanted.longNames) ? 30 : strengthensGang(kindOf(code)) ? 8 : 1;
        const double risk = code == verbrechen ? 0.02 : 1;
        return business * risk * experience.appealOf(nameOf(kindOf(code))) / (way * way);
    };
    return typeAt(dice.pick(routes, appeal).goal);
}

} // namespace korvash::soak
