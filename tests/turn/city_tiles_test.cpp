/*
 * Checks that a loop of three frames played forth and back runs 1, 2, 3, 2, ready to begin again
 * at 1.
 */
#include "turn/city_tiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvash {
namespace {

TEST(CityTiles, APingPongLoopDoesNotDoubleItsEnds)
{
    // A delay of 10 becomes 1.0, and 2 becomes 0.2.
    const animationtyp loop{.frames = 3, .pingpong = 1, .delay = {10, 2, 4}, .anim = 7};
    EXPECT_THAT(createAnimationFramesForAni(loop),
                testing::ElementsAre(testing::FieldsAre("anim_7_1.png", 1.0f), testing::FieldsAre("anim_7_2.png", 0.2f),
                                     testing::FieldsAre("anim_7_3.png", 0.4f),
                                     testing::FieldsAre("anim_7_2.png", 0.2f)));
}

} // namespace
} // namespace korvash
