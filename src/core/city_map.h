// The one fixed city: what each cell is, which picture it shows, and the small loops that play over some pictures.
#pragma once

#include "core/grid.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korvash {

inline constexpr int mapColumns = 45;
inline constexpr int mapRows = 40;

/// The full map's picture has ten units to a cell, and the game shows it at this many times that size. The build draws
/// it that much denser, so that it has a texel for each pixel of the window.
inline constexpr double fullMapScale = 1.3;

constexpr bool isOnMap(Cell cell)
{
    return cell.column >= 1 && cell.column <= mapColumns && cell.row >= 1 && cell.row <= mapRows;
}

/// The values of mapType below the building codes. Road pieces are named by their open sides.
enum RoadKind : int {
    Blocked = 0,
    CornerTopRight = 1,
    CornerTopLeft = 2,
    CornerBottomRight = 3,
    CornerBottomLeft = 4,
    RoadHorizontal = 5,
    RoadVertical = 6,
    Crossroads = 7,
    JunctionTop = 8,    ///< left, right and top
    JunctionBottom = 9, ///< left, right and bottom
    JunctionRight = 10, ///< top, bottom and right
    JunctionLeft = 11,  ///< top, bottom and left
    LaneLeftwards = 12,
    LaneRightwards = 13,
    LaneDownwards = 14,
    LaneUpwards = 15,
    HighwayCrossing = 16,
};

/// A lane or a crossing.
constexpr bool isHighway(int type)
{
    return type >= LaneLeftwards && type <= HighwayCrossing;
}

/// A building's code is ten times its kind plus its number among the buildings of that kind.
enum class BuildingKind {
    CarDealer = 10,
    WeaponDealer,
    Pub,
    Hotel,
    Bank,
    Counterfeiter,
    Underground,
    PoliceStation,
    TrainStation,
    Casino,
    Playground,
    Supermarket,
    Harbour,
    LoanShark,
    DepartmentStore,
    Villa,
    TownHall,
    Airport,
};

inline constexpr int firstBuildingCode = 100;
inline constexpr int lastBuildingCode = 270;

constexpr BuildingKind kindOf(int code)
{
    return static_cast<BuildingKind>(code / 10);
}

/// Its number among the buildings of its kind, as the player is told it: from 1.
constexpr int numberOf(int code)
{
    return code % 10 + 1;
}

/// True only for the codes of buildings that stand on the map.
bool isBuildingCode(int code);

/// Indexed [row][column], both from 0.
using MapGrid = std::array<std::array<int, mapColumns>, mapRows>;

extern const MapGrid mapType; ///< a RoadKind or a building code
extern const MapGrid mapTile; ///< picture ids: id n shows the frame "tile<n - 1>.png"

// Both give 0 outside the map.
int typeAt(Cell cell);
int tileAt(Cell cell);

/// The two letters by which the full map names a building, on the cell of its block's bottom right quarter. The
/// airport's three blocks each have one; the underground's is a U and a blank.
struct MapLabel {
    int tile; ///< the picture id of that cell
    const char* german;
    const char* english;
};

/// Null for a picture that carries no label.
const MapLabel* mapLabelOf(int tile);

/// A loop that plays over every tile with a certain picture. Lengths are map units.
struct animationtyp {
    float dx;          ///< from the tile's left edge to the loop's
    float dy;          ///< from the tile's top edge down to the loop's
    float stripOffset; ///< the city does not read it
    int tile;          ///< the picture id that carries the loop
    int frames;
    float width;
    float height;
    int pingpong;              ///< 1: forwards and then back
    std::array<int, 15> delay; ///< of each frame, in tenths of a second
    int anim;                  ///< frame n, from 1, is "anim_<anim>_<n>.png"
};

/// A tile shows only the first row that names it.
extern const std::array<animationtyp, 17> aniDefinitions;

/// The loop that plays over the tile with this picture id, or null.
const animationtyp* loopOf(int tile);

/// The atlas frames of a tile and of a loop's frame number `number`, from 1.
std::string tileFrame(int tile);
std::string loopFrame(const animationtyp& loop, int number);

/// The id of the top left of the four tiles that picture the building with this code.
int firstTileOf(int code);

/// The building information window shows a building's four tiles and their loops this many times their size, from
/// frames that the build draws for it that much denser, so that they are as sharp as the city's in every window. Their
/// names are the city's frames' with this before them.
inline constexpr double buildingInfoScale = 1.3;
inline constexpr std::string_view buildingInfoPrefix = "info_";

/// The city's frames that the window shows, for every building that it can show.
std::vector<std::string> buildingInfoFrames();

} // namespace korvash
