#include "engine/atlas.h"

#include "engine/platform.h"
#include "engine/property_list.h"

#include <cstdio>

namespace korvash {

void Atlas::load(const std::string& propertyList, const std::string& picture)
{
    const PropertyList list(propertyList);
    for (const pugi::xml_node name : list.value("frames").children("key")) {
        Rect box;
        const char* text = list.value(name.next_sibling(), "frame").child_value();
        if (std::sscanf(text, "{{%f,%f},{%f,%f}}", &box.x, &box.y, &box.width, &box.height) != 4)
            throw AssetError(propertyList + " (" + name.child_value() + ")");
        frames[name.child_value()] = box;
    }
    sheet = Image::ofPicture(picture);
}

Rect Atlas::frame(std::string_view name) const
{
    const auto found = frames.find(name);
    if (found == frames.end())
        throw AssetError(std::string(name));
    return found->second;
}

} // namespace korvash
