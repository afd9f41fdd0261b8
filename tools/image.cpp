#include "image.h"

#include "engine/picture_scales.h"

#include <zlib.h>

#include <cstring>
#include <string>

namespace korvash::bake {
namespace {

// Beyond its edges the source goes on with its outermost pixels, so nothing transparent bleeds in.
void setPaddedSource(cairo_t* painter, cairo_surface_t* source, int x, int y)
{
    cairo_set_source_surface(painter, source, x, y);
    cairo_pattern_set_extend(cairo_get_source(painter), CAIRO_EXTEND_PAD);
}

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(value >> shift & 0xff);
    }
}

// A chunk of a PNG file: the length of its data, its type and data, and their checksum.
std::string chunk(std::string_view type, std::string_view data)
{
    std::string typed = std::string(type) + std::string(data);
    std::string framed;
    appendBigEndian(framed, static_cast<std::uint32_t>(data.size()));
    framed += typed;
    appendBigEndian(framed, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                             static_cast<uInt>(typed.size()))));
    return framed;
}

std::string bigEndian(std::initializer_list<std::uint32_t> values)
{
    std::string bytes;
    for (const std::uint32_t value : values) {
        appendBigEndian(bytes, value);
    }
    return bytes;
}

// The chunk that gives a PNG's pixels per metre, which the game reads as the picture's density.
std::string densityChunk(Density density)
{
    return chunk("pHYs",
                 bigEndian({pixelsPerMetre(density.x), pixelsPerMetre(density.y)}) + '\1'); // the unit is the metre
}

// Undoes cairo's premultiplied alpha, rounding as cairo does.
unsigned char straight(std::uint32_t channel, std::uint32_t alpha)
{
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
    bool opaque = true;
    for (int y = 0; y < height() && opaque; ++y) {
        for (int x = 0; x < width() && opaque; ++x) {
            opaque = pixelAt(x, y) >> 24 == 0xff;
        }
    }

    std::string rows;
    rows.reserve(static_cast<std::size_t>(height()) * (1 + width() * 4));
    for (int y = 0; y < height(); ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < width(); ++x) {
            const std::uint32_t pixel = pixelAt(x, y);
            const std::uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                rows += static_cast<char>(straight(pixel >> shift & 0xff, alpha));
            }
            if (!opaque) {
                rows += static_cast<char>(alpha);
            }
        }
    }
    std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf packedSize = packed.size();
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw BakeError(png, "cannot compress {} x {} pixels", width(), height());
    }
    packed.resize(packedSize);

    constexpr char truecolour = 2;
    constexpr char withAlpha = 6;
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += chunk("IHDR", bigEndian({static_cast<std::uint32_t>(width()), static_cast<std::uint32_t>(height())}) +
                               std::string{8, opaque ? truecolour : withAlpha, 0, 0, 0});
    if (density != Density{}) {
        bytes += densityChunk(density); // before the pixels
    }
    bytes += chunk("IDAT", packed) + chunk("IEND", "");
    writeFile(png, bytes);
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
    part.draw(*this, {-area.x, -area.y, width(), height()});
    return part;
}

void Image::draw(const Image& source, const Rect& area)
{
    const Painter paint = painter();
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
    cairo_set_operator(paint.get(), CAIRO_OPERATOR_SOURCE);
    setPaddedSource(paint.get(), source.surface.get(), x, y);
    cairo_fill(paint.get());
}

Image::Painter Image::painter()
{
    return {cairo_create(surface.get()), cairo_destroy};
}

} // namespace korvash::bake
