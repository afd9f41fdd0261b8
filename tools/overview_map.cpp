#include "overview_map.h"

#include "core/city_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace korvash::bake {
namespace {

constexpr int cellSize = overviewCell;

int pixelsOf(int units, double density)
{
    return static_cast<int>(std::lround(units * density));
}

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
    return type == Blocked ? scenery : isHighway(type) ? highway : road;
}

void setColour(cairo_t* paint, unsigned colour, double alpha = 1)
{
    const auto channel = [&](int shift) { return (colour >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(paint, channel(16), channel(8), channel(0), alpha);
}

void lay(Wash wash, Image& image, const Rect& area)
{
    const Image::Painter paint = image.painter();
    setColour(paint.get(), wash.colour, wash.strength);
    cairo_rectangle(paint.get(), area.x, area.y, area.width, area.height);
    cairo_fill(paint.get());
}

// The palette's colours that the roofs use, and the darker one of the outline round each roof, which nothing else uses.
enum Colour : unsigned {
    outline = 0x0e0a14,
    ink = 0x1a1424,
    night = 0x23204a,
    slate = 0x3d4266,
    steel = 0x6b7394,
    silver = 0xa9b0c6,
    mist = 0xdde2ee,
    white = 0xffffff,
    navy = 0x1c2f8a,
    blue = 0x2f62d9,
    sky = 0x7cb0ff,
    petrol = 0x14666e,
    teal = 0x25b0a8,
    forest = 0x1d5c34,
    green = 0x36a043,
    lime = 0x9bd64a,
    wine = 0x7a1530,
    red = 0xd92b35,
    rust = 0xb4501e,
    orange = 0xf58a1f,
    gold = 0xffc629,
    umber = 0x452618,
    brown = 0x7d4a2a,
    tan = 0xbd8450,
    plum = 0x4b2070,
    purple = 0x8a45c2,
    pink = 0xff7fc0,
};

// A building seen from straight above fills its block of 2 x 2 cells, which is 20 units across. The map's label begins
// 5 units in from its left and stands on the line 16 units down, so that its letters cover from about 4.5 across to
// 18.5 (the widest to the edge), and 6.5 down to 14 (a p's tail to 16.5): whatever lies there is dark enough for white
// letters, and what tells the buildings apart besides their colours sits above, below and to the left of it.
constexpr double block = 2 * cellSize;

void box(cairo_t* paint, double x, double y, double width, double height, unsigned colour)
{
    setColour(paint, colour);
    cairo_rectangle(paint, x, y, width, height);
    cairo_fill(paint);
}

void shape(cairo_t* paint, std::initializer_list<std::pair<double, double>> corners, unsigned colour)
{
    for (const auto& [x, y] : corners) {
        cairo_line_to(paint, x, y);
    }
    cairo_close_path(paint);
    setColour(paint, colour);
    cairo_fill(paint);
}

void disc(cairo_t* paint, double x, double y, double radius, unsigned colour)
{
    cairo_new_sub_path(paint);
    cairo_arc(paint, x, y, radius, 0, 2 * std::numbers::pi);
    setColour(paint, colour);
    cairo_fill(paint);
}

void line(cairo_t* paint, std::initializer_list<std::pair<double, double>> points, unsigned colour, double width)
{
    for (const auto& [x, y] : points) {
        cairo_line_to(paint, x, y);
    }
    setColour(paint, colour);
    cairo_set_line_width(paint, width);
    cairo_stroke(paint);
}

// Lit from the top left: the sides that face it take the light colour, the others the dark one.
enum class Form {
    Flat,    // a parapet round a flat roof
    Hipped,  // four slopes up to a short ridge
    Gabled,  // two slopes, the ridge across
    Vaulted, // a barrel roof on ribs
    Ground,  // open ground, as a playground or an apron has
};

struct Roof {
    Form form;
    unsigned light;
    unsigned body;
    unsigned dark;
    void (*details)(cairo_t*);
    // Units by which a flat roof reaches beyond its block to the right, over the edge of the cell beside it: the
    // widest labels, "We" and "Wa", run to the very edge of the block and a little past it.
    int overhang = 0;
};

void drawForm(cairo_t* paint, const Roof& roof)
{
    switch (roof.form) {
    case Form::Flat: {
        const double width = block + roof.overhang;
        box(paint, 0, 0, width, block, roof.dark);
        shape(paint, {{0, 0}, {width, 0}, {width - 2, 2}, {2, 2}, {2, block - 2}, {0, block}}, roof.light);
        box(paint, 2, 2, width - 4, block - 4, roof.body);
        box(paint, 2, 2, width - 4, 1, roof.dark); // the parapet's shadow on the roof
        break;
    }
    case Form::Hipped:
        box(paint, 0, 0, block, block, roof.dark);
        shape(paint, {{0, 0}, {block, 0}, {14, 10}, {6, 10}, {0, block}}, roof.body);
        line(paint, {{1, block}, {1, 1}, {block, 1}}, roof.light, 1);
        line(paint, {{0, 0}, {6, 10}, {0, block}}, ink, 0.6);
        line(paint, {{block, 0}, {14, 10}, {block, block}}, ink, 0.6);
        line(paint, {{6, 10}, {14, 10}}, ink, 1);
        break;
    case Form::Gabled:
        box(paint, 0, 0, block, block, roof.dark);
        box(paint, 0, 0, block, 10, roof.body);
        line(paint, {{0, 1}, {block, 1}}, roof.light, 1);
        for (int rib = 0; 3 + 3.5 * rib < block; ++rib) {
            const double x = 3 + 3.5 * rib;
            line(paint, {{x, 2}, {x, block}}, ink, 0.5);
        }
        line(paint, {{0, 10}, {block, 10}}, ink, 1);
        break;
    case Form::Vaulted:
        box(paint, 0, 0, block, 5, roof.light);
        box(paint, 0, 5, block, 9, roof.body);
        box(paint, 0, 14, block, 6, roof.dark);
        for (int rib = 1; 4 * rib < block; ++rib) {
            const double x = 4.0 * rib;
            line(paint, {{x, 0}, {x, block}}, ink, 0.6);
        }
        break;
    case Form::Ground: box(paint, 0, 0, block, block, roof.body); break;
    }
}

constexpr auto roofs = std::to_array<Roof>({
    // car dealer: a flat showroom roof and bunting along the front
    {Form::Flat, teal, petrol, night,
     [](cairo_t* paint) {
         constexpr std::array<unsigned, 3> flags{red, gold, sky};
         for (int flag = 0; flag < 6; ++flag) {
             const double x = 1.5 + 3 * flag;
             shape(paint, {{x, 17}, {x + 3, 17}, {x + 1.5, 19.5}}, flags.at(flag % 3));
         }
     }},
    // weapon dealer: a bunker in camouflage, with a target by the door
    {Form::Flat, green, forest, ink,
     [](cairo_t* paint) {
         disc(paint, 5, 4, 1.4, umber);
         disc(paint, 16, 3.8, 1.3, green);
         disc(paint, 15.5, 16.8, 1.2, green);
         disc(paint, 3, 17.5, 2, white);
         disc(paint, 3, 17.5, 1.3, red);
         disc(paint, 3, 17.5, 0.5, white);
     },
     2},
    // pub: a tiled roof with its chimney
    {Form::Hipped, rust, brown, umber, [](cairo_t* paint) { box(paint, 15, 1.5, 2.5, 3, wine); }},
    // hotel: its five stars along the top
    {Form::Flat, blue, navy, night,
     [](cairo_t* paint) {
         for (int star = 0; star < 5; ++star) {
             disc(paint, 4 + 3 * star, 3.5, 0.9, gold);
         }
         box(paint, 8, 17, 4, 3, red); // the carpet
     }},
    // bank: a stone roof with its golden dome and the columns in front
    {Form::Flat, silver, steel, slate,
     [](cairo_t* paint) {
         disc(paint, 10, 3.2, 2.4, orange);
         disc(paint, 9.6, 2.8, 1.9, gold);
         for (int column = 0; column < 5; ++column) {
             box(paint, 3.5 + 3 * column, 17, 1.2, 2.5, white);
         }
     }},
    // counterfeiter: a tin shed with a banknote pinned to the front
    {Form::Gabled, steel, slate, night,
     [](cairo_t* paint) {
         box(paint, 13, 15.5, 6, 3.5, green);
         box(paint, 14, 16.3, 4, 1.9, lime);
     }},
    // underground: the canopy over the stairs, a train running by behind
    {Form::Flat, slate, night, ink,
     [](cairo_t* paint) {
         box(paint, 2, 1, 16, 3, gold);
         for (int window = 0; window < 4; ++window) {
             box(paint, 3 + 4 * window, 1.8, 2, 1.2, ink);
         }
         line(paint, {{3, 20}, {3, 15}}, green, 1.2);
         line(paint, {{17, 20}, {17, 15}}, green, 1.2);
     }},
    // police station: the chequered band of a patrol car
    {Form::Flat, sky, blue, navy,
     [](cairo_t* paint) {
         for (int square = 0; square < 8; ++square) {
             box(paint, 2 + 2 * square, square % 2 == 0 ? 1.5 : 3.3, 2, 1.8, white);
         }
         disc(paint, 16.5, 16.5, 1.4, red);
     }},
    // train station: a glass vault over the platforms, brick in front
    {Form::Vaulted, sky, slate, night, [](cairo_t* paint) { box(paint, 0, 17.5, block, 2.5, rust); }},
    // casino: a marquee of bulbs and a red carpet
    {Form::Flat, pink, purple, plum,
     [](cairo_t* paint) {
         for (int bulb = 0; bulb < 6; ++bulb) {
             disc(paint, 1 + 3.6 * bulb, 1, 0.7, gold);
             disc(paint, 1 + 3.6 * bulb, 19, 0.7, gold);
         }
         box(paint, 8, 16, 4, 4, red);
     }},
    // playground: sand with a slide, a swing and a tree
    {Form::Ground, tan, brown, umber,
     [](cairo_t* paint) {
         disc(paint, 16, 4, 3.2, forest);
         disc(paint, 15.3, 3.3, 2.2, green);
         shape(paint, {{1.5, 13}, {4, 13}, {6, 19}, {3.5, 19}}, red);
         line(paint, {{15, 19.5}, {16.5, 17.5}, {18, 19.5}}, sky, 0.9);
         for (const auto& [x, y] : std::to_array<std::pair<double, double>>({{3, 3}, {8, 2}, {2, 8}, {11, 18.5}})) {
             disc(paint, x, y, 0.6, tan);
         }
     }},
    // supermarket: a green roof over a striped awning
    {Form::Flat, green, forest, ink,
     [](cairo_t* paint) {
         for (int stripe = 0; stripe < 9; ++stripe) {
             box(paint, 1 + 2 * stripe, 17, 2, 3, stripe % 2 == 0 ? red : white);
         }
         box(paint, 14, 3, 3, 2, steel); // the cooling on the roof
     }},
    // harbour: a shed on the quay, a ship moored behind it and a crane's arm over both
    {Form::Gabled, teal, petrol, night,
     [](cairo_t* paint) {
         box(paint, 0, 0, block, 6, navy);
         shape(paint, {{2, 1.5}, {13, 1.5}, {12, 4.5}, {3, 4.5}}, red);
         box(paint, 4, 0.5, 5, 1.5, white);
         line(paint, {{2.5, 19}, {2.5, 5.2}, {12, 5.2}}, gold, 1.2);
     }},
    // loan shark: a shark's fin on his sign
    {Form::Flat, red, wine, ink,
     [](cairo_t* paint) {
         shape(paint, {{12.5, 4.5}, {18, 4.5}, {17.5, 0.5}}, steel);
         disc(paint, 3, 17, 1.4, gold);
         disc(paint, 5.5, 17.5, 1.4, gold);
     }},
    // department store: gifts and a shopping bag on the roof
    {Form::Flat, pink, plum, ink,
     [](cairo_t* paint) {
         box(paint, 2.5, 2.5, 4, 3.5, red);
         box(paint, 4.1, 2.5, 0.8, 3.5, gold);
         shape(paint, {{14, 2}, {18, 2}, {18.5, 5.3}, {13.5, 5.3}}, teal);
         line(paint, {{15, 2}, {16, 0.7}, {17, 2}}, ink, 0.5);
     }},
    // villa: red tiles, and the pool behind
    {Form::Hipped, orange, rust, brown,
     [](cairo_t* paint) {
         box(paint, 13.5, 15.3, 6, 4.2, white);
         box(paint, 14.3, 16.1, 4.4, 2.6, sky);
     }},
    // town hall: a copper roof round its clock tower
    {Form::Hipped, teal, petrol, night,
     [](cairo_t* paint) {
         box(paint, 8, 0, 4, 4, gold);
         disc(paint, 10, 2, 1.2, white);
     }},
});

// The airport's three blocks, by the picture of their bottom right cells.
constexpr std::array<std::pair<int, Roof>, 3> airport{{
    {96, {Form::Vaulted, silver, steel, slate, [](cairo_t*) {}}}, // hangar
    {100,                                                         // terminal, and the control tower on its corner
     {Form::Flat, sky, blue, navy,
      [](cairo_t* paint) {
          disc(paint, 3.5, 3.5, 2.8, ink);
          disc(paint, 3.5, 3.5, 2.2, white);
          disc(paint, 3.5, 3.5, 1.1, red);
          disc(paint, 13, 3.5, 1.6, gold);
          box(paint, 2, 17, 16, 2, sky); // glass front
      }}},
    {104,
     {Form::Ground, slate, slate, night,
      [](cairo_t* paint) {
          line(paint, {{0, 17}, {block, 17}}, gold, 0.8);
          shape(paint,
                {{9, 1},
                 {11, 1},
                 {11, 6},
                 {18, 9},
                 {18, 11},
                 {11, 9},
                 {11, 14},
                 {13, 16},
                 {13, 17},
                 {7, 17},
                 {7, 16},
                 {9, 14},
                 {9, 9},
                 {2, 11},
                 {2, 9},
                 {9, 6}},
                steel);
      }}},
}};

const Roof& roofOf(Cell corner)
{
    // The roof is found by the block's bottom right cell, which names the building and the picture of its block.
    const int code = typeAt({corner.column + 1, corner.row + 1});
    if (kindOf(code) != BuildingKind::Airport) {
        return roofs.at(static_cast<std::size_t>(kindOf(code)) - static_cast<std::size_t>(BuildingKind::CarDealer));
    }
    const int tile = tileAt({corner.column + 1, corner.row + 1});
    return std::ranges::find(airport, tile, &std::pair<int, Roof>::first)->second;
}

// On the pixels of the cells under it, as the ground's tiles are, so that its edges are sharp wherever a cell's edge
// falls inside a pixel; and its outline a whole number of pixels wide.
void drawRoof(Image& map, Cell corner, double density)
{
    const Roof& roof = roofOf(corner);
    const Rect area = roofArea(corner);
    const int left = pixelsOf(area.x, density);
    const int top = pixelsOf(area.y, density);
    const int width = pixelsOf(area.x + area.width, density) - left;
    const int height = pixelsOf(area.y + area.height, density) - top;
    const Image::Painter painter = map.painter();
    cairo_t* paint = painter.get();
    cairo_translate(paint, left, top);
    cairo_save(paint);
    cairo_scale(paint, width / (block + roof.overhang), height / block);
    drawForm(paint, roof);
    roof.details(paint);
    cairo_restore(paint);
    const double lineWidth = std::max(1.0, std::round(density));
    setColour(paint, outline);
    cairo_set_line_width(paint, lineWidth);
    cairo_rectangle(paint, lineWidth / 2, lineWidth / 2, width - lineWidth, height - lineWidth);
    cairo_stroke(paint);
}

} // namespace

Rect roofArea(Cell corner)
{
    return {(corner.column - 1) * cellSize, (corner.row - 1) * cellSize,
            static_cast<int>(block) + roofOf(corner).overhang, static_cast<int>(block)};
}

Image drawOverviewMap(const Atlas& atlas, double density)
{
    const auto pixels = [&](int units) { return pixelsOf(units, density); };
    Image map(pixels(mapColumns * cellSize), pixels(mapRows * cellSize));
    for (int row = 1; row <= mapRows; ++row) {
        for (int column = 1; column <= mapColumns; ++column) {
            const int type = typeAt({column, row});
            if (isBuildingCode(type)) {
                continue;
            }
            const std::string name = fmt::format("tile{}.png", tileAt({column, row}) - 1);
            const Image* tile = atlas.find(name, density);
            if (!tile) {
                throw BakeError("city_map.cpp", "cell {},{} shows {}, which is on no sheet", column, row, name);
            }
            const int left = pixels((column - 1) * cellSize);
            const int top = pixels((row - 1) * cellSize);
            const Rect area{left, top, pixels(column * cellSize) - left, pixels(row * cellSize) - top};
            map.draw(*tile, area);
            lay(washFor(type), map, area);
        }
    }
    // Each block's pictures are numbered in fours, from its top left cell to its bottom right one, which the map's
    // label goes by too. A roof that overhangs its block goes over its neighbour's edge, so it comes last.
    for (const bool overhanging : {false, true}) {
        for (int row = 2; row <= mapRows; ++row) {
            for (int column = 2; column <= mapColumns; ++column) {
                const Cell corner{column - 1, row - 1};
                if (isBuildingCode(typeAt({column, row})) && tileAt({column, row}) % 4 == 0 &&
                    (roofOf(corner).overhang > 0) == overhanging) {
                    drawRoof(map, corner, density);
                }
            }
        }
    }
    return map;
}

} // namespace korvash::bake
