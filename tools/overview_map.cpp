#include "overview_map.h"

#include "core/city_map.h"

namespace korvash::bake {
namespace {

constexpr int cellSize = 10;

// At ten pixels a tile's detail is only noise, so a wash of one of the palette's colours goes over each.
struct Wash {
    unsigned colour;
    double strength;
};

Wash washFor(int type)
{
    constexpr Wash scenery{0x1d5c34, 0.55};
    constexpr Wash road{0xa9b0c6, 0.8};
    constexpr Wash highway{0xe8c58c, 0.75};
    constexpr Wash building{0x4b2070, 0.8};
    return type == Blocked ? scenery : isBuildingCode(type) ? building : isHighway(type) ? highway : road;
}

void lay(Wash wash, Image& image, const Rect& area)
{
    const auto channel = [&](int shift) { return (wash.colour >> shift & 0xff) / 255.0; };
    const Image::Painter paint = image.painter();
    cairo_set_source_rgba(paint.get(), channel(16), channel(8), channel(0), wash.strength);
    cairo_rectangle(paint.get(), area.x, area.y, area.width, area.height);
    cairo_fill(paint.get());
}

} // namespace

Image drawOverviewMap(const Atlas& atlas)
{
    Image map(mapColumns * cellSize, mapRows * cellSize);
    for (int row = 1; row <= mapRows; ++row) {
        for (int column = 1; column <= mapColumns; ++column) {
            const std::string name = fmt::format("tile{}.png", tileAt({column, row}) - 1);
            const Image* tile = atlas.find(name);
            if (!tile) {
                throw BakeError("city_map.cpp", "cell {},{} shows {}, which is on no sheet", column, row, name);
            }
            const Rect area{(column - 1) * cellSize, (row - 1) * cellSize, cellSize, cellSize};
            map.draw(*tile, area);
            lay(washFor(typeAt({column, row})), map, area);
        }
    }
    return map;
}

} // namespace korvash::bake
