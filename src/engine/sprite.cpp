/*
 * Turns atlas frames and picture files into quads for the draw list. A Sprite pairs an image with
 * the part of it to show, and setSource() keeps the node's size in step with that part. A
 * NineSlice works out its nine pieces anew on each draw, so a changed size needs no other call.
 */
#include "engine/sprite.h"

#include "engine/director.h"

#include <array>

namespace korvash {

std::shared_ptr<Sprite> Sprite::fromFrame(std::string_view name)
{
    const Atlas& atlas = director().atlas();
    return create<Sprite>(atlas.page(name), atlas.frame(name));
}

std::shared_ptr<Sprite> Sprite::fromFile(const std::string& file)
{
    const auto picture = Image::ofPicture(file);
    auto sprite = create<Sprite>(picture, Rect{{}, picture->size});
    sprite->smooth = true;
    return sprite;
}

Sprite::Sprite(std::shared_ptr<const Image> picture, const Rect& source) : image(std::move(picture))
{
    anchor = {0.5, 0.5};
    setSource(source);
}

// Overwrites any size set before, but leaves the scale alone.
void Sprite::setSource(const Rect& source)
{
    part = source;
    size = source.size();
}

void Sprite::setFrame(std::string_view name)
{
    // Image and source change together, because the frame's rectangle is measured on its own page.
    image = director().atlas().page(name);
    setSource(director().atlas().frame(name));
}

void Sprite::draw(DrawList& list, const Transform& toScreen) const
{
    list.add(*image, part, {{}, size}, toScreen, {color, opacity, flipped, smooth, plain, hollow});
}

NineSlice::NineSlice(std::string_view frameName, const Rect& middle)
    : frame(director().atlas().frame(frameName)), stretched(middle)
{
    size = frame.size();
}

void NineSlice::draw(DrawList& list, const Transform& toScreen) const
{
    // The four cuts along each axis, in the frame and in the node, from the top left.
    const std::array sourceX{0.0f, stretched.x, stretched.right(), frame.width};
    // Source rows count down from the frame's top, while the node's y axis points up. So targetY
    // falls from the full height to 0 as sourceY rises.
    const std::array sourceY{0.0f, stretched.y, stretched.top(), frame.height};
    // The outer pieces keep their size and the middle takes the rest. With a frame 30 wide, cut at
    // 10 and 20, a node 100 wide is cut at 0, 10, 90 and 100.
    const std::array targetX{0.0f, sourceX[1], size.width - (frame.width - sourceX[2]), size.width};
    const std::array targetY{size.height, size.height - sourceY[1], frame.height - sourceY[2], 0.0f};

    const Image& atlas = *director().atlas().image();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{{frame.x + sourceX[column], frame.y + sourceY[row]},
                              {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]}};
            // The next entry of targetY is the lower one, so it gives the box's origin, and the
            // height comes out positive.
            const Rect box{{targetX[column], targetY[row + 1]},
                           {targetX[column + 1] - targetX[column], targetY[row] - targetY[row + 1]}};
            list.add(atlas, source, box, toScreen, {color, opacity});
        }
    }
}

} // namespace korvash
