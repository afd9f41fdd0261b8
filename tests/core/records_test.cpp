/*
 * Covers the records that a game is made of: what init_new_game rolls and resets, how konverttyp
 * sets up an opponent, and how amounts behave at their limits. The tests change the global state
 * directly, call one function and read the globals again. Where dice matter, script lays down the
 * rolls in advance, so their order is part of what is tested.
 */
#include "core/amounts.h"
#include "core/enemies.h"
#include "core/gangsters.h"
#include "core/tables.h"
#include "support/game_test.h"

namespace korvash {
namespace {

using testing::ElementsAre;

using NewGame = GameTest;

// Three rolls go to each leader, and bande[1] takes the second three: 98, 99 and 200 become 98, 0
// and 2, wrapped at 99. For the weapon dealers 3 gives 113, then 8 wraps to 3, which is taken, so
// the next roll, 0, gives 110. The rolls 3 and 0 are skipped as taken too, and 1, 4 and 2 fill the
// rest.
TEST_F(NewGame, RollsTheLeadersAndThenTheDealersUntilEachHasAPlace)
{
    script({0, 0, 0, 98, 99, 200, 0, 0, 0, 0, 0, 0, 7, 8, 9, // five leaders
            3, 8, 0, 3,  0,  1,   4, 2,                      // weapon dealers
            2, 6, 3, 0,  1});                                // car dealers
    init_new_game();

    const auto values = [](const spielertyp& m) { return std::array{m.e, m.k, m.i, m.b}; };
    EXPECT_THAT(values(bande[1].leader()), ElementsAre(5, 98, 0, 2));
    EXPECT_THAT(values(bande[4].leader()), ElementsAre(5, 7, 8, 9));
    EXPECT_THAT(w_angebot, ElementsAre(0, 113, 110, 111, 114, 112));
    EXPECT_THAT(a_angebot, ElementsAre(0, 102, 103, 100, 101));
}

TEST_F(NewGame, LeavesNothingOfTheLastOne)
{
    setMembers(3);
    // Member 3 lies beyond the single member of a new gang, so resetting only the members in use
    // would leave this pass behind.
    gang().mitglied[3].pass = true;
    gang().kredit = 500;
    gangster[52].angeheuert = showTitles[19] = ubahn = true;
    schritte = 12;
    monat = maxpoint = 1;

    init_new_game();

    EXPECT_EQ(gang().members().size(), 1u);
    EXPECT_EQ(gang().kredit, 0);
    EXPECT_FALSE(gang().mitglied[3].pass || gangster[52].angeheuert || showTitles[19] || ubahn);
    EXPECT_EQ(schritte, 0);
    EXPECT_THAT((std::array{anzahl_spieler, monat, jahr, maxpoint}), ElementsAre(4, 6, 2024, 25));
    EXPECT_EQ(bande[2].name, "Killer2");
    EXPECT_EQ(bande[2].leader().name, "Main1");
    EXPECT_EQ(waffen[Weapon::Pistol].name, "Pistol");
}

using Opponent = GameTest;

TEST_F(Opponent, IsAFreshCopyOfItsTeam)
{
    konverttyp(&auftrag[7].gegner);
    gegnerbande.leader().ko = true;
    gegnerbande.leader().e = 0;
    EXPECT_EQ(gegnerbande.mitglied[10].name, "Killer10");
    EXPECT_EQ(auftrag[7].gegner.mitglied[1].e, 30);

    // The debtor comes alone after a larger team. A leftover count, the leader's ko or his energy
    // of 0 would show here.
    konverttyp(&schuldner);
    EXPECT_EQ(gegnerbande.name, "Debtor");
    EXPECT_EQ(gegnerbande.anzahl, 1);
    EXPECT_EQ(gegnerbande.leader().e, 25);
    EXPECT_FALSE(gegnerbande.leader().ko);
    EXPECT_TRUE(gegnerbande.automatic);
}

using Amounts = GameTest;

TEST_F(Amounts, StopAtTheirLimits)
{
    gang().geld = gang().punkte = maxAmount - 1;
    // Added to the money already there, this overflows even 64 bits, so the limit has to be
    // applied before the sum is formed.
    earnMoney(std::numeric_limits<std::int64_t>::max());
    earnPoints(2);
    EXPECT_EQ(gang().geld, maxAmount);
    EXPECT_EQ(gang().punkte, maxAmount);

    payMoney(7);
    EXPECT_EQ(gang().geld, maxAmount - 7);
    // Two to the power of 32 becomes 0 when cut to 32 bits, and then nothing would be paid. Taken
    // in full, it empties the purse, which stops at 0.
    payMoney(std::int64_t{1} << 32);
    EXPECT_EQ(gang().geld, 0);

    Savestate& savestate = *gGamestate->savestate;
    savestate.incLeaderBoardKilledEnemies(maxAmount);
    savestate.incLeaderBoardKilledEnemies(10);
    EXPECT_EQ(savestate.leaderBoardKilledEnemies, maxAmount);
}

} // namespace
} // namespace korvash
