/*
 * Builds the city at compile time from a picture in letters and a list of buildings, giving one
 * grid of cell types and one of picture ids. Roads and scenery are laid first, then each building
 * is raised over its # cells, and static assertions stop the build if a cell is left without a
 * picture. At run time the grids are only read, through lookups that take cells counted from 1.
 * Labels and loops hang on picture ids and not on places, so buildings that share a picture share
 * those too.
 */
#include "core/city_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace korvash {
namespace {

// clang-format off

// 1 to 9 and A to G are the road kinds 1 to 16, # is part of a building, and everything else is in the legend.
constexpr std::array<std::string_view, mapRows> cityPicture{
    "fTfTfTfTfTffTtTfTftTtTiTiTts~~*~~~~~35594.t.u", // 1
    "TfTfTfTfTfTftTtTtTft##titijs~%~~~*~~6gwEFy.tu", // 2
    "fT3954ijhijtTflftTfT##Ttjtis~~~~%~~~6wcEF.y.u", // 3
    "TfEFj15554hi####ih355595554s*~~~~~%~6##EFt.tu", // 4
    "fTEFh##jh14t####ki6##t6##i6s~~~*~~~~6##EF.y.u", // 5
    "TfEFi##tit155559552##i6##r6cqqqqq##qA55GG554u", // 6
    "fTEFcawpawag##t6thtr357555854cwcw##w6gwEFyt6v", // 7
    "TfEFgwpawawp##iA55552t6hrhrh159555552wgEFt.6u", // 8
    "ffEFcagcawgcrhr6tTtTtT6tTtTtTt6gwgcwgcwEF.t6u", // 9
    "3CGGCCCCCCCCCCCGCCCCCCGCCCCCCCGCCCCCCCCGGCCBu", // 10
    "ADGGDDDDDDDDDDDGDDDDDDGDDDDDDDGDDDDDDDDGGDD2u", // 11
    "6TEFhtirthrhrih6dada##6ododada6doadpoapEF##x#", // 12
    "6tEFih##rtirhir6adap##6##aododA555554##EF####", // 13
    "6TEFrt##htrhritA555555B##odoao6##oda6##EF34##", // 14
    "A5GG5955554adad6aododa6dotTtoa6##dap6##EF1B##", // 15
    "6tEFi6riri14ada6dadaod6odbnbadA555952##EFt6pp", // 16
    "6TEFr6itkri6dad6ao3555855555552oad6apapEFT6ap", // 17
    "6tEFi6hitir154a6od6########ododpop6pdodEFT6##", // 18
    "6TEFr6ihiht##6d6do6########aoad35585555GG5B##", // 19
    "6tEFi15554h##1575575555955555552##oad##EFt6yy", // 20
    "6TEFr##ir6rhT##6do6####6##adadoa##apo##EFt6yy", // 21
    "6tEFi##ht154.##6ad6####6##oaoad35555955GG92ht", // 22
    "15GG54##iri15952do6####6##tlTo32pdoa6##EF6yyy", // 23
    "TTEFr6##hirih6rtod6####6##bnb32aoadp6##EF6yyT", // 24
    "TTEFt6rirhthiA54do6apad6odaoa6dpdo352aoEF6yyy", // 25
    "yyEFhA55555952r6ad6daoo6dodao6ao##6apoaEF6##h", // 26
    "yyEFr6##rir6##h6t385555755555BtT##6tt##EF6##T", // 27
    "htEFh6##ihi6##r152TtTtT6Tt.tT1555584T##EF6##t", // 28
    "yyEFt6##rtr6####tTtT.##6.t.TtTt##hi1955GGB##f", // 29
    "yyEFh6##hit6####T.ltT##6bnbbbtT##rhr6hrEF6##T", // 30
    "yyEFi6##rhi15554tk.TtT32t.lTtT.ihpri6##EF6##h", // 31
    "tTEFr6##hitjTtT6bbnbbb6Tl.tTTtThrhih6##EF154T", // 32
    "TtEFh6rhthr##jt6T.tT.T6tTtTttTtihihr6hrEFtf6t", // 33
    "yiEFt154jit##3589555558554tT355555552##EFht6h", // 34
    "yyEFi##6tji##6##6tj##tTjh6ij6##hjhjih##EFTf6t", // 35
    "yyEFt##14it##6##6jt##jtTi155B##ihthtjthEFht14", // 36
    "t.EFij##A555585584TjTtjtj##h15554hiht##EFfTf6", // 37
    "yyEFti##6tT######6tTbnbjt##j####14hij##EFT##6", // 38
    "TfEFj355Bit######6TjtjTlhith####i6ith3582h##6", // 39
    "fT1852ti1555555552fTfTfTfTfTfhjih155585555552", // 40
};

// Scenery gives a cell its picture only. The cell's type stays Blocked, unlike that of a road or a
// building.
struct Scenery {
    char letter;
    int tile;
};

constexpr auto legend = std::to_array<Scenery>({
    {'.',  89}, // lawn
    {'~',  90}, // open water
    {'t',  91}, // tree
    {'T',  92}, // grove
    {'x',  97}, // control tower, which completes the airport's picture
    {'f', 105}, // firs
    {'h', 106}, // cottage
    {'*', 107}, // buoy
    {'%', 108}, // sailing boat
    {'i', 109}, // gabled house
    {'j', 110}, // bungalow with a pool
    {'r', 111}, // terraced houses
    {'a', 112}, // tenement
    {'o', 113}, // office block
    {'d', 114}, // stepped tower
    {'p', 115}, // car park
    {'n', 116}, // fountain
    {'l', 117}, // pond
    {'b', 118}, // flower beds
    {'k', 119}, // chapel
    {'w', 120}, // factory
    {'g', 121}, // gas tank
    {'c', 122}, // containers
    {'q', 123}, // quay
    {'s', 124}, // beach
    {'y', 125}, // field
    {'u', 126}, // runway
    {'v', 127}, // runway with a plane
});

// A block of 2 x 2 cells, placed by its top-left one.
struct Building {
    // Only the airport's 270 occurs more than once, as its three blocks form one building.
    int code;
    // Rows and columns count from 1 here, as in a Cell, while the grids and the picture count from
    // 0.
    int row;
    int column;
};

// A line for each kind. The airport is three blocks, less the cell of its control tower.
constexpr auto buildings = std::to_array<Building>({
    {100, 4, 13}, {101, 21, 22}, {102, 29, 7}, {103, 30, 43},
    {110, 4, 38}, {111, 19, 12}, {112, 21, 20}, {113, 28, 43}, {114, 37, 7},
    {120, 4, 15}, {121, 20, 33}, {122, 21, 14}, {123, 26, 43}, {124, 38, 29},
    {130, 2, 21}, {131, 13, 38}, {132, 21, 25}, {133, 23, 7}, {134, 38, 31},
    {140, 7, 13}, {141, 15, 38}, {142, 18, 20}, {143, 18, 26}, {144, 29, 13}, {145, 34, 38},
    {150, 35, 12},
    {160, 12, 21}, {161, 18, 44}, {162, 23, 20}, {163, 26, 33}, {164, 31, 7}, {165, 38, 43},
    {170, 18, 24},
    {180, 5, 6}, {181, 37, 38},
    {190, 13, 24}, {191, 23, 25}, {192, 23, 38}, {193, 29, 15}, {194, 37, 26},
    {200, 5, 24}, {201, 13, 7}, {202, 29, 32}, {203, 35, 20},
    {210, 5, 20}, {211, 14, 32}, {212, 21, 6}, {213, 27, 38}, {214, 29, 22}, {215, 35, 6}, {216, 35, 30},
    {220, 6, 34},
    {230, 27, 13}, {231, 31, 38},
    {240, 20, 38}, {241, 23, 22}, {242, 27, 7},
    {250, 33, 12}, {251, 35, 15}, {252, 38, 12}, {253, 38, 14}, {254, 38, 16},
    {260, 18, 22},
    {270, 12, 42}, {270, 12, 44}, {270, 14, 44},
});

// clang-format on

constexpr std::string_view roadLetters = "123456789ABCDEFG";
// A block is drawn only where the picture has this letter. That is how the control tower's x keeps
// its own picture and stays Blocked inside the airport's second block.
constexpr char buildingLetter = '#';

// Ids 1 to 16 are the road kinds themselves, so the buildings follow from 17, four ids to a kind.
constexpr int firstBuildingTile = 17;
// This one villa has pictures of its own, 85 to 88; the other villas share 77 to 80.
constexpr int grandVillaCode = 250;
constexpr int grandVillaTile = 85;
// The three blocks take 93 to 96, 97 to 100 and 101 to 104.
constexpr int firstAirportTile = 93;
// The planted corners have the ids 128 to 131, in the order of the corner kinds 1 to 4.
constexpr int firstPlantedCornerTile = 128;
constexpr int tilesPerBlock = 4;

// Both grids start at 0, and both zeros matter: a type of 0 is Blocked, which layGround relies on
// for scenery, and a tile of 0 means that nothing has been drawn there, which the assertion below
// looks for.
struct Grids {
    MapGrid type{};
    MapGrid tile{};
};

// Every other corner is planted, so that a winding street does not repeat itself.
constexpr int roadTile(int kind, std::size_t row, std::size_t column)
{
    // The test needs the four corners to be the lowest road kinds. In the picture's third row, the
    // 3 at indices (2, 2) has an even sum and becomes 128 + 3 - 1 = 130, while the 4 at (2, 5) has
    // an odd sum and stays 4.
    const bool planted = kind <= CornerBottomLeft && (row + column) % 2 == 0;
    return planted ? firstPlantedCornerTile + kind - CornerTopRight : kind;
}

// Gives 0 for a letter that the legend lacks, and so for every # until its building is raised.
constexpr int sceneryTile(char letter)
{
    const auto* entry = std::ranges::find(legend, letter, &Scenery::letter);
    return entry == legend.end() ? 0 : entry->tile;
}

constexpr void layGround(Grids& grids)
{
    for (std::size_t row = 0; row < mapRows; ++row) {
        for (std::size_t column = 0; column < mapColumns; ++column) {
            const char letter = cityPicture[row][column];
            if (const auto index = roadLetters.find(letter); index != std::string_view::npos) {
                // The position in roadLetters is the kind less one: A is at index 9 and means kind
                // 10, JunctionRight.
                const int kind = static_cast<int>(index) + 1;
                grids.type[row][column] = kind;
                grids.tile[row][column] = roadTile(kind, row, column);
            } else {
                grids.tile[row][column] = sceneryTile(letter);
            }
        }
    }
}

// Goes through the block's quarters in the order top left, top right, bottom left, bottom right,
// which is also the order of their picture ids. The last id therefore belongs to the bottom right
// cell, where mapLabels expects it.
constexpr void raiseBlock(Grids& grids, const Building& building, int firstTile)
{
    for (int quarter = 0; quarter < tilesPerBlock; ++quarter) {
        const int row = building.row - 1 + quarter / 2;
        const int column = building.column - 1 + quarter % 2;
        if (cityPicture[row][column] == buildingLetter) {
            grids.type[row][column] = building.code;
            grids.tile[row][column] = firstTile + quarter;
        }
    }
}

constexpr Grids buildCity()
{
    Grids grids;
    // The ground has to come first: layGround writes 0 into the tile of each # cell and would wipe
    // out buildings raised before it.
    layGround(grids);

    int airportBlocks = 0;
    for (const Building& building : buildings) {
        const BuildingKind kind = kindOf(building.code);
        if (kind == BuildingKind::Airport) {
            // The airport's blocks get their pictures in the order of their rows in the list, so
            // swapping two of those rows would swap parts of the picture.
            raiseBlock(grids, building, firstAirportTile + tilesPerBlock * airportBlocks++);
        } else if (building.code == grandVillaCode) {
            raiseBlock(grids, building, grandVillaTile);
        } else {
            // Bank 143 is of kind 14, four kinds after CarDealer, so its pictures start at 17 + 4
            // * 4 = 33.
            const int kindsBefore = static_cast<int>(kind) - static_cast<int>(BuildingKind::CarDealer);
            raiseBlock(grids, building, firstBuildingTile + tilesPerBlock * kindsBefore);
        }
    }
    return grids;
}

// A row that is too long would otherwise lose its end unnoticed, as layGround stops at mapColumns.
static_assert(std::ranges::all_of(cityPicture, [](std::string_view row) { return row.size() == mapColumns; }),
              "a row of the city's picture has the wrong length");

constexpr Grids city = buildCity();

static_assert(std::ranges::all_of(city.tile, [](const auto& row) { return std::ranges::count(row, 0) == 0; }),
              "the city's picture has a letter that is not in the legend, or a # that no building covers");

// Turns a cell counted from 1 into indices from 0. The check comes first, so a caller may ask
// about a neighbour beyond the edge and gets 0, which reads as Blocked in the type grid.
int valueAt(const MapGrid& grid, Cell cell)
{
    return isOnMap(cell) ? grid[cell.row - 1][cell.column - 1] : 0;
}

} // namespace

