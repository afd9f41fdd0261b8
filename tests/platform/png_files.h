// Writes PNG files as other programs may, with the reference library, for the game to read back.
#pragma once

#include "engine/picture_scales.h"

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace korvash {

struct PngLayout {
    int width = 0;
    int height = 0;
    int channels = 3; ///< 4 with alpha, 1 for grey; an index into `palette` where there is one
    int filters = PNG_ALL_FILTERS;
    /// Pixels for each unit at which the game shows it, across and down; other than 1, they are written down.
    double across = 1;
    double down = 1;
    std::vector<png_color> palette;
    /// A tRNS chunk where not empty: the alpha of each of the first colours of the palette, or else the one grey or
    /// red, green and blue that stand for clear.
    std::vector<png_byte> transparency;
    /// Of the packed pixels in each IDAT chunk.
    std::size_t chunkBytes = 8192;
};

/// `bytes` are the rows from the top, `channels` bytes to a pixel. False if the file could not be written.
inline bool writePng(const std::string& path, const PngLayout& layout, const std::vector<png_byte>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool written = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_filter(png, 0, layout.filters);
        png_set_compression_buffer_size(png, layout.chunkBytes);
        const int colourTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                                   PNG_COLOR_TYPE_RGBA};
        png_set_IHDR(png, info, layout.width, layout.height, 8,
                     layout.palette.empty() ? colourTypes[layout.channels - 1] : PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (!layout.palette.empty())
            png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
        const std::vector<png_byte>& clear = layout.transparency;
        if (!layout.palette.empty() && !clear.empty()) {
            png_set_tRNS(png, info, clear.data(), static_cast<int>(clear.size()), nullptr);
        } else if (!clear.empty()) {
            png_color_16 colour{.red = clear[0], .gray = clear[0]};
            if (clear.size() == 3) {
                colour.green = clear[1];
                colour.blue = clear[2];
            }
            png_set_tRNS(png, info, nullptr, 1, &colour);
        }
        if (layout.across != 1 || layout.down != 1) {
            png_set_pHYs(png, info, pixelsPerMetre(layout.across), pixelsPerMetre(layout.down), PNG_RESOLUTION_METER);
        }
        png_write_info(png, info);
        for (int y = 0; y < layout.height; ++y)
            png_write_row(png, bytes.data() + std::ptrdiff_t{y} * layout.width * layout.channels);
        png_write_end(png, info);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0 && written;
}

} // namespace korvash
