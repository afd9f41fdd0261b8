// What a maze looks like: its pictures, and where its cells lie on the screen.
#pragma once

#include "encounters/maze_level.h"
#include "engine/sprite.h"

namespace korvash {

/// Picture n is the atlas frame "flucht<n>.png". Those below the player's are walls.
enum class MazePicture {
    Wall = 1,
    Player = 16,
    Opponent = 17,
    Boy = 18,
    Box = 19,
    Spot = 20,
    Exit = 21,
    UpperTrack = 22,
    LowerTrack = 23,
    SmashedBox = 24,
    FirstGoods = 25,
    Locomotive = 31,
    BoxOnSpot = 217,
};

std::string frameOf(MazePicture picture);

/// Design units per pixel of the pictures.
inline constexpr float cellScale = 1.25f;

/// The mail train's way, in pixels. Without any track its left end lies right of its right end.
struct MazeTrack {
    float trackLeft = 10'000'000;
    float trackRight = 0;
    float trackY = 0; ///< where the wheels run
};

class MazeBoard : public BatchNode {
public:
    /// From back to front, above the floor.
    enum ZOrder : int { Tiles = 1, Figures = Tiles, Boxes, Train };

    /// Lays out the floor, the tiles and the boxes.
    void buildLevel(const MazeGrid& cells, MazeType type);

    std::shared_ptr<Sprite> addPicture(MazePicture picture, Cell place, ZOrder zOrder);
    /// Slides a sprite to a cell, or puts it there at once if there is no time to take.
    static void setFieldPos(Node& sprite, Cell place, float seconds);

    void slideBox(Cell from, Cell to, float seconds);
    const std::shared_ptr<Sprite>& boxAt(Cell place) const { return cellSprites.at(MazeGrid::indexOf(place)); }

    /// Draws a red line between two cells of a row or a column, once this much time has passed.
    void showLineOfSight(Cell from, Cell to, float seconds);

    const MazeTrack& track() const { return rails; }

private:
    void addTile(MazePicture picture, Cell place);

    /// The boxes, by cell. Nothing else in a cell ever moves.
    std::array<std::shared_ptr<Sprite>, MazeGrid::columns * MazeGrid::rows> cellSprites;
    MazeTrack rails;
};

} // namespace korvash