// The extern declarations in the header give these two external linkage; without them, constexpr
// would keep them private to this file.
constexpr MapGrid mapType = city.type;
constexpr MapGrid mapTile = city.tile;

// clang-format off
constexpr std::array<animationtyp, 17> aniDefinitions{{
    // dx, dy, stripOffset, tile, frames, width, height, pingpong, delay, anim
    {34, 47,   0,  73, 12, 66, 54, 1, {10, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 10},         73}, // store's lift
    {33, 27, 108,  57, 15, 46, 53, 0, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 2},  57}, // playground's slide
    {17, 56, 214,  53,  8, 27, 16, 0, {2, 2, 6, 6, 6, 2, 2, 2},                       53}, // casino's slot machine
    {68, 80, 230,  53,  5,  9, 11, 0, {1, 1, 1, 1, 1},                               153}, // beacon
    {38, 80, 230,  45,  5,  9, 11, 0, {1, 1, 1, 1, 1},                               153},
    {70, 81, 230,  41,  5,  9, 11, 0, {1, 1, 1, 1, 1},                               153},
    {53, 38, 241,  29, 10, 19, 40, 0, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4},                 29}, // hotel's neon sign
    {23, 33, 281,  21,  8, 43, 14, 0, {4, 4, 4, 4, 4, 4, 4, 4},                       21}, // weapon dealer's targets
    {37, 94, 295,  17,  8, 16,  6, 0, {1, 1, 1, 1, 1, 1, 1, 1},                       17}, // car dealer's lights
    { 6, 15, 301,  33,  9, 18, 24, 1, {10, 2, 2, 2, 2, 2, 2, 2, 10},                  33}, // bank's coin
    {26, 82, 325,  61,  6, 13, 11, 1, {20, 2, 2, 2, 2, 10},                           61}, // supermarket's doors
    { 6, 29, 336, 107,  3,  6,  4, 1, {1, 1, 1},                                     107}, // ripples
    {28, 27, 336, 107,  3,  6,  4, 1, {2, 2, 2},                                     107},
    {36, 33, 336, 107,  3,  6,  4, 1, {1, 1, 1},                                     107},
    { 8, 29, 336, 108,  3,  6,  4, 1, {2, 2, 2},                                     107},
    {24, 27, 336, 108,  3,  6,  4, 1, {1, 1, 1},                                     107},
    {44, 25, 336, 108,  3,  6,  4, 1, {2, 2, 2},                                     107},
}};

