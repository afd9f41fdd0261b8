// Collects the frames of all sheets and packs them into pages with a property list, each page baked for every window
// scale. A sheet that names its density is a page of the atlas of its own, baked beside them as a picture is.
#pragma once

#include "drawing.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace korvash::bake {

class Atlas {
public:
    // Draws a frame with this many pixels for each unit of its size, into whole pixels as Drawing::renderPart does.
    using Painting = std::function<Image(double density)>;

    // A frame that the build draws itself, `width` x `height` units, on the main page. One that the game shows at
    // `scale` times its units lies on a page of its own, named after its source and drawn that much denser, so that
    // it too has a texel for each pixel of its window.
    void add(const std::string& name, int width, int height, Painting paint, const Path& source, double scale = 1);

    // Adds the frames that `svg` marks, packed with those of the other sheets shown at the same scale: those at 1 on
    // the main page, the others on a page for the sheet. Drawn afresh for each window scale, each is a texel for each
    // pixel of its window wherever the game puts it. A copy is drawn as the frame that it copies is, at its sheet's
    // scale, for where the game shows a frame at another size too.
    void addSheet(const Path& svg);
    // Adds the frames that a sheet of its own density marks, on its page. Each must begin and end on whole pixels at
    // every window scale, as the hard-edged ones are copied pixel for pixel.
    void addPage(const Path& svg);

    // The frame of that name drawn at `density`, or null.
    const Image* find(const std::string& name, double density) const;

    // The pages lie beside `png`, each named after it and its sheet.
    void save(const Path& png, const Path& plist) const;

private:
    struct Frame {
        int width = 0; // in units
        int height = 0;
        Painting paint;
        Path source;
        std::string page;   // the sheet of a page of its own, empty for the main one
        bool kept = false;  // by the game once it has read the page
        std::string copied; // the frame of another sheet whose size and drawing it takes, if any
    };
    // Where a frame lies: in the units of its page, which each window scale turns into its own number of pixels.
    struct Place {
        Rect area;
        std::string page;  // empty for the main one
        bool kept = false; // by the game once it has read the page
    };
    using Layout = std::map<std::string, Place>;

    Layout pack(const std::string& page, double scale) const;
    void savePage(const Path& file, const Layout& layout, double scale) const;
    void claim(const std::string& name, const Path& source);
    // The frame of that name itself, or the one that it copies.
    const Frame& original(const std::string& name) const;

    std::map<std::string, Frame> frames;
    std::map<std::string, double> pageScales; // of the pages of packed frames, by sheet
    Layout pageFrames;
    std::map<std::string, Path> sources;
    mutable std::mutex drawing;                 // the frames of a page are drawn side by side
    mutable std::map<std::string, Image> drawn; // at the density being saved, once asked for
    mutable double drawnDensity = 0;
};

} // namespace korvash::bake
