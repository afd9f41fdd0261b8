/*
 * Reads from a property list where each small picture lies, and hands out the big pages that hold
 * them. `load` has to come first: it fills the table of frames, checks each one against its page
 * and reads the main page. Other pages are read by `page` when first asked for, and their users
 * share one copy.
 */
#include "engine/atlas.h"

#include "engine/platform.h"
#include "engine/property_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace korvash {
namespace {

/// A damaged list may put a frame anywhere or nowhere, and a page reduced for a window between the baked scales turns
/// each of its frames into texels.
bool liesOn(const Rect& frame, Size page)
{
    return std::isfinite(frame.x) && std::isfinite(frame.y) && std::isfinite(frame.width) &&
           std::isfinite(frame.height) && frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
           frame.right() <= page.width && frame.top() <= page.height;
}

} // namespace

void Atlas::load(const std::string& propertyList, const std::string& picture)
{
    const PropertyList list(propertyList);
    pages = {{.file = picture, .kept = true, .size = platform().pictureSize(picture)}};
    frames.clear();
    for (const pugi::xml_node name : list.value("frames").children("key")) {
        // Keys and values alternate as siblings, so a key's value is the element after it.
        const pugi::xml_node entry = name.next_sibling();
        Frame& frame = frames[name.child_value()];
        Rect& box = frame.area;
        if (std::sscanf(list.value(entry, "frame").child_value(), "{{%f,%f},{%f,%f}}", &box.x, &box.y, &box.width,
                        &box.height) != 4)
            throw AssetError(propertyList + " (" + name.child_value() + ")");

        if (const pugi::xml_node page = PropertyList::find(entry, "page")) {
            const std::string file = page.child_value();
            const auto known = std::ranges::find(pages, file, &Page::file);
            // For a page not met before, this is the current number of pages, which is just the
            // index that `push_back` gives it below.
            frame.page = static_cast<std::size_t>(known - pages.begin());
            if (known == pages.end()) {
                pages.push_back({.file = file,
                                 .kept = PropertyList::find(entry, "kept").name() == std::string_view("true"),
                                 // A missing page stops the launch, as a missing picture does.
                                 .size = platform().pictureSize(file)});
            }
        }
        // Has to wait until the page is known, since the sizes differ. A frame may touch the
        // page's edge but not cross it.
        if (!liesOn(box, pages[frame.page].size))
            throw AssetError(propertyList + " (" + name.child_value() + ")");
    }
    // Done only once the whole list is read, because `Image::ofPicture` is given all the frames of
    // a page together.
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
    // The atlas itself holds just a weak pointer to a page that is not kept. The caller must hold
    // on to the result; once the last holder lets go, the next call reads the file again.
    auto lent = page.lent.lock();
    if (!lent) {
        lent = Image::ofPicture(page.file, page.frames);
        page.lent = lent;
        // From here on the atlas is a holder too, so later calls return at the first test.
        if (page.kept)
            page.shown = lent;
    }
    return lent;
}

} // namespace korvash
