// Writes PNG files as other programs may, with the reference library, for the game to read back.
#pragma once

#include <png.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace korvash {

struct PngLayout {
    int width = 0;
    int height = 0;
    int channels = 3; ///< 4 with alpha
    int filters = PNG_ALL_FILTERS;
    /// Pixels for each unit at which the game shows it, across and down; other than 1, they are written down.
    double across = 1;
    double down = 1;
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
        png_set_IHDR(png, info, layout.width, layout.height, 8,
                     layout.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (layout.across != 1 || layout.down != 1) {
            const auto perMetre = [](double density) { return static_cast<png_uint_32>(std::lround(density * 2835)); };
            png_set_pHYs(png, info, perMetre(layout.across), perMetre(layout.down), PNG_RESOLUTION_METER);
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
