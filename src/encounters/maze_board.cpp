#include "encounters/maze_board.h"

#include "engine/director.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <cmath>
#include <optional>

namespace korvash {
namespace {

constexpr float cellSize = 23 * cellScale;

/// In pixels. The grid is centred on the whole screen where a unit is a pixel: it is centred on the safe area, and half
/// the width of a cut-out on the left is taken off in units although it is counted in pixels. On a larger screen with
/// a cut-out that leaves the grid a little left of the middle.
Rect boxOfCell(Cell place)
{
    constexpr float boardWidth = 800;
    const float left = (Utils::getSafeArea().width / uiScale() - boardWidth) / 2 - Utils::xoffset() / 2;

    Node cell;
    cell.size = Size{cellSize, cellSize} * uiScale();
    Utils::setPositionTranslated(cell, Vec2{left, 0} + Vec2{place.column - 1, place.row - 1} * cellSize);
    return {cell.position, cell.size};
}

/// What a cell shows under the figures and boxes. A box that starts on its spot is one picture of both, with nothing
/// under it, so once pushed away it leaves a spot that looks like floor; in the mail train's yard it lays no track.
std::optional<MazePicture> tileAt(Cell place, const MazeGrid& cells, MazeType type)
{
    const MazeCode code = cells[place];
    if (looksLikeFloor(code) || code == MazeCode::Box || code == MazeCode::BoxOnSpot)
        return std::nullopt;
    if (code == MazeCode::Exit)
        return MazePicture::Exit;
    if (code == MazeCode::Spot && type == MAZE_ZUG)
        return cells[neighbour(place, Up)] == MazeCode::Spot ? MazePicture::LowerTrack : MazePicture::UpperTrack;
    if (code == MazeCode::Spot)
        return MazePicture::Spot;

    const auto wall = static_cast<MazePicture>(code);
    return director().atlas().has(frameOf(wall)) ? wall : MazePicture::Wall;
}

MazePicture randomGoods()
{
    constexpr int kindsOfGoods = 6;
    return MazePicture{static_cast<int>(MazePicture::FirstGoods) + roll(kindsOfGoods)};
}

} // namespace

std::string frameOf(MazePicture picture)
{
    return fmt::format("flucht{}.png", static_cast<int>(picture));
}

void MazeBoard::buildLevel(const MazeGrid& cells, MazeType type)
{
    const auto mazeBackground = add(Sprite::fromFrame("fluchtbg.jpg"));
    mazeBackground->smooth = true;
    stretchOver(*mazeBackground, {{}, platform().visibleSize()});

    for (const Cell place : MazeGrid::places()) {
        if (const auto tile = tileAt(place, cells, type))
            addTile(*tile, place);

        // A box lies over the figures, but one that starts on its spot is laid with the tiles, under them.
        auto& box = cellSprites[MazeGrid::indexOf(place)];
        if (cells[place] == MazeCode::Box)
            box = addPicture(type == MAZE_DIEBSTAHL ? randomGoods() : MazePicture::Box, place, Boxes);
        else if (cells[place] == MazeCode::BoxOnSpot)
            box = addPicture(MazePicture::BoxOnSpot, place, Tiles);
    }
}

void MazeBoard::addTile(MazePicture picture, Cell place)
{
    constexpr float wheelHeight = 22.5f;

    const Rect tile = addPicture(picture, place, Tiles)->boundingBox();
    if (picture == MazePicture::LowerTrack) {
        rails = {std::min(rails.trackLeft, tile.x), std::max(rails.trackRight, tile.right()),
                 tile.y + wheelHeight * uiScale()};
    }
}

std::shared_ptr<Sprite> MazeBoard::addPicture(MazePicture picture, Cell place, ZOrder zOrder)
{
    auto sprite = add(Sprite::fromFrame(frameOf(picture)), zOrder);
    sprite->anchor = {};
    sprite->setScale(uiScale() * cellScale);
    sprite->smooth = true;
    setFieldPos(*sprite, place, 0);
    return sprite;
}

void MazeBoard::setFieldPos(Node& sprite, Cell place, float seconds)
{
    const Vec2 corner = boxOfCell(place).origin();
    sprite.stopAllActions();
    if (seconds > 0)
        sprite.run(moveTo(seconds, corner));
    else
        sprite.position = corner;
}

void MazeBoard::slideBox(Cell from, Cell to, float seconds)
{
    std::swap(cellSprites.at(MazeGrid::indexOf(from)), cellSprites.at(MazeGrid::indexOf(to)));
    setFieldPos(*boxAt(to), to, seconds);
}

void MazeBoard::showLineOfSight(Cell from, Cell to, float seconds)
{
    const float thickness = 4 * uiScale();
    const Vec2 a = boxOfCell(from).centre();
    const Vec2 b = boxOfCell(to).centre();
    const Rect bar{{std::min(a.x, b.x) - thickness / 2, std::min(a.y, b.y) - thickness / 2},
                   {std::abs(a.x - b.x) + thickness, std::abs(a.y - b.y) + thickness}};

    const auto line = add(createPanel(bar, colors::red));
    line->visible = false;
    line->run(sequence({delay(seconds), show()}));
}

} // namespace korvash
