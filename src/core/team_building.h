// A short way of writing down enemy teams, for the tables of enemies.h.
#pragma once

#include "core/game.h"

#include <string>
#include <vector>

namespace korvash {

struct Fighter {
    struct Picture {
        int figure = 0;
        int series = 0;
    };

    std::string name;
    int energy = 0;
    int weapon = Weapon::None;
    Picture picture;

    /// One of the kind, with the number joined to the name.
    Fighter numbered(int n) const;
    /// Several of the kind, numbered from 1.
    std::vector<Fighter> times(int count) const;
};

gegnertyp team(std::string name, const std::vector<Fighter>& fighters);

/// A team in which the boss takes the place of the second fighter.
gegnertyp gangOf(std::string name, const Fighter& boss, std::vector<Fighter> fighters);

} // namespace korvash
