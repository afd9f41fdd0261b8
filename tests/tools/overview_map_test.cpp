#include "overview_map.h"

#include "core/city_map.h"
#include "engine/picture_scales.h"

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

void addWhiteTiles(Atlas& atlas)
{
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
}

bool isLabelled(int tile)
{
    return (tile >= 20 && tile <= 88 && tile % 4 == 0) || tile == 96 || tile == 100 || tile == 104;
}

// Ten pixels to a cell; a building's label is centred on its block's middle, which is its bottom right cell's top left
// corner, and the widest, "We", is 15 units across.
TEST(OverviewMap, EveryBuildingIsDarkWhereItsWhiteLabelStandsWhateverItsTilesLookLike)
{
    Atlas atlas;
    addWhiteTiles(atlas);
    const Image map = drawOverviewMap(atlas);

    int labels = 0;
    for (int row = 1; row <= mapRows; ++row) {
        for (int column = 1; column <= mapColumns; ++column) {
            if (!isLabelled(tileAt({column, row}))) {
                continue;
            }
            ++labels;
            int pale = 0;
            int pixels = 0;
            for (int y = -3; y < 6; ++y) {
                for (int x = -8; x < 8; ++x, ++pixels) {
                    pale += contrastWithWhite(map.pixel(10 * (column - 1) + x, 10 * (row - 1) + y)) < 3;
                }
            }
            EXPECT_LE(pale, pixels / 10) << "building " << typeAt({column, row}) << " at " << column << ", " << row;
        }
    }
    EXPECT_EQ(labels, 63 + 3);
}

// The game shows the map a texel for each pixel, so a roof whose edge fell inside a pixel would have a soft edge there.
// Its outline fills the pixels just inside its edges, and the ground just outside them is not mixed with it.
TEST(OverviewMap, EveryRoofBeginsAndEndsOnWholePixelsInEveryWindowThatTheGameOpens)
{
    Atlas atlas;
    addWhiteTiles(atlas);
    for (const float scale : pictureScales) {
        const double density = fullMapScale * scale;
        const Image map = drawOverviewMap(atlas, density);
        const auto pixels = [&](int units) { return static_cast<int>(std::lround(units * density)); };
        int roofs = 0;
        for (int row = 2; row <= mapRows; ++row) {
            for (int column = 2; column <= mapColumns; ++column) {
                if (!isLabelled(tileAt({column, row}))) {
                    continue;
                }
                ++roofs;
                // The block covers this cell and the three above it and to its left.
                const int left = pixels(10 * (column - 2));
                const int right = pixels(10 * column) - 1;
                const int top = pixels(10 * (row - 2));
                const int bottom = pixels(10 * row) - 1;
                const int middleX = (left + right) / 2;
                const int middleY = (top + bottom) / 2;
                struct Side {
                    int x, y, outwardX, outwardY;
                    Cell beyond;
                };
                for (const Side& side :
                     {Side{left, middleY, -1, 0, {column - 2, row}}, Side{right, middleY, 1, 0, {column + 1, row}},
                      Side{middleX, top, 0, -1, {column, row - 2}}, Side{middleX, bottom, 0, 1, {column, row + 1}}}) {
                    const std::string where = fmt::format("roof at {}, {} at {} times the page, its side at {}, {}",
                                                          column, row, scale, side.x, side.y);
                    EXPECT_EQ(map.pixel(side.x, side.y), 0xff1a1424) << where;
                    if (isOnMap(side.beyond) && !isBuildingCode(typeAt(side.beyond))) {
                        EXPECT_EQ(map.pixel(side.x + side.outwardX, side.y + side.outwardY),
                                  map.pixel(side.x + 2 * side.outwardX, side.y + 2 * side.outwardY))
                            << where;
                    }
                }
            }
        }
        EXPECT_EQ(roofs, 63 + 3);
    }
}

} // namespace
} // namespace korvash::bake
