/*
 * Feeds frame times to the estimate of the screen's rate and checks that it settles on a rate that
 * screens have, ignoring missed frames and pauses.
 */
#include "engine/frame_pace.h"

#include <gtest/gtest.h>

namespace korvash {
namespace {

TEST(FramePace, FollowsTheScreensRateButNotItsHitchesAndPauses)
{
    FramePace pace(1.0 / 60);
    const auto play = [&](int frames, double seconds, int everyHowManyAHitch = 0) {
        // Every so many frames, one takes twice as long, as when the screen skips a refresh; 0
        // means none.
        for (int frame = 1; frame <= frames; ++frame)
            pace.add(everyHowManyAHitch && frame % everyHowManyAHitch == 0 ? 2 * seconds : seconds);
    };

    play(200, 1.0 / 60, 5); // a frame in five missed
    EXPECT_DOUBLE_EQ(pace.interval(), 1.0 / 60);
    play(4, 0.25); // waiting for a tap
    EXPECT_DOUBLE_EQ(pace.interval(), 1.0 / 60);
    play(100, 1.0 / 55);
    EXPECT_DOUBLE_EQ(pace.interval(), 1.0 / 55);
    play(100, 1 / 143.86); // as a screen of 144 a second may be
    EXPECT_DOUBLE_EQ(pace.interval(), 1.0 / 144);
}

TEST(FramePace, KeepsToTheRatesThatScreensHave)
{
    // Rates are held between 24 and 240, both for the starting value and for one learned from 60
    // frames.
    for (const auto& [seconds, rate] : {std::pair{5.0, 24}, {0.25, 24}, {1.0 / 20, 24}, {1.0 / 500, 240}}) {
        FramePace pace(seconds);
        EXPECT_DOUBLE_EQ(pace.interval(), 1.0 / rate) << seconds << " s asked for";
        pace = FramePace(1.0 / 60);
        for (int frame = 0; frame < 60; ++frame)
            pace.add(seconds);
        EXPECT_DOUBLE_EQ(pace.interval(), 1.0 / rate) << seconds << " s a frame";
    }
}

} // namespace
} // namespace korvash
