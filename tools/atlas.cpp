#include "atlas.h"

#include "drawing.h"
#include "engine/picture_scales.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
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

Path pageFile(const Path& atlas, const Path& sheet)
{
    return atlas.parent_path() / (atlas.stem().string() + '-' + sheet.stem().string() + ".png");
}

} // namespace

void Atlas::claim(const std::string& name, const Path& source)
{
    const auto [frame, isNew] = sources.try_emplace(name, source);
    if (!isNew) {
        throw BakeError(source, "frame {} is already in {}", name, frame->second.filename().string());
    }
}

void Atlas::add(const std::string& name, Image image, const Path& source)
{
    claim(name, source);
    frames.try_emplace(name, Frame{std::move(image), source});
}

void Atlas::addSheet(const Path& svg, const Image& rendered)
{
    const Drawing drawing(svg);
    drawing.isKept(); // which only a page can be
    for (const auto& [name, area] : drawing.frameMarks()) {
        add(name, rendered.cut(area), svg);
    }
}

void Atlas::addPage(const Path& svg)
{
    const Drawing drawing(svg);
    const bool kept = drawing.isKept();
    for (const auto& [name, area] : drawing.frameMarks()) {
        for (const float scale : pictureScales) {
            const Density density = drawing.density(scale);
            const auto whole = [](double pixels) { return std::abs(pixels - std::round(pixels)) < 1e-6; };
            if (!whole(area.x * density.x) || !whole((area.x + area.width) * density.x) || !whole(area.y * density.y) ||
                !whole((area.y + area.height) * density.y)) {
                throw BakeError(svg, "frame {} does not lie on whole pixels for a window {} times the page", name,
                                scale);
            }
        }
        claim(name, svg);
        pageFrames[name] = {area, svg.stem().string(), kept};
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
    for (const auto& [name, place] : layout) {
        height = std::max(height, place.area.y + place.area.height + border);
    }

    Image picture(maxSide, height);
    for (const auto& [name, place] : layout) {
        picture.copyExtruded(frames.at(name).image, place.area.x, place.area.y, border);
    }
    picture.save(png);

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("plist");
    root.append_attribute("version") = "1.0";
    const pugi::xml_node entries = addEntry(root.append_child("dict"), "frames", "dict");
    Layout all = layout;
    all.insert(pageFrames.begin(), pageFrames.end());
    for (const auto& [name, place] : all) {
        const Rect& area = place.area;
        const pugi::xml_node entry = addEntry(entries, name, "dict");
        const std::string text = fmt::format("{{{{{},{}}},{{{},{}}}}}", area.x, area.y, area.width, area.height);
        addEntry(entry, "frame", "string").text() = text.c_str();
        if (!place.page.empty()) {
            addEntry(entry, "page", "string").text() = pageFile(png, place.page).filename().c_str();
        }
        if (place.kept) {
            addEntry(entry, "kept", "true");
        }
    }
    std::ostringstream text;
    document.save(text);
    writeFile(plist, text.str());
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
        layout[name] = {{box->x + border, box->y + border, frame.image.width(), frame.image.height()}, {}};
        ++box;
    }
    return layout;
}

} // namespace korvash::bake