// Each id is the last of a block's four and so a multiple of four. 92 is left out because it is a
// grove.
constexpr std::array<MapLabel, 21> mapLabels{{
    {20, "Au", "Ca"}, {24, "Wa", "We"},  {28, "Pu", "Pu"},  {32, "Ho", "Ho"}, {36, "Ba", "Ba"}, {40, "Bl", "Du"},
    {44, "U ", "U "}, {48, "Po", "Po"},  {52, "BH", "St"},  {56, "Ca", "Cs"}, {60, "Sp", "Pl"}, {64, "Su", "Su"},
    {68, "Ha", "Ha"}, {72, "Kr", "Cr"},  {76, "Ka", "Ds"},  {80, "Vi", "Vi"}, {84, "Ra", "To"}, {88, "Vi", "Vi"},
    {96, "Fl", "Ai"}, {100, "Fl", "Ai"}, {104, "Fl", "Ai"},
}};
// clang-format on

const MapLabel* mapLabelOf(int tile)
{
    const auto* label = std::ranges::find(mapLabels, tile, &MapLabel::tile);
    return label == mapLabels.end() ? nullptr : label;
}

// Searches the list and does not compare with the first and last code, because the range has gaps:
// 171 lies within it, but there is only one police station, 170.
bool isBuildingCode(int code)
{
    return std::ranges::find(buildings, code, &Building::code) != buildings.end();
}

