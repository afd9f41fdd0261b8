/*
 * Tests rides and crimes in the underground and at the two train stations. An underground ride is
 * checked by where the gang stands afterwards, so that fixture puts the gang beside station 160
 * and the rides move it on. The helpers for the train station queue one roll just before the tap
 * that uses it. An attack on the mail train runs through a maze first, and a battle with the
 * guards follows only if the train was stopped.
 */
#include "buildings/pub_scene.h"
#include "buildings/train_station_scene.h"
#include "buildings/underground_scene.h"
#include "core/city_map.h"
#include "core/road_rules.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

class Underground : public CrimeSceneTest {
protected:
    Underground() { parkAtFirstStation(); }

    static void parkAtFirstStation()
    {
        gang().xpos = 21;
        gang().ypos = 14;
    }

    void pickDestination(int from, int to)
    {
        enter<UndergroundScene>(from);
        tap("Go by underground");
        tapBuilding(to);
    }
};

TEST_F(Underground, TheFareGrowsWithEverySecondMember)
{
    // The fare is a share times 1 + members / 2, rounded at the end: 1, 3 and 4 members pay 1, 2
    // and 3 shares. Three shares make 6130, not 3 * 2043 = 6129.
    for (const auto& [members, fare] : {std::pair{1, 2043}, {3, 4087}, {4, 6130}}) {
        // The ride before has left the gang at (43, 40).
        parkAtFirstStation();
        setMembers(members);
        pickDestination(160, 165);
        tapYes();
        EXPECT_FALSE(offers("Yes"));
        expectEnd("You enter the underground", -fare);
    }
    EXPECT_EQ(gang().cell(), (Cell{43, 40}));
    EXPECT_EQ(gang().kommt, Side::Right);
    EXPECT_TRUE(ubahn);
    EXPECT_TRUE(earned(Achievement::RideUnderground));
}

TEST_F(Underground, EveryRideEndsOnTheRoadBesideItsStation)
{
    // The order lets each ride start where the last one ended; 160 comes last and closes the
    // circle from 165.
    for (const int station : {161, 162, 163, 164, 165, 160}) {
        // Six fares in a row would otherwise come out of one purse.
        gang().geld = purse;
        pickDestination(station == 160 ? 165 : station - 1, station);
        tapYes();
        tapOk();

        const auto [column, row] = gang().cell();
        // The tile must be a road, whose types lie above Blocked and go up to JunctionLeft.
        EXPECT_THAT(typeAt({column, row}), testing::AllOf(testing::Gt(Blocked), testing::Le(JunctionLeft)));
        EXPECT_TRUE(canStandOn({column, row}, true)) << "a walker goes on from there, and can come back";
        // One of the four neighbours has to carry the code of the station.
        EXPECT_THAT((std::array{typeAt({column - 1, row}), typeAt({column + 1, row}), typeAt({column, row - 1}),
                                typeAt({column, row + 1})}),
                    testing::Contains(station));
    }
}

TEST_F(Underground, WithoutARideTheCarStays)
{
    pickDestination(160, 160);
    expectEnd("You are at this station at the moment.");

    pickDestination(160, 165);
    tapNo();
    expectGone();

    setMembers(10);
    pickDestination(160, 165);
    tapYes();
    // Ten members pay 1 + 10 / 2 = 6 shares, which is more than the purse holds.
    expectShortfall(2261);

    EXPECT_EQ(gang().cell(), (Cell{21, 14}));
    EXPECT_FALSE(ubahn);
    EXPECT_FALSE(earned(Achievement::RideUnderground));
}

TEST_F(Underground, ATicketBuysEasierPockets)
{
    for (const int luck : {29, 30}) {
        enter<UndergroundScene>(162);
        tap("on the platform");
        EXPECT_EQ(isCaughtPickingPockets(luck), luck < 30);
    }
    for (const int luck : {21, 22}) {
        enter<UndergroundScene>(162);
        tap("in the train");
        tapYes();
        EXPECT_EQ(gang().geld, purse - 50);
        EXPECT_THAT(page(), testing::StartsWith("Underground\n"));
        EXPECT_EQ(isCaughtPickingPockets(luck), luck < 22);
    }
}

TEST_F(Underground, NoTicketNoPockets)
{
    carry(49);
    enter<UndergroundScene>(162);
    tap("in the train");
    tapNo();
    expectGone();

    // The same scene serves the train station, where the text speaks of a train ticket.
    enter<UndergroundScene>(180);
    tap("in the train");
    EXPECT_THAT(page(), HasSubstr("A train ticket costs 50 EUR."));
    tapYes();
    expectShortfall(1);
}

class TrainStation : public CrimeSceneTest {
protected:
    void takeTrain(int from, int luck)
    {
        enter<TrainStationScene>(from);
        tap("Go to the platform");
        script({luck});
        tap("Go by train");
        tapYes();
    }

    void awaitMailTrain(int luck)
    {
        enter<TrainStationScene>(180);
        script({luck});
        tap("Attack a mail train");
    }
};

TEST_F(TrainStation, TrainsRunToTheOtherStation)
{
    setMembers(4);
    takeTrain(180, 2);
    // The fare hangs on the roll: with 2 the four members pay 601 EUR, with 3 only 1 EUR.
    expectEnd("You enter the train", -601);
    EXPECT_EQ(gang().cell(), (Cell{38, 39}));
    EXPECT_TRUE(ubahn);
    EXPECT_TRUE(earned(Achievement::RideTrain));

    takeTrain(181, 3);
    expectEnd("You enter the train", -1);
    EXPECT_EQ(gang().cell(), (Cell{7, 4}));
    EXPECT_EQ(gang().kommt, Side::Left);
}

TEST_F(TrainStation, OnlyTheHallHasATitlePicture)
{
    gGamestate->titleMode = TitleMode::Always;
    enter<TrainStationScene>(181);
    tapAnywhere();
    tap("Go to the platform");
    // The row is on offer without another tap to dismiss a picture.
    EXPECT_TRUE(offers("Go by train"));
}

TEST_F(TrainStation, ThePubTakesTheHallsPlace)
{
    enter<TrainStationScene>(181);
    tap("pub");
    EXPECT_NE(find<PubScene>(), nullptr);
    tap("Nothing.");
    EXPECT_TRUE(hasLeft());
}

TEST_F(TrainStation, TheMailTrainMayNotComeOrNotStop)
{
    awaitMailTrain(1);
    expectEnd("No mail train is in sight");

    awaitMailTrain(0);
    tapOk();
    loseMaze(*this);
    // Failing to stop the train costs nothing and does not bring the police.
    expectEnd("The train was able to go through");
}

TEST_F(TrainStation, AStoppedMailTrainIsDefendedByHeavilyArmedGuards)
{
    awaitMailTrain(2);
    tapOk();
    // The guards are armed once the maze is won, so their rolls must be queued before: 0 gives a
    // rifle, 1 a machine gun.
    script({0, 1, 2, 3, 4});
    winMaze(*this);
    EXPECT_EQ(gegnerbande.mitglied[1].waffe, Weapon::Rifle);
    EXPECT_EQ(gegnerbande.mitglied[2].waffe, Weapon::MachineGun);
    startBattle();
    loseBattle(*this);
    expectArrest("The guardians were too strong");

    awaitMailTrain(2);
    tapOk();
    winMaze(*this);
    startBattle({799});
    winBattle(*this);
    expectEnd("a value of 11990 EUR.", 11990, 2);
    EXPECT_TRUE(earned(Achievement::RobMailTrain));
    EXPECT_EQ(verbrechen, 0);
}

} // namespace
} // namespace korvash
