#include "overview_map.h"

#include "core/city_map.h"

namespace korvash::bake {
namespace {

constexpr int cellSize = 10;

// Lays the palette's night blue over everything.
void dim(Image& image)
{
    const Image::Painter paint = image.painter();
    cairo_set_source_rgba(paint.get(), 0x23 / 255.0, 0x20 / 255.0, 0x4a / 255.0, 0.42);
    cairo_paint(paint.get());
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
            map.draw(*tile, {(column - 1) * cellSize, (row - 1) * cellSize, cellSize, cellSize});
        }
    }
    dim(map);
    return map;
}

} // namespace korvash::bake
