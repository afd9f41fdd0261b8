/*
 * Drives NextMonthScene through the change from one gang's turn to the next and checks what it
 * does to the global game state. The tests write the records in bande and the counters directly,
 * push the scene, tap through its pages and read the same globals back. After the last player a
 * summary of the month comes first. Scores at the maximum then lead to a win or a duel; otherwise
 * gang 1's turn begins, with rent, business, loan and rank brought up to date. Dice are scripted
 * where a result hangs on them.
 */
#include "core/amounts.h"
#include "core/tables.h"
#include "encounters/maze_scene.h"
#include "support/game_test.h"
#include "support/mazes.h"
#include "turn/accounts.h"
#include "turn/intro_scene.h"
#include "turn/main_menu_scene.h"
#include "turn/next_month_scene.h"

namespace korvash {
namespace {

class HandOver : public GameTest {
protected:
    /// The last of these players has just ended a turn.
    void endMonthWith(std::initializer_list<int> points)
    {
        // Making the last gang the current one is what turns the next hand-over into the end of a
        // month.
        anzahl_spieler = current_gang = static_cast<int>(points.size());
        for (int number = 1; const int score : points) {
            bande[number].leader().name = fmt::format("Boss {}", number);
            // The increment sits in the second use of number, so name and points of one pass go to
            // the same record; bande counts from 1.
            bande[number++].punkte = score;
        }
        push(createScene<NextMonthScene>());
    }

    /// Gang 1's turn comes round, up to the first page that waits for it.
    void startTurn(std::initializer_list<int> rolls = {})
    {
        // Passing on the gang's own points keeps its score while the game shrinks to one player,
        // so each call ends a month.
        endMonthWith({gang().punkte});
        tapOk();
        // Queued after the tap that leaves the summary, so the rolls are there for the pages of
        // the turn itself.
        script(rolls);
        // Long enough for the page that names the player to pass by itself.
        wait(1.6);
    }

    // Plays one gang's run in a duel, from the good luck page to the OK after the maze. A failed
    // run has its own value, containerRunFailed, because a run can also succeed with 0 containers.
    void steal(std::string_view leader, int containers)
    {
        EXPECT_THAT(page(), HasSubstr(fmt::format("{}, good luck!", leader)));
        tapOk();
        if (containers == containerRunFailed)
            loseMaze(*this);
        else
            winMaze(*this, {.boxes = containers});
        tapOk();
    }

    // Sets up a loan in its last month: the next startTurn() collects it. A test that wants a
    // longer term must set kreditdauer after this call, which overwrites it with 1.
    void owe(int debt, int cash, int vehicle)
    {
        gang().kredit = debt;
        gang().kreditort = 230;
        gang().kreditdauer = 1;
        gang().geld = cash;
        gang().fahrzeug = vehicle;
    }

