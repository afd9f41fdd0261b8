/*
 * Pins how the window size follows from the desktop and how a viewport maps between page units and
 * output pixels.
 */
#include "platform/canvas.h"
#include "platform/desktop.h"

#include <gtest/gtest.h>

namespace korvash {
namespace {

TEST(WindowShape, GrowsInStepsOfAHalfAndNeverShrinksBelowThePage)
{
    EXPECT_EQ(windowSizeFor({800, 600}), Size(1136, 640));
    // 1680 / 1136 is about 1.48, just short of the next step, so the scale stays at 1.
    EXPECT_EQ(windowSizeFor({1680, 1050}), Size(1136, 640));
    EXPECT_EQ(windowSizeFor({1920, 1080}), Size(1704, 960));
    EXPECT_EQ(windowSizeFor({3440, 1440}), Size(2272, 1280));
}

TEST(WindowShape, AResizedWindowKeepsTheShapeAndTapsStillLand)
{
    const Viewport tall({1136, 640}, {568, 1000});
    const SDL_Rect picture = tall.toOutput({{}, {1136, 640}});
    // The width limits the scale to 0.5, and the spare 1000 - 320 rows are split evenly, 340
    // above.
    EXPECT_EQ(Rect({picture.x, picture.y}, {picture.w, picture.h}), Rect({0, 340}, {568, 320}));
    EXPECT_EQ(tall.toView({50, 340}), Vec2(100, 640));
}

TEST(WindowShape, TilesMeetWithoutASeamAtAnyZoom)
{
    for (int width = 568; width < 2600; width += 71) {
        const Viewport port({1704, 960}, {width, 2000});
        for (int column = 0; column < 22; ++column) {
            // Width 568 makes a tile 25.5 pixels wide.
            const SDL_Rect left = port.toOutput({{76.5 * column, 0}, {76.5, 79.5}});
            EXPECT_EQ(left.x + left.w, port.toOutput({{76.5 * (column + 1), 0}, {76.5, 79.5}}).x);
        }
    }
}

} // namespace
} // namespace korvash
