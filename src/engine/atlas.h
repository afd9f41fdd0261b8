// The one big picture that holds nearly all of the game's small ones, and where each of them lies in it.
#pragma once

#include "engine/draw_list.h"

#include <map>
#include <string>
#include <string_view>

namespace korvash {

class Atlas {
public:
    void load(const std::string& propertyList, const std::string& picture);

    bool has(std::string_view name) const { return frames.contains(name); }
    /// In the picture's pixels, from its top left. Throws AssetError for an unknown name.
    Rect frame(std::string_view name) const;
    const std::shared_ptr<const Image>& image() const { return sheet; }

private:
    std::shared_ptr<const Image> sheet;
    std::map<std::string, Rect, std::less<>> frames;
};

} // namespace korvash
