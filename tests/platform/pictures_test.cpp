#include "engine/platform.h"
#include "platform/pictures.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

namespace korvash {
namespace {

constexpr int width = 37;
constexpr int height = 70; ///< over two bands of a texture's rows

/// Writes PNG files as other programs may, and reads them back as the game does.
class Pictures : public testing::Test {
protected:
    ~Pictures() override { std::filesystem::remove(path); }

    /// Every channel changes from pixel to pixel and from row to row, so that every filter has something to undo.
    static std::vector<png_byte> pattern(int channels)
    {
        std::vector<png_byte> bytes;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int channel = 0; channel < channels; ++channel)
                    bytes.push_back(static_cast<png_byte>(x * (7 + channel) + y * y * (3 + channel) + channel * 50));
            }
        }
        return bytes;
    }

    void write(const std::vector<png_byte>& bytes, int channels, int filters) const
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png)) == 0) {
            png_init_io(png, file);
            png_set_filter(png, 0, filters);
            png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                         PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            for (int y = 0; y < height; ++y)
                png_write_row(png, bytes.data() + std::ptrdiff_t{y} * width * channels);
            png_write_end(png, info);
        }
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }

    /// The picture as the software renderer gets it from its texture.
    sdl::Surface drawnTexture() const
    {
        sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
        const sdl::Texture texture = loadTexture(renderer.get(), path).pixels;
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
        return screen;
    }

    /// What loading the picture finds of it that need not be drawn.
    SDL_Rect clearWindow() const
    {
        const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
        return loadTexture(renderer.get(), path).clearWindow;
    }

    static void expectPixels(const sdl::Surface& picture, const std::vector<png_byte>& bytes, int channels)
    {
        ASSERT_EQ(picture->w, width);
        ASSERT_EQ(picture->h, height);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Uint32 value = 0;
                std::memcpy(&value, static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4, 4);
                std::array<Uint8, 4> found{};
                SDL_GetRGBA(value, picture->format, &found[0], &found[1], &found[2], &found[3]);
                const png_byte* expected = bytes.data() + (std::ptrdiff_t{y} * width + x) * channels;
                for (int channel = 0; channel < 4; ++channel)
                    wrong += found.at(channel) != (channel < channels ? expected[channel] : 255);
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // The tests run side by side, so each writes a file of its own.
    const std::string path =
        testing::TempDir() + "korvash-" + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
};

TEST_F(Pictures, ReadBackPixelForPixelHoweverTheRowsArePacked)
{
    const struct {
        int filters;
        const char* name;
    } packings[] = {{PNG_FILTER_NONE, "none"},   {PNG_FILTER_SUB, "sub"},     {PNG_FILTER_UP, "up"},
                    {PNG_FILTER_AVG, "average"}, {PNG_FILTER_PAETH, "paeth"}, {PNG_ALL_FILTERS, "mixed"}};
    for (const int channels : {3, 4}) {
        const std::vector<png_byte> bytes = pattern(channels);
        for (const auto& [filters, name] : packings) {
            SCOPED_TRACE(fmt::format("{} channels, {} filter", channels, name));
            write(bytes, channels, filters);
            expectPixels(loadPicture(path), bytes, channels);
            expectPixels(drawnTexture(), bytes, channels);
        }
    }
}

TEST_F(Pictures, TheClearWindowThroughTheMiddleIsFoundAsTheyAreRead)
{
    const auto frame = [](int x, int y) { return x >= 3 && x < 34 && y >= 2 && y < 64; };
    // The middle pixel is (18, 35).
    const struct {
        const char* shape;
        int channels;
        std::function<bool(int x, int y)> isClear; ///< without alpha: black
        SDL_Rect window;
    } cases[] = {
        {"a frame", 4, frame, {3, 2, 31, 62}},
        {"a frame without alpha", 3, frame, {}},
        {"a frame with the barest dot in its middle",
         4,
         [&](int x, int y) { return frame(x, y) && (x != 18 || y != 35); },
         {}},
        {"a window off the middle, down to the last row",
         4,
         [](int x, int y) { return x >= 12 && x < 20 && y >= 31; },
         {12, 31, 8, 39}},
        {"a window beside the middle", 4, [](int x, int y) { return x >= 20 && y >= 10 && y < 60; }, {}},
        {"a cross, whose taller bar is larger",
         4,
         [](int x, int y) {
             return (x >= 14 && x < 23 && y >= 2 && y < 68) || (x >= 2 && x < 35 && y >= 30 && y < 40);
         },
         {14, 2, 9, 66}},
    };
    for (const auto& [shape, channels, isClear, window] : cases) {
        SCOPED_TRACE(shape);
        std::vector<png_byte> bytes = pattern(channels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                png_byte* pixel = bytes.data() + (std::ptrdiff_t{y} * width + x) * channels;
                if (channels == 3 && isClear(x, y))
                    std::fill_n(pixel, 3, 0);
                else if (channels == 4)
                    pixel[3] = isClear(x, y) ? 0 : 1; // as faint as can be where it is not clear
            }
        }
        write(bytes, channels, PNG_ALL_FILTERS);
        const SDL_Rect found = clearWindow();
        EXPECT_EQ(std::tie(found.x, found.y, found.w, found.h), std::tie(window.x, window.y, window.w, window.h));
    }
}

TEST_F(Pictures, AByteDamagedInTheHeaderOrThePixelsIsReported)
{
    write(pattern(3), 3, PNG_ALL_FILTERS);
    std::ifstream in(path, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    in.close();
    for (const char* chunk : {"IHDR", "IDAT"}) {
        std::string damaged = whole;
        damaged[damaged.find(chunk) + 9] ^= 0x10;
        std::ofstream(path, std::ios::binary) << damaged;
        EXPECT_THROW(loadPicture(path), AssetError) << chunk;
    }
}

} // namespace
} // namespace korvash
