#include "atlas.h"

#include "drawing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace korvash::bake {
namespace {

// A frame drawn at an odd scale samples a hair beyond its edge, and must find its own colour there.
constexpr int border = 1;

pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type)
{
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

std::string propertyList(const std::map<std::string, Rect>& layout)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    const pugi::xml_node frames = addEntry(root.append_child("dict"), "frames", "dict");
    for (const auto& [name, area] : layout) {
        const std::string place = fmt::format("{{{{{},{}}},{{{},{}}}}}", area.x, area.y, area.width, area.height);
        addEntry(addEntry(frames, name, "dict"), "frame", "string").text() = place.c_str();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

} // namespace

void Atlas::add(const std::string& name, Image image, const Path& source)
{
    const auto [frame, isNew] = frames.try_emplace(name, Frame{std::move(image), source});
    if (!isNew) {
        throw BakeError(source, "frame {} is already in {}", name, frame->second.source.filename().string());
    }
}

void Atlas::addSheet(const Path& svg, const Image& rendered)
{
    for (const auto& [name, area] : Drawing(svg).frameMarks()) {
        add(name, rendered.cut(area), svg);
    }
}

const Image* Atlas::find(const std::string& name) const
{
    const auto frame = frames.find(name);
    return frame == frames.end() ? nullptr : &frame->second.image;
}

void Atlas::save(const Path& png, const Path& plist) const
{
    const Layout layout = pack();

    // The game decodes this picture before it shows anything, so it ends with the lowest frame.
    int height = 1;
    for (const auto& [name, area] : layout) {
        height = std::max(height, area.y + area.height + border);
    }

    Image picture(maxSide, height);
    for (const auto& [name, area] : layout) {
        picture.copyExtruded(frames.at(name).image, area.x, area.y, border);
    }
    picture.save(png);
    writeFile(plist, propertyList(layout));
}

Atlas::Layout Atlas::pack() const
{
    std::vector<stbrp_rect> boxes;
    for (const auto& [name, frame] : frames) {
        stbrp_rect& box = boxes.emplace_back();
        box.w = frame.image.width() + 2 * border;
        box.h = frame.image.height() + 2 * border;
    }

    stbrp_context packer;
    std::vector<stbrp_node> skyline(maxSide);
    stbrp_init_target(&packer, maxSide, maxSide, skyline.data(), maxSide);
    stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));

    Layout layout;
    auto box = boxes.begin();
    for (const auto& [name, frame] : frames) {
        if (!box->was_packed) {
            throw BakeError(frame.source, "no room for frame {} in an atlas of {} x {}", name, maxSide, maxSide);
        }
        layout[name] = {box->x + border, box->y + border, frame.image.width(), frame.image.height()};
        ++box;
    }
    return layout;
}

} // namespace korvash::bake
