// Collects the frames of all sheets and packs them into one picture with a property list.
// A sheet that names its density is a page of the atlas of its own, baked beside that picture as a picture is.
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
    // Adds the frames that a sheet of its own density marks, on its page. Each must begin and end on whole pixels at
    // every window scale, as the hard-edged ones are copied pixel for pixel.
    void addPage(const Path& svg);

    // The frame of that name on the main page, or null.
    const Image* find(const std::string& name) const;

    // The pages lie beside `png`, each named after it and its sheet.
    void save(const Path& png, const Path& plist) const;

private:
    struct Frame {
        Image image;
        Path source;
    };
    // Where a frame lies: on the main page in pixels, on another in the units of its sheet.
    struct Place {
        Rect area;
        std::string page;  // empty for the main one
        bool kept = false; // by the game once it has read the page
    };
    using Layout = std::map<std::string, Place>;

    Layout pack() const;
    void claim(const std::string& name, const Path& source);

    std::map<std::string, Frame> frames;
    Layout pageFrames;
    std::map<std::string, Path> sources;
};

} // namespace korvash::bake
