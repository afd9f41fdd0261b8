/*
 * Turns picture ids into sprites on a batch, and places cells on the map. addTile puts down the
 * still tile and asks loopOf whether an animation belongs over it; if so, the loop's frames are
 * listed in playing order and repeated forever. Corners are bottom left, and offsets are in tile
 * pixels until the scale is applied.
 */
#include "turn/city_tiles.h"

namespace korvash {
namespace {

std::shared_ptr<Sprite> createPiece(const std::string& frame, Vec2 corner, float scale)
{
    auto sprite = Sprite::fromFrame(frame);
    sprite->anchor = {};
    sprite->position = corner;
    sprite->setScale(scale);
    return sprite;
}

std::shared_ptr<Sprite> createCitySprite(int id, Vec2 corner, float scale, std::string_view frames)
{
    return createPiece(std::string(frames) + tileFrame(id), corner, scale);
}

AnimationFrame createAniSpriteForAni(const animationtyp& loop, int number, std::string_view frames)
{
    // Frame numbers start at 1 but the delays at 0. A delay of 5 becomes 0.5.
    return {std::string(frames) + loopFrame(loop, number), loop.delay[number - 1] / 10.0f};
}

std::shared_ptr<Sprite> createAnimationSpritesForTile(int id, Vec2 corner, float scale, std::string_view names)
{
    const animationtyp* loop = loopOf(id);
    if (!loop)
        return nullptr;

    const auto frames = createAnimationFramesForAni(*loop, names);
    // The y offset is counted from the tile's bottom: with dy 10 and height 20 it is 53 - 10 - 20
    // = 23. The loop must have at least one frame, as the first one names the sprite's picture.
    const Vec2 offset{loop->dx, tileSize.height - loop->dy - loop->height};
    auto sprite = createPiece(frames.front().name, corner + offset * scale, scale);
    sprite->run(repeatForever(animate(frames)));
    return sprite;
}

} // namespace

Rect boxOf(Cell cell)
{
    // Columns and rows count from 1, and row 1 is at the top, so the last row has y 0.
    return {Vec2{(cell.column - 1) * tileSize.width, mapSize.height - cell.row * tileSize.height}, tileSize};
}

void addTile(BatchNode& batch, int id, Vec2 corner, float scale, std::string_view frames)
{
    batch.add(createCitySprite(id, corner, scale, frames));
    // A loop may reach over into the building's other tiles, so it lies above all of them.
    if (const auto loop = createAnimationSpritesForTile(id, corner, scale, frames))
        batch.add(loop, 1);
}

std::vector<AnimationFrame> createAnimationFramesForAni(const animationtyp& loop, std::string_view frames)
{
    std::vector<AnimationFrame> played;
    for (int number = 1; number <= loop.frames; ++number)
        played.push_back(createAniSpriteForAni(loop, number, frames));
    // The way back leaves out both ends, or they would show twice in a row when the loop repeats.
    // Four frames play as 1 2 3 4 3 2.
    for (int number = loop.frames - 1; loop.pingpong && number > 1; --number)
        played.push_back(createAniSpriteForAni(loop, number, frames));
    return played;
}

} // namespace korvash
