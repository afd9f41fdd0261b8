// The part of the running game that a game file holds, apart from the globals so that it can be checked first.
#pragma once

#include "core/game.h"
#include "core/gangsters.h"

namespace korvash {

struct SavedGame {
    int players = maxPlayers;
    int currentGang = 1;
    bool carriesCounterfeits = false;
    bool triedKidnapping = false;
    bool foughtGangWar = false;
    int month = 1;
    int year = 1;
    int pointsToWin = 1;
    decltype(w_angebot) weaponDealers{}; ///< 0 in a place that is not known
    decltype(a_angebot) carDealers{};
    std::array<bool, gangsterCount + 1> hired{};
    decltype(bande) gangs;

    /// A copy of the running game.
    static SavedGame capture();
    /// Makes this the running game.
    void restore() const;

    /// False if the game would index, divide or loop by a value that play cannot produce.
    bool isPlayable() const;
};

} // namespace korvash
