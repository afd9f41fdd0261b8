#include "image.h"

#include <zlib.h>

#include <cmath>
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

cairo_status_t append(void* file, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(value >> shift & 0xff);
    }
}

// The chunk that gives a PNG's pixels per metre, which the game reads as the picture's density.
std::string densityChunk(Density density)
{
    constexpr double onePerMetre = 2835; // 72 dots an inch
    std::string chunk = "pHYs";
    appendBigEndian(chunk, static_cast<std::uint32_t>(std::lround(density.x * onePerMetre)));
    appendBigEndian(chunk, static_cast<std::uint32_t>(std::lround(density.y * onePerMetre)));
    chunk += '\1'; // the unit is the metre
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size()));

    std::string framed;
    appendBigEndian(framed, static_cast<std::uint32_t>(chunk.size() - 4));
    appendBigEndian(framed, static_cast<std::uint32_t>(checksum));
    framed.insert(4, chunk);
    return framed;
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

void Image::save(const Path& png, Density density) const
{
    std::string bytes;
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), append, &bytes)) {
        throw BakeError(png, "{}", cairo_status_to_string(status));
    }
    if (density != Density{}) {
        // It must come before the pixels; the header, which comes first, is the signature and one chunk of 25 bytes.
        constexpr std::size_t afterHeader = 8 + 25;
        bytes.insert(afterHeader, densityChunk(density));
    }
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
