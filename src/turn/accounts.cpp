/*
 * Works out the monthly sums for one gang and writes them straight into its record. The functions
 * do not call one another, except that collectDebt draws on the file's helpers, taking cash first,
 * then the car, then freedom. ageLoan merely reports that a loan is due; the debt stays on the
 * record until collectDebt clears it.
 */
#include "turn/accounts.h"

#include "core/amounts.h"
#include "core/city_map.h"
#include "core/tables.h"
#include "engine/platform.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr int restedEnergy = 35;
constexpr std::int64_t lateFine = 1000;
constexpr std::int64_t debtPerPrisonMonth = 8500;

int recoveryFor(int strength)
{
    if (strength > 70)
        return 8;
    return strength <= 4 ? 1 : strength / 10;
}

/// Returns what the car was worth.
int confiscateCar(bandentyp& gang)
{
    // Priced first, since the vehicle is the index into the table and is overwritten next.
    const int value = fahrzeuge[gang.fahrzeug].preis;
    gang.fahrzeug = Vehicle::Feet;
    if (isHighway(typeAt(gang.cell())))
        gang.returnToStart(); // Nobody may walk there.
    return value;
}

/// A longer term that the gang is already serving stands.
int imprisonForDebt(bandentyp& gang, std::int64_t unpaid)
{
    // Each full 8500 adds a month to the first: 8499 unpaid means one month, 8500 two.
    gang.knast = std::max(gang.knast, capped(unpaid / debtPerPrisonMonth + 1));
    return gang.knast;
}

} // namespace

void recoverEnergy(bandentyp& gang)
{
    for (spielertyp& member : gang.members()) {
        // The last step is cut short: from 33, a recovery of 5 stops at 35.
        if (member.e < restedEnergy)
            member.e = std::min(member.e + recoveryFor(member.k), restedEnergy);
    }
}

int rankFor(int points, int pointsToWin)
{
    const float pointsPerRank = static_cast<float>(pointsToWin) / highestRank;
    // Limited while still a float, since the quotient need not fit an int.
    return static_cast<int>(std::min<float>(static_cast<float>(points) / pointsPerRank, highestRank));
}

int rewardFor(int rank)
{
    return (rank + 1) * 1500;
}

std::optional<int> chargeRent(bandentyp& gang)
{
    if (gang.hotel == 0)
        return std::nullopt;
    addCapped(gang.miete, -1);
    // The month that uses up the last of the rent already counts as unpaid: 2 becomes 1 and
    // passes, 1 becomes 0 and costs money.
    if (gang.miete > 0)
        return std::nullopt;

    const int confiscated = roll(gang.status + 1) * 100 + 100;
    addCapped(gang.geld, -confiscated);
    return confiscated;
}

void runDownDeals(bandentyp& gang)
{
    addCapped(gang.bestech, -1);
    // Testing for more than 0 first keeps a finished deal from counting below zero.
    if (gang.deal_casinod > 0 && --gang.deal_casinod == 0) {
        gang.deal_casino = 0;
        gang.deal_casinoart = 0;
    }
}

int rollLoanOfficeProfit(int capital)
{
    if (roll(3) == 0)
        return 0;
    return roll(capital / 20 + 100) + 100;
}

bool ageLoan(bandentyp& gang)
{
    if (gang.kredit <= 0)
        return false;
    // Interest comes before the date is checked, so a loan of 10000 falling due now is collected
    // as 10500.
    addCapped(gang.kredit, gang.kredit / 20);
    // A loan that is past its date never falls due again, so there is no more to count.
    return gang.kreditdauer >= 0 && --gang.kreditdauer == 0;
}

DebtCollection collectDebt(bandentyp& gang)
{
    DebtCollection result{.debt = gang.kredit};
    gang.kredit = 0;
    gang.kreditort = 0;

    // The fine is 64 bits wide, so the sum cannot overflow an int. A debt of 5000 takes 6000 in
    // cash.
    if (gang.geld >= result.debt + lateFine) {
        addCapped(gang.geld, -(result.debt + lateFine));
        return result;
    }

    std::int64_t unpaid = result.debt - gang.geld;
    gang.geld = 0;
    if (gang.fahrzeug == Vehicle::Feet) {
        result.means = DebtCollection::Beating;
        for (spielertyp& member : gang.members())
            member.e = 0;
        result.prisonMonths = imprisonForDebt(gang, unpaid);
    } else {
        result.means = DebtCollection::Car;
        // With 17000 unpaid, a car worth 10000 leaves 7000, which is one month; one worth 20000
        // leaves no term, and the surplus is not paid out.
        unpaid -= confiscateCar(gang);
        if (unpaid > 0)
            result.prisonMonths = imprisonForDebt(gang, unpaid);
    }
    return result;
}

} // namespace korvash