int typeAt(Cell cell)
{
    return valueAt(mapType, cell);
}

int tileAt(Cell cell)
{
    return valueAt(mapTile, cell);
}

const animationtyp* loopOf(int tile)
{
    const auto* loop = std::ranges::find(aniDefinitions, tile, &animationtyp::tile);
    return loop == aniDefinitions.end() ? nullptr : loop;
}

std::string tileFrame(int tile)
{
    return fmt::format("tile{}.png", tile - 1);
}

std::string loopFrame(const animationtyp& loop, int number)
{
    // Frames are named after anim and not after the tile, so several loops can share one set:
    // those of tiles 53, 45 and 41 can all use anim_153.
    return fmt::format("anim_{}_{}.png", loop.anim, number);
}

int firstTileOf(int code)
{
    // The airport has more than four tiles; the top right one belongs to the four that show it best.
    for (int column = mapColumns; column >= 1; --column) {
        // Searching from the right column and downwards meets a block's top right cell first. For
        // the airport that is column 45 in row 12, with tile 98.
        for (int row = 1; row <= mapRows; ++row) {
            if (typeAt({column, row}) == code)
                return (tileAt({column, row}) - 1) / 4 * 4 + 1;
        }
    }
    // A code that is not on the map gets 1, which is a road's picture, so callers should pass
    // codes for which isBuildingCode holds.
    return 1;
}

// Collects names in the order in which they are first met. A car dealer adds twelve: tile16.png to
// tile19.png and the eight frames of its lights.
std::vector<std::string> buildingInfoFrames()
{
    std::vector<std::string> frames;
    const auto add = [&](std::string frame) {
        // Buildings of one kind mostly share their pictures, so without this check the four car
        // dealers would list the same names four times.
        if (std::ranges::find(frames, frame) == frames.end())
            frames.push_back(std::move(frame));
    };
    for (const Building& building : buildings) {
        const int first = firstTileOf(building.code);
        for (int tile = first; tile < first + tilesPerBlock; ++tile) {
            add(tileFrame(tile));
            if (const animationtyp* loop = loopOf(tile)) {
                for (int number = 1; number <= loop->frames; ++number)
                    add(loopFrame(*loop, number));
            }
        }
    }
    return frames;
}

} // namespace korvash
