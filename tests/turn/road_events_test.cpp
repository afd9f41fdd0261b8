/*
 * Checks two events on the road whose outcome hangs on a dice roll: a police control and the
 * collection of a ransom. The tests set rank, passports or ransoms in the gang's record, script
 * the roll and start the scene, then read the page and the record. A bad outcome offers an escape
 * attempt, or a maze in the case of the runaway boy.
 */
#include "support/game_test.h"
#include "support/mazes.h"
#include "turn/collect_ransom_scene.h"
#include "turn/police_control_scene.h"

namespace korvash {
namespace {

class RoadCheck : public GameTest {
protected:
    void getStopped(std::initializer_list<int> rolls)
    {
        // The roll must be queued before the scene starts, because its verdict is reached during
        // the wait.
        script(rolls);
        push(createScene<PoliceControlScene>());
        wait(2.1);
    }
};

TEST_F(RoadCheck, ABeginnerNeedsNoPapers)
{
    setMembers(10);
    const int drawn = machine.rollsDrawn;
    getStopped({});
    // A gang of rank 0 is let go without a roll, even with ten members and no passports.
    EXPECT_EQ(machine.rollsDrawn, drawn);
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_F(RoadCheck, CounterfeitMoneyIsFoundFirstAndTakenAway)
{
    gang().status = 1;
    blueten_besitz = true;
    getStopped({2});
    EXPECT_THAT(page(), HasSubstr("counterfeit money"));
    EXPECT_TRUE(offers("Escape attempt"));
    EXPECT_FALSE(blueten_besitz);
}

TEST_F(RoadCheck, AKnownGangNeedsLuckAndPassportsForHalfItsMembers)
{
    // A higher rank needs a higher roll: 3 is enough at rank 2 but not at rank 3. Half the members
    // is rounded down, so 1 passport will do for 3 members and none for a single one, while 10
    // need 5.
    const struct {
        int rank, luck, members, passports;
        std::string_view verdict;
    } cases[] = {{2, 2, 1, 1, "poster"}, {2, 3, 1, 0, "okay"},  {3, 3, 1, 1, "poster"},
                 {3, 1, 3, 1, "okay"},   {3, 1, 10, 5, "okay"}, {3, 1, 10, 4, "criminals file"}};
    for (const auto& [rank, luck, members, passports, verdict] : cases) {
        gang().status = rank;
        setMembers(members);
        for (int n = 1; n <= members; ++n)
            gang().mitglied[n].pass = n <= passports;
        getStopped({luck});
        EXPECT_THAT(page(), HasSubstr(verdict));
        EXPECT_EQ(offers("Escape attempt"), verdict != "okay");
    }
}

class RansomPickUp : public GameTest {
protected:
    static constexpr int drop = 121;

    RansomPickUp()
    {
        // Both sums are set from the start, but a ransom waits for collection only once a test
        // sets its deport or deport_pol.
        gang().geld = 0;
        gang().lgeld = 20000;
        gang().lgeld_pol = 14000;
    }

    void arrive(int luck)
    {
        script({luck});
        enter<CollectRansomScene>(drop);
    }
};

TEST_F(RansomPickUp, TwoRansomsInOnePlaceTakeTwoVisits)
{
    gang().deport = gang().deport_pol = drop;
    arrive(2);
    tapOk();
    EXPECT_EQ(gang().geld, 20000);
    // One visit settles one ransom, the one in deport first, and leaves the other for the next.
    EXPECT_EQ(gang().deport, 0);
    EXPECT_EQ(gang().deport_pol, drop);

    arrive(7);
    tapOk();
    EXPECT_EQ(gang().geld, 34000);
    EXPECT_EQ(gang().punkte, 2);
    EXPECT_EQ(gang().deport_pol, 0);
    EXPECT_TRUE(hasLeft());
}

TEST_F(RansomPickUp, AnAmbushFreesTheHostage)
{
    gang().deport = gang().deport_pol = drop;
    // The first ambush costs the ransom in deport, the second the one in deport_pol; nothing is
    // paid out.
    for (const int luck : {4, 6}) {
        arrive(luck);
        EXPECT_TRUE(offers("Escape attempt"));
    }
    EXPECT_EQ(gang().deport, 0);
    EXPECT_EQ(gang().deport_pol, 0);
    EXPECT_EQ(gang().geld, 0);
}

TEST_F(RansomPickUp, TheRunawayBoyMustBeCaught)
{
    // The failed chase has to come first: cash is not reset between the passes, so after a success
    // it could no longer be 0.
    for (const bool caught : {false, true}) {
        gang().deport = drop;
        arrive(5);
        tapOk();
        caught ? winMaze(*this) : loseMaze(*this);
        tapOk();
        EXPECT_EQ(gang().geld, caught ? 20000 : 0);
        EXPECT_EQ(gang().deport, 0);
        EXPECT_TRUE(hasLeft());
    }
}

} // namespace
} // namespace korvash
