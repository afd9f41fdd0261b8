// The big pictures that hold nearly all of the game's small ones, and where each of them lies in them.
#pragma once

#include "engine/draw_list.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvash {

class Atlas {
public:
    /// Checks that every page is there, but reads only the main one, `picture`, at once.
    void load(const std::string& propertyList, const std::string& picture);

    bool has(std::string_view name) const { return frames.contains(name); }
    /// In the units of its page, from its top left. Throws AssetError for an unknown name.
    Rect frame(std::string_view name) const;
    /// The page on which the frame lies.
    std::shared_ptr<const Image> page(std::string_view name) const;
    /// The main page, which holds all frames that are drawn in pieces or in turn.
    const std::shared_ptr<const Image>& image() const { return pages.front().shown; }

private:
    struct Frame {
        Rect area;
        std::size_t page = 0;
    };
    /// A page of its own holds a full-screen picture. It is read when something shows it and is in memory only while
    /// something does, unless it is kept from then on, as the one that the city opens with every turn is.
    struct Page {
        std::string file;
        bool kept = true;
        Size size; ///< in units, which each of its frames lies within
        std::vector<Rect> frames;
        mutable std::shared_ptr<const Image> shown;
        mutable std::weak_ptr<const Image> lent;
    };

    const Frame& find(std::string_view name) const;

    std::vector<Page> pages;
    std::map<std::string, Frame, std::less<>> frames;
};

} // namespace korvash
