#include "overview_map.h"

#include "core/city_map.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvash::bake {
namespace {

// As white text is measured against its ground, from 1 (alike) to 21 (black).
double contrastWithWhite(std::uint32_t pixel)
{
    const auto linear = [&](int shift) {
        const double value = (pixel >> shift & 0xff) / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
    return 1.05 / (luminance + 0.05);
}

// Ten pixels to a cell; a building's label stands about its block's middle, which is its bottom right cell's top left
// corner.
TEST(OverviewMap, EveryBuildingIsDarkWhereItsWhiteLabelStandsWhateverItsTilesLookLike)
{
    Atlas atlas;
    const auto white = [](double density) {
        Image tile(static_cast<int>(std::ceil(51 * density)), static_cast<int>(std::ceil(53 * density)));
        const Image::Painter paint = tile.painter();
        cairo_set_source_rgb(paint.get(), 1, 1, 1);
        cairo_paint(paint.get());
        return tile;
    };
    for (int tile = 0; tile <= 130; ++tile) {
        atlas.add(fmt::format("tile{}.png", tile), 51, 53, white, "white.svg");
    }
    const Image map = drawOverviewMap(atlas);

    int labels = 0;
    for (int row = 1; row <= mapRows; ++row) {
        for (int column = 1; column <= mapColumns; ++column) {
            const int tile = tileAt({column, row});
            const bool labelled =
                (tile >= 20 && tile <= 88 && tile % 4 == 0) || tile == 96 || tile == 100 || tile == 104;
            if (!labelled) {
                continue;
            }
            ++labels;
            int pale = 0;
            int pixels = 0;
            for (int y = -3; y < 6; ++y) {
                for (int x = -5; x < 8; ++x, ++pixels) {
                    pale += contrastWithWhite(map.pixel(10 * (column - 1) + x, 10 * (row - 1) + y)) < 3;
                }
            }
            EXPECT_LE(pale, pixels / 10) << "building " << typeAt({column, row}) << " at " << column << ", " << row;
        }
    }
    EXPECT_EQ(labels, 63 + 3);
}

} // namespace
} // namespace korvash::bake
