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

// Pixels are 0xAARRGGBB and premultiplied while in memory; the PNG files hold straight alpha.
class Image {
public:
    using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    // A transparent image.
    Image(int width, int height);

    static Image load(const Path& png);
    void save(const Path& png) const;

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
