/*
 * Turns images and boxes into the flat list of quads that a frame is drawn from. reset() must come
 * before a frame's first add(), which drops whatever misses the screen set there.
 */
#include "engine/draw_list.h"

#include "engine/platform.h"

#include <cmath>
#include <numbers>

namespace korvash {
namespace {

std::shared_ptr<Image> newImage(Size size)
{
    static std::uint64_t lastId = 0;
    auto image = std::make_shared<Image>();
    image->id = ++lastId;
    image->size = size;
    return image;
}

} // namespace

std::shared_ptr<const Image> Image::ofPicture(const std::string& file, std::vector<Rect> frames)
{
    auto image = newImage(platform().pictureSize(file));
    image->file = file;
    image->frames = std::move(frames);
    return image;
}

std::shared_ptr<const Image> Image::ofText(const std::string& line, const Font& font)
{
    auto image = newImage(platform().textSize(line, font));
    image->text = line;
    image->font = font;
    return image;
}

void DrawList::reset(Size screenSize)
{
    screen = {{}, screenSize};
    list.clear();
}

void DrawList::add(const Image& image, const Rect& source, const Rect& box, const Transform& toScreen, Paint paint)
{
    Rect target = toScreen.bounds(box);
    if (paint.opacity == 0 || target.width <= 0 || target.height <= 0 || !target.intersects(screen))
        return;

    float angle = 0;
    if (!toScreen.isUpright()) {
        const Vec2 extent{box.width * toScreen.xAxis.length(), box.height * toScreen.yAxis.length()};
        // bounds() gives the upright box around a turned one, so only its centre is kept: a 100 by
        // 20 box turned by 90 degrees comes as 20 by 100 and goes out as 100 by 20. The minus
        // below makes an anticlockwise angle clockwise.
        target = {target.centre() - extent * 0.5f, {extent.x, extent.y}};
        angle = -std::atan2(toScreen.xAxis.y, toScreen.xAxis.x) * 180 / std::numbers::pi_v<float>;
    }
    list.push_back({&image, image.id, source, target, angle, paint});
}

} // namespace korvash
