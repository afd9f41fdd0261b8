// What a month does to a gang between two of its turns: recovery, rank, rent, deals, its loan office and its loan.
#pragma once

#include "core/game.h"

#include <optional>

namespace korvash {

/// The stronger a member is, the faster he recovers. Energy that lies above the usual limit is left alone.
void recoverEnergy(bandentyp& gang);

/// One rank for each tenth of the points that win the game, up to the highest.
int rankFor(int points, int pointsToWin);
/// What the wanted poster promises.
int rewardFor(int rank);

/// Uses up a month's rent. If that leaves the room unpaid, returns the value of what the hotel confiscates.
std::optional<int> chargeRent(bandentyp& gang);

/// The police's bribe and the deal with a casino each run down by a month.
void runDownDeals(bandentyp& gang);

/// What a loan office with this capital makes in a month; 0 in a slack one.
int rollLoanOfficeProfit(int capital);

/// Adds a month's interest to the gang's loan, if it has one. True if the loan has now fallen due.
bool ageLoan(bandentyp& gang);

/// How the debt collectors got what they came for.
struct DebtCollection {
    enum Means { Cash, Beating, Car };

    Means means = Cash;
    int debt = 0;
    int prisonMonths = 0; ///< the term that the gang now faces; 0 if the police were left out of it
};

/// Settles the loan, one way or another.
DebtCollection collectDebt(bandentyp& gang);

} // namespace korvash