    static bool atHub() { return find<MainMenuScene>() != nullptr; }
};

TEST_F(HandOver, EnergyRecoversWithStrength)
{
    // The gain does not simply grow with strength: 4 brings 1 but 5 brings 0. The last two rows
    // show the ceiling: 34 rises to just 35 despite a strength of 90, and 50 is not lowered.
    const struct {
        int energy, strength, recovered;
    } cases[]{{0, 4, 1}, {0, 5, 0}, {0, 19, 1}, {0, 70, 7}, {0, 71, 8}, {34, 90, 35}, {50, 90, 50}};
    for (const auto& [energy, strength, recovered] : cases) {
        gang().leader().e = energy;
        gang().leader().k = strength;
        recoverEnergy(gang());
        EXPECT_EQ(gang().leader().e, recovered) << "energy " << energy << ", strength " << strength;
    }
}

TEST_F(HandOver, RanksAreTenthsOfTheWinningScore)
{
    // The rank is points * 10 / toWin, rounded down and capped at 10: 4 of 25 gives 1.6 and so 1,
    // 5 gives exactly 2, and 40 would give 16. The row with maxAmount puts the largest amount
    // through the same sum.
    const struct {
        int points, toWin, rank;
    } cases[]{{2, 25, 0}, {3, 25, 1}, {4, 25, 1}, {5, 25, 2}, {25, 25, 10}, {40, 25, 10}, {maxAmount, 1, 10}};
    for (const auto& [points, toWin, rank] : cases)
        EXPECT_EQ(rankFor(points, toWin), rank) << points << " of " << toWin;
}

TEST_F(HandOver, WithinAMonthTheNextPlayerFollowsAtOnce)
{
    anzahl_spieler = 2;
    bande[1].leader().k = bande[2].leader().k = 80;
    bande[2].leader().name = "Bea";
    bandenkrieg = entfuehrung = blueten_besitz = true;
    push(createScene<NextMonthScene>());
    EXPECT_THAT(page(), HasSubstr("Player Bea\nis on turn"));
    // These flags belong to a single turn, so the next player must not inherit them.
    EXPECT_FALSE(bandenkrieg || entfuehrung || blueten_besitz);

    wait(1.6);
    EXPECT_TRUE(atHub());
    EXPECT_EQ(std::tuple(current_gang, monat), std::tuple(2, 6));
    // The gang that hands over recovers; Bea's, with the same strength, stays at 5 because its
    // turn is just beginning.
    EXPECT_EQ(bande[1].leader().e, 13);
    EXPECT_EQ(bande[2].leader().e, 5);
}

TEST_F(HandOver, TheLastPlayerEndsTheMonthAndDecemberTheYear)
{
    monat = 12;
    setMembers(3);
    endMonthWith({2, 24});
    // Checked before the first tap: month and year have already moved on when the summary appears.
    EXPECT_EQ(std::tuple(current_gang, monat, jahr), std::tuple(1, 1, 2025));
    EXPECT_THAT(page(), HasSubstr("Points: 2\nCapital: 0 EUR\nNumber: 3 gangsters\n"));
    EXPECT_THAT(page(), HasSubstr("Points: 24\nCapital: 0 EUR\nNumber: 1 gangster\n"));
    tapOk();
    EXPECT_TRUE(shows("Player Boss 1"));
}

TEST_F(HandOver, ASingleGangAtTheWinningScoreWins)
{
    // With the maximum at 25, a score of 24 is not enough, so there is one winner and no duel.
    endMonthWith({24, 25});
    tapOk();
    EXPECT_TRUE(shows("The winner is Boss 2."));
    EXPECT_TRUE(earned(Achievement::WinGame));
    EXPECT_THAT(machine.recorder.calls, testing::IsSupersetOf({"analyticsLogFinishGame 2", "requestReview"}));

    tap("Share");
    EXPECT_THAT(machine.recorder.calls.back(), HasSubstr("I just became boss of the underworld"));
    tapAnywhere();
    EXPECT_TRUE(find<IntroScene>());
}

TEST_F(HandOver, TheDuelIsRepeatedAmongTheBestUntilOneIsAhead)
{
    // Three gangs have reached 25. The 30 points of Boss 3 give no advantage: whoever is at the
    // maximum enters the duel on equal terms.
    endMonthWith({25, 7, 30, 26});
    tapOk();
    EXPECT_THAT(page(), HasSubstr("duel:\nBoss 1\nBoss 3\nBoss 4\nThese"));
    tapOk();
    steal("Boss 1", 3);
    steal("Boss 3", 5);
    steal("Boss 4", 5);
    EXPECT_THAT(page(), HasSubstr("duel:\nBoss 3\nBoss 4\nThese"));
    tapOk();
    // A failed run and one with 0 containers count the same, so this round is a draw and the same
    // two play again.
    steal("Boss 3", containerRunFailed);
    steal("Boss 4", 0);
    tapOk();
    steal("Boss 3", containerRunFailed);
    steal("Boss 4", 1);

    EXPECT_TRUE(shows("Boss 4 has won the duel."));
    // The beaten duellists lose their points, Boss 2 keeps its 7 as it took no part, and the
    // winner keeps its 26.
    EXPECT_EQ(std::tuple(bande[1].punkte, bande[2].punkte, bande[3].punkte, bande[4].punkte), std::tuple(0, 7, 0, 26));
    tapOk();
    EXPECT_TRUE(shows("The winner is Boss 4."));
}

TEST_F(HandOver, BothSidesOfADuelPlayTheSameMaze)
{
    endMonthWith({25, 25});
    tapOk();
    tapOk();
    std::array<std::vector<Rect>, 2> layouts;
    for (auto& layout : layouts) {
        tapOk();
        // The boxes are read before the maze is played, while everything still stands at its
        // starting place.
        for (const Sprite* sprite : findAll<Sprite>())
            layout.push_back(boxOnScreen(*sprite));
        loseMaze(*this);
        tapOk();
    }
    EXPECT_TRUE(layouts[0] == layouts[1]);
}

TEST_F(HandOver, ThePosterShowsAFallInRankToo)
{
    // With 4 of 25 points the gang is due rank 1, so its stored rank 2 has to fall.
    gang().status = 2;
    gang().punkte = 4;
    startTurn();
    EXPECT_EQ(gang().status, 1);
    EXPECT_TRUE(shows("you get 3000 EUR."));
    tap("Share");
    EXPECT_THAT(machine.recorder.calls.back(), HasSubstr("I just levelled up"));
    tapAnywhere();
    EXPECT_TRUE(atHub());
}

TEST_F(HandOver, ANewRankIsSavedAtOnce)
{
    gang().punkte = 5;
    startTurn();
    // Reading the file overwrites the game in memory, so the values below come from what was saved
    // while the poster was still open.
    ASSERT_TRUE(gGamestate->savestate->readCurrentGame(currentGameFile));
    EXPECT_EQ(std::tuple(gang().status, monat), std::tuple(2, 7));
}

TEST_F(HandOver, PointsBeyondTheHighestRankBringNoFurtherPoster)
{
    // With two players the month does not end here, so 40 points do not win the game either. The
    // rank for them is capped at 10, which the gang already has.
    anzahl_spieler = 2;
    bande[2].status = highestRank;
    bande[2].punkte = 40;
    push(createScene<NextMonthScene>());
    wait(1.6);
    EXPECT_TRUE(atHub());
}

TEST_F(HandOver, RentAndDealsRunOut)
{
    gang().hotel = 131;
    gang().geld = 60;
    gang().miete = gang().deal_casinod = 2;
    gang().deal_casino = 190;
    gang().deal_casinoart = gang().bestech = 1;
    startTurn();
    EXPECT_TRUE(atHub());
    EXPECT_EQ(std::tuple(gang().miete, gang().bestech, gang().deal_casino), std::tuple(1, 0, 190));

    // The first pass uses up the last month of rent and casino deal. The second shows that terms
    // already at 0 do not become negative.
    for (int month = 0; month < 2; ++month) {
        startTurn({7});
        EXPECT_TRUE(shows("Objects with a value of 100 EUR"));
        tapOk();
        // Objects worth 100 are gone but the gang had 60 EUR, so its cash stops at 0.
        EXPECT_EQ(std::tuple(gang().hotel, gang().miete, gang().geld), std::tuple(131, 0, 0));
        EXPECT_EQ(std::tuple(gang().bestech, gang().deal_casino, gang().deal_casinoart), std::tuple(0, 0, 0));
    }
}

TEST_F(HandOver, ALoanOfficePaysInTwoMonthsOfThree)
{
    gang().geschaeft = 230;
    gang().kapital = 2000;
    // The first roll decides whether there is a profit, the second how much; a month without
    // profit needs no second one.
    startTurn({1, 200 + 199});
    EXPECT_TRUE(shows("has made 299 EUR profit."));
    startTurn({3});
    EXPECT_TRUE(shows("no profit"));
    EXPECT_EQ(gang().geld, 299);
}

TEST_F(HandOver, ALoanFallsDueAfterItsFifthInterest)
{
    // Each month adds 5 percent, rounded down: 11'025 becomes 11'576. The fifth interest makes
    // 12'761, and with the fine of 1000 that is exactly this cash, so the car can stay.
    owe(10'000, 13'761, Vehicle::Tiny);
    gang().kreditdauer = 5;
    for (const int debt : {10'500, 11'025, 11'576, 12'154}) {
        startTurn();
        EXPECT_TRUE(atHub());
        EXPECT_EQ(gang().kredit, debt);
    }
    startTurn();
    EXPECT_TRUE(shows("12761 EUR plus 1000 EUR fine."));
    EXPECT_EQ(std::tuple(gang().geld, gang().kredit, gang().kreditort), std::tuple(0, 0, 0));
    EXPECT_EQ(gang().fahrzeug, Vehicle::Tiny);
}

TEST_F(HandOver, ADebtorOnFootIsBeatenAndJailedButALongerTermStands)
{
    setMembers(2);
    owe(10'000, 2000, Vehicle::Feet);
    startTurn();
    EXPECT_TRUE(shows("go into prison for 2 months."));
    EXPECT_EQ(std::tuple(gang().knast, gang().geld, gang().mitglied[2].e), std::tuple(2, 0, 0));

    // The new sentence must not shorten the four months still to be served.
    gang().knast = 4;
    owe(100, 0, Vehicle::Feet);
    startTurn();
    EXPECT_EQ(gang().knast, 4);
}

TEST_F(HandOver, ADebtorsCarIsTakenAndNobodyIsLeftWalkingOnTheHighway)
{
    const int car = Vehicle::Formula1;
    owe(100, 0, car);
    gang().xpos = 3;
    gang().ypos = 10;
    startTurn();
    EXPECT_TRUE(shows("confiscate your car"));
    // The gang stood on the highway, where it cannot be on foot, so losing the car also moves it
    // to 25, 20. The car covers the debt and prison is spared.
    EXPECT_EQ(std::tuple(gang().fahrzeug, gang().knast, gang().xpos, gang().ypos),
              std::tuple(Vehicle::Feet, 0, 25, 20));

    owe(fahrzeuge[car].preis, 0, car); // The interest is what the car does not cover.
    startTurn();
    EXPECT_TRUE(shows("they submit you to the police."));
    EXPECT_GE(gang().knast, 1);
}

TEST_F(HandOver, TheLargestAmountsStopAtTheLimitAndCanStillBeSaved)
{
    // Cash, debt and capital all start at the limit, so profit and interest would both go beyond
    // it if they were simply added.
    owe(maxAmount, maxAmount, Vehicle::Formula1);
    gang().geschaeft = 230;
    gang().kapital = maxAmount;
    startTurn({1, 5000});
    EXPECT_EQ(gang().geld, maxAmount);
    tapOk();
    EXPECT_TRUE(shows("confiscate your car"));
    EXPECT_EQ(std::tuple(gang().geld, gang().knast), std::tuple(0, 0));
    // The state left behind must still be one that the save accepts.
    EXPECT_TRUE(autosave());
}

} // namespace
} // namespace korvash
