#include "platform/pictures.h"

#include "engine/platform.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace korvash {
namespace {

/// Decodes a PNG file from the top down.
class Decoder {
public:
    static constexpr Uint32 format = SDL_PIXELFORMAT_BGRA32;

    explicit Decoder(const std::string& path) : path(path), file(std::fopen(path.c_str(), "rb"))
    {
        if (!file || !state.info)
            throw AssetError(path);
        attempt([this] {
            png_init_io(state.png, file.get());
            png_read_info(state.png, state.info);
            png_set_expand(state.png);
            png_set_strip_16(state.png);
            png_set_gray_to_rgb(state.png);
            png_set_bgr(state.png);
            png_set_add_alpha(state.png, 255, PNG_FILLER_AFTER);
        });
    }

    int width() const { return static_cast<int>(png_get_image_width(state.png, state.info)); }
    int height() const { return static_cast<int>(png_get_image_height(state.png, state.info)); }

    /// A picture with more pixels per metre than 72 dots an inch is sharper, not larger: it is shown at this size.
    Size shownSize() const
    {
        constexpr double onePerMetre = 2835;
        const Size pixels{width(), height()};
        png_uint_32 x = 0;
        png_uint_32 y = 0;
        int unit = 0;
        if (png_get_pHYs(state.png, state.info, &x, &y, &unit) == 0 || unit != PNG_RESOLUTION_METER || x == 0 || y == 0)
            return pixels;
        return {std::round(pixels.width * onePerMetre / x), std::round(pixels.height * onePerMetre / y)};
    }

    sdl::Surface nextRows(int count)
    {
        sdl::Surface rows(SDL_CreateRGBSurfaceWithFormat(0, width(), count, 32, format));
        if (!rows)
            throw sdl::Error("cannot load " + path);
        attempt([&] {
            for (std::ptrdiff_t y = 0; y < count; ++y)
                png_read_row(state.png, static_cast<png_bytep>(rows->pixels) + y * rows->pitch, nullptr);
        });
        return rows;
    }

private:
    struct State {
        ~State() { png_destroy_read_struct(&png, &info, nullptr); }

        static void failSilently(png_structp png, const char*) { png_longjmp(png, 1); }
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failSilently, nullptr);
        png_infop info = png_create_info_struct(png);
    };

    /// The library reports a damaged file by jumping back here, so `calls` must own nothing.
    void attempt(const auto& calls)
    {
        if (setjmp(png_jmpbuf(state.png)))
            throw AssetError(path);
        calls();
    }

    std::string path;
    sdl::Handle<std::FILE, std::fclose> file;
    State state;
};

} // namespace

Size measurePicture(const std::string& path)
{
    return Decoder(path).shownSize();
}

sdl::Surface loadPicture(const std::string& path)
{
    Decoder picture(path);
    return picture.nextRows(picture.height());
}

sdl::Texture loadTexture(SDL_Renderer* renderer, const std::string& path)
{
    // Band by band, since a whole decoded picture beside its texture would be the game's peak of memory.
    constexpr int bandHeight = 32;

    Decoder picture(path);
    sdl::Texture texture(
        SDL_CreateTexture(renderer, Decoder::format, SDL_TEXTUREACCESS_STATIC, picture.width(), picture.height()));
    for (int y = 0; y < picture.height(); y += bandHeight) {
        const SDL_Rect band{0, y, picture.width(), std::min(bandHeight, picture.height() - y)};
        const sdl::Surface rows = picture.nextRows(band.h);
        if (!texture || SDL_UpdateTexture(texture.get(), &band, rows->pixels, rows->pitch) != 0)
            throw sdl::Error("cannot show " + path);
    }
    return texture;
}

bool savePicture(SDL_Renderer* renderer, const SDL_Rect& area, const std::string& path)
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(area.w),
                    .height = static_cast<png_uint_32>(area.h),
                    .format = PNG_FORMAT_RGB};
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    return SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB24, pixels.data(), 3 * area.w) == 0 &&
           png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

} // namespace korvash
