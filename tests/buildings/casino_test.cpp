/*
 * Plays the casino's three games, visits its owner and gets thrown out. A game is one roll set
 * against the intelligence of the member who plays, and the helpers make that the second member,
 * never the leader. The tests measure the change in the gang's money, and look at points,
 * achievements and the owner's deal.
 */
#include "buildings/casino_scene.h"
#include "core/amounts.h"
#include "support/game_test.h"

namespace korvash {
namespace {

constexpr int casino = 192;

class Casino : public GameTest {
protected:
    // Tags of the menu's rows. Poker's 2 is also the value that deal_casinod takes when the owner
    // rigs it.
    enum Row { BlackJack = 1, Poker, Roulette, Owner, MauMau };

    /// The second member plays, so that it shows if the leader's intelligence counts instead.
    Casino()
    {
        gang().leader().i = 0;
        setMembers(2);
        player().i = maxAttribute;
    }

    static spielertyp& player() { return gang().mitglied[2]; }

    // Tag 2 picks the second member as the player.
    void bet(Row game, int stake, int place = casino)
    {
        enter<CasinoScene>(place);
        tapTag(game);
        tapTag(2);
        typeNumber(stake);
    }

    /// Returns what the game has gained or cost the gang.
    int play(Row game, int stake, int luck, int place = casino)
    {
        const int before = gang().geld;
        bet(game, stake, place);
        script({luck});
        wait(2.1);
        EXPECT_THAT(machine.rolls, testing::IsEmpty());
        tapOk();
        EXPECT_TRUE(hasLeft());
        return gang().geld - before;
    }
};

TEST_F(Casino, EachGameHasItsOwnOddsAndWinnings)
{
    // A roll above bestLosingRoll wins for a player of full intelligence. Black jack pays three
    // quarters of the stake, rounded down, so 501 brings 375. Poker pays it once and roulette
    // twice.
    const struct {
        Row game;
        int bestLosingRoll;
        int winnings;
        Achievement achievement;
    } tables[] = {{BlackJack, 15, 375, Achievement::WinBlackJack},
                  {Poker, 20, 501, Achievement::WinPoker},
                  {Roulette, 25, 1002, Achievement::WinRoulette}};

    gang().geld = 5000;
    for (const auto& table : tables) {
        SCOPED_TRACE(table.game);
        EXPECT_EQ(play(table.game, 500, table.bestLosingRoll), -500);
        EXPECT_FALSE(earned(table.achievement));
        EXPECT_EQ(play(table.game, 501, table.bestLosingRoll + 1), table.winnings);
        EXPECT_TRUE(earned(table.achievement));
    }
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Casino, ADimPlayerCannotWin)
{
    gang().geld = 1000;
    player().i = 33;
    // The same roll of 16 wins at full intelligence.
    EXPECT_EQ(play(BlackJack, 500, 16), -500);
    player().i = 0;
    EXPECT_EQ(play(BlackJack, 500, 16), -500);
}

TEST_F(Casino, OnlyABigWinEarnsAPoint)
{
    gang().geld = 10000;
    // Wins 9999 EUR, 1 short of the 10000 that earn a point.
    play(Poker, 9999, 48);
    EXPECT_EQ(gang().punkte, 0);
    play(Roulette, 5000, 48);
    EXPECT_EQ(gang().punkte, 1);
    // 10000 at the start, plus 9999 and 10000 won.
    EXPECT_EQ(gGamestate->savestate->leaderBoardMoney, 29999);
}

TEST_F(Casino, AHugeWinStopsAtTheLimit)
{
    // Twice 1.5 billion is more than a 32-bit int can hold, so the winnings must be limited before
    // they are added.
    for (const int stake : {1'500'000'000, maxAmount}) {
        gang().geld = stake;
        play(Roulette, stake, 48);
        EXPECT_EQ(gang().geld, maxAmount);
    }
    EXPECT_EQ(gang().punkte, 2);
}

TEST_F(Casino, SmallStakesAndMauMauAreShownTheDoor)
{
    gang().geld = 1000;
    bet(Poker, 499);
    EXPECT_THAT(page(), HasSubstr("pennies"));
    tapOk();
    EXPECT_TRUE(hasLeft());

    enter<CasinoScene>(casino);
    EXPECT_FALSE(offers("Nothing."));
    tapTag(MauMau);
    EXPECT_THAT(page(), HasSubstr("Get lost"));
    tapOk();
    EXPECT_TRUE(hasLeft());
    EXPECT_EQ(gang().geld, 1000);
}

TEST_F(Casino, TheOwnerRigsOneGameInHisOwnCasinoOnce)
{
    gang().geld = 5000;
    gang().erp_ort = casino;
    enter<CasinoScene>(casino);
    script({0, 2, 0, 1});
    tapTag(Owner);
    wait(1.6);
    EXPECT_THAT(page(), HasSubstr("you play poker."));
    tapOk();
    EXPECT_EQ(verbrechen, 0);
    EXPECT_EQ(gang().deal_casinod, 2);

    // Neither another game nor the same game in another casino uses up the deal. With a roll of 0,
    // only the rigged game can win, and only the first time.
    EXPECT_EQ(play(BlackJack, 500, 0), -500);
    EXPECT_EQ(play(Poker, 500, 0, casino + 1), -500);
    EXPECT_EQ(play(Poker, 500, 0), 500);
    EXPECT_EQ(play(Poker, 500, 0), -500);
}

} // namespace
} // namespace korvash
