/*
 * Keeps a picture in a cairo surface, reads and writes it as PNG, and copies or stretches one
 * picture into another. Drawing goes through a Painter, a cairo context made afresh for each use,
 * while save and pixel read the surface's memory directly and so flush it first. Colours are held
 * multiplied by their alpha, which save divides out again, as PNG stores them straight.
 */
#include "image.h"

#include "engine/picture_scales.h"

#include <spng.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace korvash::bake {
namespace {

// Beyond its edges the source goes on with its outermost pixels, so nothing transparent bleeds in.
void setPaddedSource(cairo_t* painter, cairo_surface_t* source, int x, int y)
{
    // Cairo ties a source to the transform in force when it is set, so a caller's translate and
    // scale must come first. This makes a new pattern, so the padding is set after it.
    cairo_set_source_surface(painter, source, x, y);
    cairo_pattern_set_extend(cairo_get_source(painter), CAIRO_EXTEND_PAD);
}

// Undoes cairo's premultiplied alpha, rounding as cairo does.
unsigned char straight(std::uint32_t channel, std::uint32_t alpha)
{
    // Half the alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. Alpha 0 would divide by zero.
    return static_cast<unsigned char>(alpha == 0 ? 0 : (channel * 255 + alpha / 2) / alpha);
}

} // namespace

Image::Image(cairo_surface_t* adopted) : surface(adopted, cairo_surface_destroy) {}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::load(const Path& png)
{
    Image image(cairo_image_surface_create_from_png(png.c_str()));
    if (const cairo_status_t status = cairo_surface_status(image.surface.get())) {
        throw BakeError(png, "{}", cairo_status_to_string(status));
    }
    return image;
}

// The rows go unfiltered. With flat colours, deflate's copies from the row above do a filter's work, and the game
// reads such a file over twice as fast as one with the rows filtered, a full-screen picture in some 10 ms instead
// of 25.
void Image::save(const Path& png, Density density) const
{
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    const auto pixelAt = [&](int x, int y) {
        std::uint32_t value = 0;
        std::memcpy(&value, data + y * stride + x * 4, sizeof value);
        return value;
    };
    // The first pixel that is not fully opaque ends the search and brings in the alpha channel;
    // without one, a pixel takes three bytes, not four.
    bool opaque = true;
    for (int y = 0; y < height() && opaque; ++y) {
        for (int x = 0; x < width() && opaque; ++x) {
            opaque = pixelAt(x, y) >> 24 == 0xff;
        }
    }

    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(png.c_str(), "wb"), std::fclose);
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> encoder(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    if (!encoder || !file) {
        throw BakeError(png, "cannot be written");
    }
    const auto check = [&](int result) {
        if (result != 0) {
            throw BakeError(png, "cannot be written: {}", spng_strerror(result));
        }
    };
    spng_ihdr header{
        .width = static_cast<std::uint32_t>(width()),
        .height = static_cast<std::uint32_t>(height()),
        .bit_depth = 8,
        .color_type = static_cast<std::uint8_t>(opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA)};
    check(spng_set_ihdr(encoder.get(), &header));
    if (density != Density{}) {
        spng_phys physical{.ppu_x = pixelsPerMetre(density.x), .ppu_y = pixelsPerMetre(density.y), .unit_specifier = 1};
        check(spng_set_phys(encoder.get(), &physical));
    }
    check(spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    check(spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, 9));
    check(spng_set_png_file(encoder.get(), file.get()));
    // Starts without pixels, as the loop below hands them over by rows. SPNG_FMT_PNG takes rows in
    // the header's own layout, so they carry an alpha byte just when the header says so.
    check(spng_encode_image(encoder.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));

    std::vector<unsigned char> row;
    row.reserve(std::size_t{header.width} * 4);
    for (int y = 0; y < height(); ++y) {
        row.clear();
        for (int x = 0; x < width(); ++x) {
            const std::uint32_t pixel = pixelAt(x, y);
            const std::uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                row.push_back(straight(pixel >> shift & 0xff, alpha));
            }
            if (!opaque) {
                row.push_back(static_cast<unsigned char>(alpha));
            }
        }
        const int result = spng_encode_row(encoder.get(), row.data(), row.size());
        // The last row answers SPNG_EOI, which is not zero yet means success there; on an earlier
        // row it counts as an error.
        if (result != SPNG_EOI || y != height() - 1) {
            check(result);
        }
    }
    // Released first, so that the deleter does not close the file a second time. Buffered bytes
    // may go out only here, so the result can tell of a failed write.
    if (std::fclose(file.release()) != 0) {
        throw BakeError(png, "cannot be written");
    }
}

int Image::width() const
{
    return cairo_image_surface_get_width(surface.get());
}

int Image::height() const
{
    return cairo_image_surface_get_height(surface.get());
}

std::uint32_t Image::pixel(int x, int y) const
{
    cairo_surface_flush(surface.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    std::uint32_t value = 0;
    std::memcpy(&value, cairo_image_surface_get_data(surface.get()) + y * stride + x * 4, sizeof value);
    return value;
}

Image Image::cut(const Rect& area) const
{
    Image part(area.width, area.height);
    // Draws the whole image unscaled, shifted so that the area's corner falls on the origin: by
    // -30, -20 for an area at 30, 20.
    part.draw(*this, {-area.x, -area.y, width(), height()});
    return part;
}

void Image::draw(const Image& source, const Rect& area)
{
    const Painter paint = painter();
    // The path is laid in pixels before the transforms, which no longer move it and only fit the
    // source to it. The fill blends over what is there.
    cairo_rectangle(paint.get(), area.x, area.y, area.width, area.height);
    cairo_translate(paint.get(), area.x, area.y);
    cairo_scale(paint.get(), static_cast<double>(area.width) / source.width(),
                static_cast<double>(area.height) / source.height());
    setPaddedSource(paint.get(), source.surface.get(), 0, 0);
    cairo_fill(paint.get());
}

void Image::copyExtruded(const Image& source, int x, int y, int border)
{
    const Painter paint = painter();
    cairo_rectangle(paint.get(), x - border, y - border, source.width() + 2 * border, source.height() + 2 * border);
    // Replaces what is there, alpha included, where draw blends. A 10 x 10 source at 5, 5 with a
    // border of 2 fills 14 x 14 pixels from 3, 3.
    cairo_set_operator(paint.get(), CAIRO_OPERATOR_SOURCE);
    setPaddedSource(paint.get(), source.surface.get(), x, y);
    cairo_fill(paint.get());
}

Image::Painter Image::painter()
{
    return {cairo_create(surface.get()), cairo_destroy};
}

} // namespace korvash::bake
