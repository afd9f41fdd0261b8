#include "soak/player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvash::soak {
namespace {

/// scripts/soak plays the same game again from its seed.
Record play(unsigned seed)
{
    Player player(seed);
    SCOPED_TRACE(fmt::format("seed {}: {}", seed, player.setup().describe()));
    EXPECT_NO_THROW(player.playToVictory()) << player.game.page();
    EXPECT_THAT(player.referee.record.layoutFlaws, testing::IsEmpty());
    return player.referee.record;
}

class WholeGame : public testing::TestWithParam<unsigned> {};

TEST_P(WholeGame, PlaysFromTheFirstLaunchToVictory)
{
    play(GetParam());
}

// One to four players, in both languages and on all three screens.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Values(110, 111, 112, 113), testing::PrintToStringParamName());

// Names as long as the wizard's field takes, in its widest letters, on a screen of 1136 x 640: the one game begins in
// English and the other in German, and in both the owner of a loan shark's office is asked by name whether he sells.
INSTANTIATE_TEST_SUITE_P(LongNames, WholeGame, testing::Values(27, 30));

TEST(WholeGames, EnterEveryKindOfBuildingAndEveryMaze)
{
    // Any change to the rules sends a seed down another road, so it takes as many games as it takes.
    constexpr unsigned mostGames = 20;

    auto missing = Record().entered;
    ASSERT_EQ(missing.size(), 18u + 6u);
    for (unsigned seed = 1; seed <= mostGames && !missing.empty(); ++seed) {
        const Record record = play(seed);
        std::erase_if(missing, [&](const auto& place) { return record.entered.at(place.first) > 0; });
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
} // namespace korvash::soak
