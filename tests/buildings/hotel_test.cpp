/*
 * Tests renting and robbing at the hotel, building 132. The fixture queues scripted dice rolls,
 * enters the scene and taps a wish; the tests then compare the closing text, the change in money
 * and the change in points, which expectEnd() takes in that order. The gang and the latest crime
 * live in global state, so a later step of a test starts from what an earlier one left there.
 */
#include "buildings/hotel_scene.h"
#include "core/enemies.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"

namespace korvash {
namespace {

class Hotel : public CrimeSceneTest {
protected:
    void ask(std::string_view wish, int code = 132)
    {
        enter<HotelScene>(code);
        tap(wish);
    }

    void rob(std::initializer_list<int> rolls)
    {
        // Entering the building of the latest crime ends in an arrest, so a second robbery in one
        // test needs the mark cleared first.
        verbrechen = 0;
        script(rolls);
        ask("Hand over the till");
        EXPECT_EQ(verbrechen, 132);
    }
};

TEST_F(Hotel, RentingARoomCostsTheRentAndEarnsAPoint)
{
    ask("A room!");
    EXPECT_THAT(page(), HasSubstr("(0 - 100)"));
    typeNumber(3);
    expectEnd("You pay your rent", -300, 1);
    EXPECT_EQ(gang().hotel, 132);
    EXPECT_EQ(gang().miete, 3);
    EXPECT_TRUE(earned(Achievement::RentRoom));
}

TEST_F(Hotel, NoMonthsRentNoRoom)
{
    ask("A room!");
    typeNumber(0);
    expectEnd("You pay your rent");
    EXPECT_EQ(gang().hotel, 0);
    EXPECT_FALSE(earned(Achievement::RentRoom));
}

TEST_F(Hotel, FurtherMonthsCostWhatTheRankAsksAndEarnNothing)
{
    gang().hotel = 132;
    // Two months cost 100, 200, 200 and 300 EUR, and four rounds of two months add up to the 8 in
    // miete.
    for (const auto& [rank, rent] : {std::pair{3, 50}, {4, 100}, {6, 100}, {7, 150}}) {
        gang().status = rank;
        ask("pay my rent");
        typeNumber(2);
        expectEnd("You pay your rent", -2 * rent);
    }
    EXPECT_EQ(gang().miete, 8);
}

TEST_F(Hotel, OneRoomForEachGangAndOneGangForEachRoom)
{
    anzahl_spieler = 2;
    bande[2].hotel = 132;
    // The braces must come out unchanged, which they would not if the name were used as a format
    // string.
    bande[2].leader().name = "Big {} Bertha";
    ask("A room!");
    expectEnd("occupied by Big {} Bertha.");

    gang().hotel = 130;
    ask("A room!", 131);
    expectEnd("You have a room already");
    ask("pay my rent", 131);
    expectEnd("You don't have a room in this hotel");
    EXPECT_EQ(gang().hotel, 130);
}

TEST_F(Hotel, NobodyRobsHisOwnHotel)
{
    gang().hotel = 132;
    ask("Hand over the till");
    expectEnd("It would be adverse");
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Hotel, AScaredPorterPaysButThePoliceStayAround)
{
    // Roll 6 makes the porter pay; 9999 then gives 100 + 9999 / 2 = 5099, with the half rounded
    // down.
    rob({6, 9999});
    expectEnd("You get away with 5099 EUR.", 5099, 1);
    EXPECT_TRUE(earned(Achievement::RobHotel));

    enter<HotelScene>(132);
    EXPECT_FALSE(offers("A room!"));
    expectArrest("You were here a short time before");
}

TEST_F(Hotel, ALostFightBringsThePoliceAndAWonOneTheTill)
{
    rob({1});
    EXPECT_EQ(gegnerbande.name, "Porter");
    startBattle();
    loseBattle(*this);
    expectArrest("The police already were alerted");
    EXPECT_FALSE(earned(Achievement::RobHotel));

    rob({2});
    EXPECT_EQ(gegnerbande.name, "Toughs");
    startBattle({13999});
    winBattle(*this);
    expectEnd("You get away with 7099 EUR.", 7099, 1);
    EXPECT_TRUE(earned(Achievement::RobHotel));
}

TEST_F(Hotel, ThePortersFriendIsTheBossOfTheGangThatFights)
{
    rob({5, 11});
    EXPECT_EQ(gegnerbande.name, wagenbesitzer[7].name);
    EXPECT_THAT(page(), HasSubstr("The porter is friends with Major Ruckus."));
}

} // namespace
} // namespace korvash
