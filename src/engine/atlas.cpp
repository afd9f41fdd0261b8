#include "engine/atlas.h"

#include "engine/platform.h"
#include "engine/property_list.h"

#include <algorithm>
#include <cstdio>

namespace korvash {

void Atlas::load(const std::string& propertyList, const std::string& picture)
{
    const PropertyList list(propertyList);
    pages = {{.file = picture, .kept = true}};
    frames.clear();
    for (const pugi::xml_node name : list.value("frames").children("key")) {
        const pugi::xml_node entry = name.next_sibling();
        Frame& frame = frames[name.child_value()];
        Rect& box = frame.area;
        if (std::sscanf(list.value(entry, "frame").child_value(), "{{%f,%f},{%f,%f}}", &box.x, &box.y, &box.width,
                        &box.height) != 4)
            throw AssetError(propertyList + " (" + name.child_value() + ")");

        if (const pugi::xml_node page = PropertyList::find(entry, "page")) {
            const std::string file = page.child_value();
            const auto known = std::ranges::find(pages, file, &Page::file);
            frame.page = static_cast<std::size_t>(known - pages.begin());
            if (known == pages.end()) {
                Image::ofPicture(file); // A missing page stops the launch, as a missing picture does.
                pages.push_back(
                    {.file = file, .kept = PropertyList::find(entry, "kept").name() == std::string_view("true")});
            }
        }
    }
    for (const auto& [name, frame] : frames)
        pages[frame.page].frames.push_back(frame.area);
    pages.front().shown = Image::ofPicture(picture, pages.front().frames);
}

const Atlas::Frame& Atlas::find(std::string_view name) const
{
    const auto found = frames.find(name);
    if (found == frames.end())
        throw AssetError(std::string(name));
    return found->second;
}

Rect Atlas::frame(std::string_view name) const
{
    return find(name).area;
}

std::shared_ptr<const Image> Atlas::page(std::string_view name) const
{
    const Page& page = pages.at(find(name).page);
    if (page.shown)
        return page.shown;
    auto lent = page.lent.lock();
    if (!lent) {
        lent = Image::ofPicture(page.file, page.frames);
        page.lent = lent;
        if (page.kept)
            page.shown = lent;
    }
    return lent;
}

} // namespace korvash
