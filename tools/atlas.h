// Collects the frames of all sheets and packs them into one picture with a property list.
#pragma once

#include "image.h"

#include <map>
#include <string>

namespace korvash::bake {

class Atlas {
public:
    // The largest texture that every graphics chip takes.
    static constexpr int maxSide = 2048;

    void add(const std::string& name, Image image, const Path& source);

    // Adds the frames that `svg` marks, cut from its rendered picture.
    void addSheet(const Path& svg, const Image& rendered);

    // The frame of that name, or null.
    const Image* find(const std::string& name) const;

    void save(const Path& png, const Path& plist) const;

private:
    struct Frame {
        Image image;
        Path source;
    };
    using Layout = std::map<std::string, Rect>;

    Layout pack() const;

    std::map<std::string, Frame> frames;
};

} // namespace korvash::bake
