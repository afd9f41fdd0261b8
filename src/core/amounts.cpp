/*
 * Applies gains and payments to the current gang's totals; only gains go on to the leaderboards.
 */
#include "core/amounts.h"

#include "core/game.h"
#include "core/gamestate.h"

namespace korvash {

void earnMoney(std::int64_t sum)
{
    addCapped(gang().geld, sum);
    gGamestate->savestate->setLeaderBoardMoney();
}

void earnPoints(int points)
{
    addCapped(gang().punkte, points);
    gGamestate->savestate->setLeaderBoardPoints();
}

void payMoney(std::int64_t sum)
{
    // A negative sum counts as 0, so a payment cannot become a gain.
    addCapped(gang().geld, -capped(sum));
}

} // namespace korvash
