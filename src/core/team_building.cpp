/*
 * Builds enemy teams from short descriptions of fighters: times() makes a numbered group, gangOf()
 * puts a boss into it, and team() copies the list into a gegnertyp.
 */
#include "core/team_building.h"

#include "core/enemies.h"

namespace korvash {

// No blank is put in: "Cop" with 2 gives "Cop2".
Fighter Fighter::numbered(int n) const
{
    return {name + std::to_string(n), energy, weapon, picture};
}

std::vector<Fighter> Fighter::times(int count) const
{
    std::vector<Fighter> fighters;
    for (int n = 1; n <= count; ++n)
        fighters.push_back(numbered(n));
    return fighters;
}

gegnertyp team(std::string name, const std::vector<Fighter>& fighters)
{
    gegnertyp result{std::move(name)};
    for (const Fighter& fighter : fighters) {
        // anzahl is raised first, so members count from 1; at() throws if the team has too many.
        result.mitglied.at(++result.anzahl) = {.name = fighter.name,
                                               .e = fighter.energy,
                                               .waffe = fighter.weapon,
                                               .bild = fighter.picture.figure,
                                               .bildsatz = fighter.picture.series};
    }
    return result;
}

gegnertyp gangOf(std::string name, const Fighter& boss, std::vector<Fighter> fighters)
{
    // The list counts from 0, members from 1. The boss replaces a fighter, so the list must reach
    // that far.
    fighters.at(bossMember - 1) = boss;
    return team(std::move(name), fighters);
}

} // namespace korvash
