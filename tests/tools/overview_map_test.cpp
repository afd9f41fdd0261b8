#include "overview_map.h"

#include "core/city_map.h"
#include "engine/picture_scales.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// Where the letters of a label lie on its block, in units from the block's top left: it begins 5 units in and stands
// on the line 16 units down, and its widest, "We" and "Wa", are 15 units across, which their roofs reach beyond the
// block to hold.
constexpr double lettersLeft = 4.5;
constexpr double lettersRight = 19.5;
constexpr double lettersTop = 6.5;
constexpr double lettersBottom = 14;

TEST(OverviewMap, EveryRoofIsDarkWhereItsWhiteLabelStandsWhateverItsTilesLookLikeInEveryWindowThatTheGameOpens)
{
    Atlas atlas;
    addWhiteTiles(atlas);
    for (const float scale : pictureScales) {
        const double density = fullMapScale * scale;
        const Image map = drawOverviewMap(atlas, density);
        const auto pixelsBetween = [&](double from, double to) {
            std::vector<int> pixels;
            for (int pixel = static_cast<int>(from * density); (pixel + 0.5) / density < to; ++pixel) {
                if ((pixel + 0.5) / density >= from)
                    pixels.push_back(pixel);
            }
            return pixels;
        };
        int labels = 0;
        for (int row = 2; row <= mapRows; ++row) {
            for (int column = 2; column <= mapColumns; ++column) {
                if (!mapLabelOf(tileAt({column, row}))) {
                    continue;
                }
                ++labels;
                const double left = 10.0 * (column - 2);
                const double top = 10.0 * (row - 2);
                int pale = 0;
                for (const int y : pixelsBetween(top + lettersTop, top + lettersBottom)) {
                    for (const int x : pixelsBetween(left + lettersLeft, left + lettersRight)) {
                        pale += contrastWithWhite(map.pixel(x, y)) < 3;
                    }
                }
                EXPECT_EQ(pale, 0) << "building " << typeAt({column, row}) << " at " << column << ", " << row << " at "
                                   << scale << " times the page";
            }
        }
        EXPECT_EQ(labels, 63 + 3);
    }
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
        std::vector<Rect> roofs;
        for (int row = 2; row <= mapRows; ++row) {
            for (int column = 2; column <= mapColumns; ++column) {
                if (mapLabelOf(tileAt({column, row}))) {
                    roofs.push_back(roofArea({column - 1, row - 1}));
                }
            }
        }
        // Where a roof overhangs its block, its neighbour's edge lies under it.
        const auto underAnother = [&](const Rect& roof, int x, int y) {
            const double unitsX = (x + 0.5) / density;
            const double unitsY = (y + 0.5) / density;
            return std::ranges::any_of(roofs, [&](const Rect& other) {
                return other.x != roof.x && other.x <= unitsX && unitsX < other.x + other.width && other.y <= unitsY &&
                       unitsY < other.y + other.height;
            });
        };
        for (int row = 2; row <= mapRows; ++row) {
            for (int column = 2; column <= mapColumns; ++column) {
                if (!mapLabelOf(tileAt({column, row}))) {
                    continue;
                }
                // The block covers this cell and the three above it and to its left.
                const Rect area = roofArea({column - 1, row - 1});
                const int left = pixels(area.x);
                const int right = pixels(area.x + area.width) - 1;
                const int top = pixels(area.y);
                const int bottom = pixels(area.y + area.height) - 1;
                const int middleX = (left + right) / 2;
                const int middleY = (top + bottom) / 2;
                struct Side {
                    int x, y, outwardX, outwardY;
                    Cell beyond;
                };
                const int beyondRight = (area.x + area.width) / 10 + 1;
                for (const Side& side :
                     {Side{left, middleY, -1, 0, {column - 2, row}}, Side{right, middleY, 1, 0, {beyondRight, row}},
                      Side{middleX, top, 0, -1, {column, row - 2}}, Side{middleX, bottom, 0, 1, {column, row + 1}}}) {
                    const std::string where = fmt::format("roof at {}, {} at {} times the page, its side at {}, {}",
                                                          column, row, scale, side.x, side.y);
                    if (underAnother(area, side.x, side.y)) {
                        continue;
                    }
                    EXPECT_EQ(map.pixel(side.x, side.y), 0xff0e0a14) << where;
                    if (isOnMap(side.beyond) && !isBuildingCode(typeAt(side.beyond))) {
                        EXPECT_EQ(map.pixel(side.x + side.outwardX, side.y + side.outwardY),
                                  map.pixel(side.x + 2 * side.outwardX, side.y + 2 * side.outwardY))
                            << where;
                    }
                }
            }
        }
        EXPECT_EQ(roofs.size(), 63u + 3u);
    }
}

} // namespace
} // namespace korvash::bake
