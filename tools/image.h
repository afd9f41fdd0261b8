// A block of pixels in memory, and the few things that the atlas needs to do with one.
#pragma once

#include "files.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace korvash::bake {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels for each unit of a drawing along each axis. The game shows a picture at its size in units, however dense.
struct Density {
    double x = 1;
    double y = 1;

    bool operator==(const Density&) const = default;
};

// Pixels are 0xAARRGGBB and premultiplied while in memory; the PNG files hold straight alpha.
class Image {
public:
    using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    // A transparent image.
    Image(int width, int height);

    static Image load(const Path& png);
    // A density other than 1 is written into the file, in pixels per metre where 72 dots an inch count as 1.
    void save(const Path& png, Density density = {}) const;

    int width() const;
    int height() const;
    std::uint32_t pixel(int x, int y) const;

    Image cut(const Rect& area) const;

    // Draws `source` over `area`, scaled to fill it.
    void draw(const Image& source, const Rect& area);

    // Copies `source` to (x, y) and repeats its outermost pixels `border` times on every side.
    void copyExtruded(const Image& source, int x, int y, int border);

    Painter painter();

private:
    explicit Image(cairo_surface_t* adopted);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
};

} // namespace korvash::bake
