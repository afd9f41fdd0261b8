// An SVG source: the frames marked in it, the files that it draws on, and its pixels.
#pragma once

#include "image.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <map>
#include <memory>
#include <mutex>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace korvash::bake {

// The part of a sheet that an element with a `data-frame` attribute covers, or the frame of another sheet that it
// draws again at this sheet's scale, named by its `data-copy`.
struct FrameMark {
    std::string name;
    Rect area;          // empty for a copy, which has the size of what it copies
    std::string copied; // empty unless it is a copy
};

class Drawing {
public:
    explicit Drawing(Path svg);

    std::vector<FrameMark> frameMarks() const;

    // This file and every style sheet and drawing that it refers to, however indirectly.
    // Throws if a reference points at nothing, which the renderer would pass over in silence.
    std::vector<Path> checkedSources() const;

    // Pixels for each of the drawing's units, as its root's `data-density` asks for a window of the page's size, times
    // `scale` for a larger window: one number, or one for each axis. Rounded so that the drawing comes out at whole
    // pixels.
    Density density(float scale = 1) const;
    // A sheet that names its density, even 1, is a page of the atlas of its own.
    bool hasOwnDensity() const;
    // Such a page, or the page of a sheet with a `data-scale`, is in the game's memory only while something shows it,
    // unless its root has `data-kept="true"`, as a picture that is shown every turn has.
    bool isKept() const;

    // The game shows the frames of a sheet that is packed into the atlas at this many times their size in units, as
    // its root's `data-scale` says; 1 without one.
    double frameScale() const;

    Image render(float scale = 1) const;
    // Renders the part `area` of the drawing with `density` pixels to a unit, into whole pixels from its top left.
    // Where its far edges end inside a pixel, that pixel shows the part inside, as the game draws the frame's last
    // column and row when its rounding gives them a pixel.
    Image renderPart(const Rect& area, double density) const;
    // Renders the drawing into `png`. One of its own density is baked for every window scale, each file beside the
    // first and drawn pixel for pixel for its window.
    void save(const Path& png) const;

private:
    struct Reference {
        Path file;
        std::string id; // empty for a style sheet
    };

    std::vector<Reference> references() const;
    int wholeNumber(pugi::xml_node element, const char* attribute) const;
    Rect bounds() const;
    Rect pixelBounds(float scale) const;

    using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
    // This thread's, read once, as a sheet renders many frames at once.
    RsvgHandle* handle() const;

    Path file;
    pugi::xml_document document;
    mutable std::mutex renderersInUse;
    mutable std::map<std::thread::id, Handle> renderers;
    std::set<std::string> ids;
};

} // namespace korvash::bake
