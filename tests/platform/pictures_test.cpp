/*
 * Writes small PNG files, sound and damaged, and checks what the game reads from them as a
 * surface, as a texture drawn by SDL's software renderer and as a measured size. The first fixture
 * holds the file's path and the pixel comparison; a second builds on it with a page of flat frames
 * and checks textures that are reduced while loading. The last goes through the pages of the built
 * atlas and checks where their frames fall after reduction. Written pixels follow from formulas,
 * so results are compared exactly or held between the texels beneath them.
 */
#include "engine/atlas.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/picture_scales.h"
#include "engine/platform.h"
#include "engine/property_list.h"
#include "platform/pictures.h"
#include "platform/png_files.h"
#include "platform/software_shortcuts.h"
#include "support/game_test.h"
#include "support/headless.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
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
                // The cast keeps the sum modulo 256. For x = 2, y = 1 and channel 1 it is 2 * 8 +
                // 1 * 4 + 50 = 70. The square of y makes the step between rows vary, so the up
                // filter does not leave the same bytes in row after row.
                for (int channel = 0; channel < channels; ++channel)
                    bytes.push_back(static_cast<png_byte>(x * (7 + channel) + y * y * (3 + channel) + channel * 50));
            }
        }
        return bytes;
    }

    void write(const std::vector<png_byte>& bytes, int channels, int filters) const
    {
        ASSERT_TRUE(
            writePng(path, {.width = width, .height = height, .channels = channels, .filters = filters}, bytes));
    }

    /// The picture as the software renderer gets it from its texture.
    sdl::Surface drawnTexture() const
    {
        // The software renderer draws into this surface's own pixels, so the surface is made first
        // and outlives the renderer and the texture, which are destroyed on return. The caller
        // owns what is returned.
        sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
        const sdl::Texture texture = loadTexture(renderer.get(), path).pixels;
        // Without this, clear and half-clear pixels would be mixed with the screen, and their
        // colour and alpha could not be compared.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        // SDL may hold back draw calls until the frame is presented; only then are the pixels sure
        // to be in the surface.
        SDL_RenderPresent(renderer.get());
        return screen;
    }

    // For files that must be refused: nothing is drawn, so one pixel of screen is enough, and the
    // texture is dropped at once if loading succeeds.
    void loadIntoATexture() const
    {
        const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
        loadTexture(renderer.get(), path);
    }

    // Counts the channels that differ and reports one number, not a failure for each pixel.
    // `bytes` are rows without padding, of `channels` bytes a pixel; where there is no alpha among
    // them, the picture must give 255. The sizes are asserted first, since the loops read width x
    // height pixels whatever the picture has.
    static void expectPixels(const sdl::Surface& picture, const std::vector<png_byte>& bytes, int channels)
    {
        ASSERT_EQ(picture->w, width);
        ASSERT_EQ(picture->h, height);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Uint32 value = 0;
                // Rows of a surface are `pitch` bytes apart, which may be more than four times its
                // width. Copying the four bytes needs no alignment, but the picture must have 32
                // bits a pixel.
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
    // The sub, average and Paeth filters look back one whole pixel, which is three bytes or four,
    // so each packing is read with both.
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

TEST_F(Pictures, TheColourThatATransparencyChunkNamesIsClear)
{
    // The transparency chunk may name fewer entries than the palette has; here it gives alpha for
    // the first two, and the other two must be opaque.
    const std::vector<png_color> palette{{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {90, 90, 90}};
    const std::vector<png_byte> grey = pattern(1);
    const std::vector<png_byte> colour = pattern(3);
    std::vector<png_byte> indexes;
    for (int i = 0; i < width * height; ++i)
        indexes.push_back(static_cast<png_byte>(i % 5 % 4));
    const png_byte* clearColour = colour.data() + (std::ptrdiff_t{3} * width + 4) * 3; // that of (4, 3)

    const struct {
        const char* kind;
        PngLayout layout;
        const std::vector<png_byte>& bytes;
        std::function<std::array<png_byte, 4>(int i)> expected; ///< red, green, blue and alpha of the ith pixel
    } cases[] = {
        {"palette, the first two colours clear and half clear",
         {.channels = 1, .palette = palette, .transparency = {0, 128}},
         indexes,
         [&](int i) {
             const png_color& entry = palette[indexes[i]];
             return std::array<png_byte, 4>{entry.red, entry.green, entry.blue,
                                            static_cast<png_byte>(indexes[i] == 0   ? 0
                                                                  : indexes[i] == 1 ? 128
                                                                                    : 255)};
         }},
        {"grey",
         {.channels = 1, .transparency = {grey[40]}},
         grey,
         [&](int i) {
             // Pixel 40 is (3, 1), whose grey is 3 * 7 + 1 * 3 = 24; every pixel of that grey must
             // be clear, not just this one.
             return std::array<png_byte, 4>{grey[i], grey[i], grey[i],
                                            static_cast<png_byte>(grey[i] == grey[40] ? 0 : 255)};
         }},
        {"red, green and blue",
         {.channels = 3, .transparency = {clearColour, clearColour + 3}},
         colour,
         [&](int i) {
             // A pixel is clear only if all three channels match; sharing one or two of them with
             // the clear colour leaves it opaque.
             const png_byte* pixel = colour.data() + std::ptrdiff_t{i} * 3;
             return std::array<png_byte, 4>{pixel[0], pixel[1], pixel[2],
                                            static_cast<png_byte>(std::equal(pixel, pixel + 3, clearColour) ? 0 : 255)};
         }},
    };
    for (const auto& [kind, shape, bytes, expected] : cases) {
        SCOPED_TRACE(kind);
        PngLayout layout = shape;
        layout.width = width;
        layout.height = height;
        ASSERT_TRUE(writePng(path, layout, bytes));
        std::vector<png_byte> pixels;
        int clear = 0;
        for (int i = 0; i < width * height; ++i) {
            const std::array<png_byte, 4> pixel = expected(i);
            pixels.insert(pixels.end(), pixel.begin(), pixel.end());
            clear += pixel[3] == 0;
        }
        // Without a single clear pixel, a reader that ignores the transparency chunk would pass.
        ASSERT_GT(clear, 0);
        expectPixels(loadPicture(path), pixels, 4);
        expectPixels(drawnTexture(), pixels, 4);
    }
}

TEST_F(Pictures, AFileWithADamagedChunkOrWithoutItsEndIsRefused)
{
    // Pixels in several IDAT chunks, at a density that is written down.
    ASSERT_TRUE(writePng(path,
                         {.width = width, .height = height, .channels = 4, .across = 2, .down = 2, .chunkBytes = 256},
                         pattern(4)));
    std::ifstream in(path, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    in.close();
    // The first and last pixel chunks must be different ones, or the two cases below that damage
    // them would damage the same chunk.
    ASSERT_NE(whole.find("IDAT"), whole.rfind("IDAT"));
    // Where a chunk's checksum begins: after its type and as many bytes as its length says.
    const auto checksumOf = [&](std::size_t type) {
        std::size_t length = 0;
        // The length is the four bytes before the type, the highest first: 00 00 01 00 is 256,
        // which puts the checksum 260 bytes after the type's first letter.
        for (std::size_t i = type - 4; i < type; ++i)
            length = length << 8 | static_cast<unsigned char>(whole[i]);
        return type + 4 + length;
    };
    // Nine bytes past the start of `IHDR` lies in the picture's height, and past `IDAT` behind the
    // two bytes that begin the zlib stream. The end is cut four bytes before its type, so that the
    // chunk's length is gone as well and the file stops at a chunk's border.
    const struct {
        const char* damage;
        std::size_t at; ///< the byte that is changed, or where the file is cut
        bool cut = false;
        bool headerRefused = false; ///< already when it is only measured
    } cases[] = {
        {"a byte of the header", whole.find("IHDR") + 9, false, true},
        {"the density's checksum", checksumOf(whole.find("pHYs")), false, true},
        {"a byte of the first pixels", whole.find("IDAT") + 9},
        {"the last pixels' checksum", checksumOf(whole.rfind("IDAT"))},
        {"no end", whole.rfind("IEND") - 4, true},
    };
    for (const auto& [damage, at, cut, headerRefused] : cases) {
        SCOPED_TRACE(damage);
        std::string damaged = whole.substr(0, cut ? at : whole.size());
        // Flipping one bit always changes the byte, and a chunk's checksum finds any single
        // flipped bit.
        if (!cut)
            damaged[at] ^= 0x10;
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // it is read below.
        std::ofstream(path, std::ios::binary) << damaged;
        if (headerRefused) {
            EXPECT_THROW(measurePicture(path), AssetError);
        }
        EXPECT_THROW(loadPicture(path), AssetError);
        EXPECT_THROW(loadIntoATexture(), AssetError);
    }
    // Undamaged, it is read.
    std::ofstream(path, std::ios::binary) << whole;
    EXPECT_EQ(measurePicture(path), (Size{19, 35})); // 37 x 70 pixels, two to a unit
    expectPixels(loadPicture(path), pattern(4), 4);
}

/// A PNG file of just its chunks, as a damaged or hostile one may be: a header that claims a size, the densities that
/// it gives before its pixels, whatever pixels follow, and the densities that it gives after them.
std::string pngChunks(std::uint32_t width, std::uint32_t height, const std::vector<std::uint32_t>& densitiesBefore,
                      const std::string& pixels, const std::vector<std::uint32_t>& densitiesAfter = {})
{
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The checksum covers the type and the data but not the length. It is right for each chunk
    // made here, so that a file is refused for what it claims and not for damage.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string typed = type + data;
        return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
               bigEndian(static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
    };
    const auto densities = [&](const std::vector<std::uint32_t>& perMetre) {
        std::string chunks;
        // The nine bytes of a density are across, down and a 1 that says the unit is the metre.
        // PNG allows one such chunk, before the pixels; the lists allow none, several and later
        // ones.
        for (const std::uint32_t value : perMetre)
            chunks += chunk("pHYs", bigEndian(value) + bigEndian(value) + '\1');
        return chunks;
    };
    // The header's last string is given its length of 5, as it contains zero bytes that would
    // otherwise end it. It means eight bits a channel, red, green and blue, not interlaced.
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x02\0\0\0", 5)) +
           densities(densitiesBefore) + chunk("IDAT", pixels) + densities(densitiesAfter) + chunk("IEND", "");
}

/// With the density that it gives, if not 0.
std::string pngFile(std::uint32_t width, std::uint32_t height, std::uint32_t perMetre, const std::string& pixels)
{
    return perMetre == 0 ? pngChunks(width, height, {}, pixels) : pngChunks(width, height, {perMetre}, pixels);
}

/// Packed rows of black pixels, each behind its filter's byte.
std::string blackRows(std::uint32_t width, std::uint32_t height)
{
    // A zero byte in front of a row means no filter, so the whole is zeros: 4096 x 4096 pixels
    // take 4096 * (1 + 3 * 4096) = 50,335,744 bytes before packing.
    const std::string rows(std::size_t{height} * (1 + 3 * width), '\0');
    // compressBound gives room for the worst case; compress2 takes `size` as that room and sets it
    // to the bytes used, to which the string is then cut.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

TEST_F(Pictures, AHeaderThatClaimsMoreThanThePicturesOfTheGameIsRefusedBeforeItsPixels)
{
    // An empty `shown` marks a file that must be refused. 4096 pixels at eight to a unit are 512
    // units. The file with too few bytes unpacks to 64 * 193 = 12,352 of the 50,335,744 that its
    // header calls for, and 16384 x 16384 pixels of four bytes would take 1 GiB if the claim were
    // believed.
    const struct {
        const char* what;
        std::string file;
        Size shown; ///< where it is accepted
        int pixelsWide = 0;
    } cases[] = {
        {"the largest picture, at the greatest density",
         pngFile(4096, 4096, pixelsPerMetre(8), blackRows(4096, 4096)),
         {512, 512},
         4096},
        {"a picture as wide as the game's", pngFile(4096, 1, 0, blackRows(4096, 1)), {4096, 1}, 4096},
        {"wider than any", pngFile(4097, 1, 0, blackRows(4097, 1)), {}},
        {"higher than any, and all of its bytes there", pngFile(1, 4097, 0, blackRows(1, 4097)), {}},
        {"a few bytes that claim 16384 x 16384", pngFile(16384, 16384, 0, ""), {}},
        {"the largest size in fewer bytes than it takes", pngFile(4096, 4096, 0, blackRows(64, 64)), {}},
        {"less dense than one pixel to a unit", pngFile(64, 64, 2000, blackRows(64, 64)), {}},
        {"a pixel per metre", pngFile(64, 64, 1, blackRows(64, 64)), {}},
        {"denser than any", pngFile(64, 64, pixelsPerMetre(9), blackRows(64, 64)), {}},
    };
    for (const auto& [what, file, shown, pixelsWide] : cases) {
        SCOPED_TRACE(what);
        std::ofstream(path, std::ios::binary) << file;
        if (shown == Size{}) {
            EXPECT_THROW(measurePicture(path), AssetError);
            EXPECT_THROW(loadPicture(path), AssetError);
        } else {
            EXPECT_EQ(measurePicture(path), shown);
            EXPECT_EQ(loadPicture(path)->w, pixelsWide);
        }
    }
}

TEST_F(Pictures, WhatADamagedOrHostileFileClaimsIsRefusedWhole)
{
    // False if nothing is thrown. Another exception passes through and fails the test, so a
    // refusal counts only as an AssetError.
    const auto assetError = [](const std::function<void()>& reading) {
        try {
            reading();
        } catch (const AssetError&) {
            return true;
        }
        return false;
    };
    const std::string pixels = blackRows(64, 64);
    const std::uint32_t twice = pixelsPerMetre(2);
    const auto refusedWhole = [&](const std::string& file) {
        std::ofstream(path, std::ios::binary) << file;
        return assetError([&] { measurePicture(path); }) && assetError([&] { loadPicture(path); }) &&
               assetError([&] { loadIntoATexture(); });
    };
    const struct {
        const char* what;
        // Called only in the loop at the end, since several cases share the file at `path` and
        // each must write its own just before it is read.
        std::function<bool()> refused;
    } cases[] = {
        // PNG files count no more than 2^31 - 1 pixels a metre, and libspng passes over a density beyond that.
        {"a density of 2^32 - 1 pixels a metre", [&] { return refusedWhole(pngFile(64, 64, 0xFFFFFFFF, pixels)); }},
        {"two densities",
         [&] {
             return refusedWhole(pngChunks(64, 64, {twice, 0xFFFFFFFF}, pixels));
         }},
        {"two densities, the later out of range",
         [&] {
             // If the first is passed over, as above, only a good density seems to be there; the
             // file must be refused all the same.
             return refusedWhole(pngChunks(64, 64, {0xFFFFFFFF, twice}, pixels));
         }},
        {"a density after the pixels", [&] { return refusedWhole(pngChunks(64, 64, {}, pixels, {twice})); }},
        {"a part of a picture whose far edge lies beyond what an int counts",
         [] {
             // The row is opaque throughout, so only the bounds can make `contain` say no. 1 +
             // INT_MAX does not fit an int, and a sum that wrapped to a negative number would seem
             // to lie inside.
             const std::vector<unsigned char> opaque(std::size_t{16} * 4, 0xff);
             OpaqueParts parts;
             parts.addRow(opaque.data(), 16);
             return !parts.contain({1, 0, INT_MAX, 1}) && !parts.contain({0, 1, 1, INT_MAX}) &&
                    !parts.contain({INT_MAX, 0, 1, 1});
         }},
        {"a list with a frame that is not a finite number or lies outside its page",
         [&] {
             Headless machine;
             const Director engine(machine);
             // Writes a list with the single frame a.png, on the named page or, without a name, on
             // sprites.png, and returns what the atlas makes of it. The list lies in the writable
             // directory and is loaded by its path from the asset directory.
             const auto listOf = [&](const std::string& frame, const std::string& page) {
                 const std::string file = machine.writableDirectory() + "damaged.plist";
                 std::ofstream(file) << fmt::format(
                     "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{}</string>{}"
                     "</dict></dict></dict></plist>",
                     frame, page.empty() ? "" : "<key>page</key><string>" + page + "</string>");
                 Atlas atlas;
                 atlas.load(std::filesystem::relative(file, machine.assetDirectory()), "sprites.png");
                 return atlas.frame("a.png");
             };
             const auto damaged = [&](const std::string& frame, const std::string& page = "") {
                 return assetError([&] { listOf(frame, page); });
             };
             // The baker packs the pages afresh whenever a picture changes, so their sizes are read from its files.
             const Size main = measurePicture(machine.assetDirectory() + "sprites.png");
             const Size symbols = measurePicture(machine.assetDirectory() + "sprites-symbols.png");
             // Doubled braces stand for single ones in a format string: (4, 0) becomes
             // {{4,0},{8,8}}. The frames written out below are arguments, not format strings, so
             // their braces are not doubled.
             const auto frameAt = [](float x, float y) { return fmt::format("{{{{{},{}}},{{8,8}}}}", x, y); };
             // Frames of 8 x 8 that stick out by four units, or by two on the symbols' page, must
             // be refused, while those that end exactly at the far corner must be accepted, so the
             // edge itself belongs to the page. Each is held against the size of its own page.
             return damaged("{{1e10,0},{8,8}}") && damaged("{{inf,0},{8,8}}") && damaged("{{0,nan},{8,8}}") &&
                    damaged("{{0,0},{-inf,8}}") && damaged("{{0,0},{8,-8}}") && damaged("{{-1,0},{8,8}}") &&
                    damaged(frameAt(main.width - 4, 0)) && damaged(frameAt(0, main.height - 4)) &&
                    damaged(frameAt(symbols.width - 6, 0), "sprites-symbols.png") &&
                    listOf(frameAt(main.width - 8, main.height - 8), "") ==
                        Rect{{main.width - 8, main.height - 8}, {8, 8}} &&
                    listOf(frameAt(symbols.width - 8, symbols.height - 8), "sprites-symbols.png") ==
                        Rect{{symbols.width - 8, symbols.height - 8}, {8, 8}};
         }},
        {"a list's picture without a dot in its name, though there is one in its folder's",
         [&] {
             // A search for the last dot of the whole path would find the one in `assets.d` and
             // put the scale into the folder's name.
             return assetError([] { scaledPictureFile("sprites-hub", 1.5f); }) &&
                    assetError([] { scaledPictureFile("assets.d/sprites-hub", 2); }) &&
                    assetError([] { pictureFor("assets.d/sprites-hub", 1); });
         }},
    };
    for (const auto& [what, refused] : cases)
        EXPECT_TRUE(refused()) << what;
}

TEST_F(Pictures, OfThoseBakedForSeveralWindowsTheOneForTheWindowIsChosen)
{
    // 16 units across at 1.5, 2 and 3 times as many pixels, as the build writes them.
    const std::string base = testing::TempDir() + "korvash-chosen.png";
    for (const float scale : {1.0f, 1.5f, 2.0f, 3.0f}) {
        const auto pixels = static_cast<std::uint32_t>(16 * scale);
        std::ofstream(scaledPictureFile(base, scale), std::ios::binary)
            << pngFile(pixels, 1, scale == 1 ? 0 : pixelsPerMetre(scale), blackRows(pixels, 1));
    }
    // The smallest scale that is not below the window's is right, and the largest if there is
    // none: 1.2 takes 1.5, 1.6 takes 2 and 7 takes 3. A hair above a scale still counts as that
    // scale, as 1.5004 does.
    const struct {
        float window;
        float scale;
    } cases[] = {{1, 1}, {0.5f, 1}, {1.2f, 1.5f}, {1.5f, 1.5f}, {1.5004f, 1.5f}, {1.6f, 2}, {2.2f, 3}, {7, 3}};
    for (const auto& [window, scale] : cases) {
        SCOPED_TRACE(fmt::format("a window {} times the page", window));
        EXPECT_EQ(pictureFor(base, window).file, scaledPictureFile(base, scale));
    }
    // The fixture removes only `path`, so these files are removed here.
    for (const float scale : {1.0f, 1.5f, 2.0f, 3.0f})
        std::filesystem::remove(scaledPictureFile(base, scale));

    // One baked once is the one for every window.
    write(pattern(3), 3, PNG_FILTER_NONE);
    EXPECT_EQ(pictureFor(path, 3).file, path);
}

/// A page of flat frames, baked at 3 texels for each unit with their edges extruded by one, on a ground of another
/// colour, as it is reduced for windows between the baked ones.
class ReducedPage : public Pictures {
protected:
    static constexpr Size units{60, 50};
    static constexpr double density = 3;

    struct Frame {
        Rect area;
        std::array<png_byte, 3> colour;
    };
    /// Of odd sizes, close together; the last one higher than a band of reduced rows.
    static constexpr std::array frames{
        Frame{{{1, 1}, {11, 9}}, {200, 30, 30}},  Frame{{{14, 1}, {7, 13}}, {30, 200, 30}},
        Frame{{{1, 12}, {9, 9}}, {30, 30, 200}},  Frame{{{12, 16}, {15, 12}}, {250, 250, 250}},
        Frame{{{30, 2}, {25, 46}}, {10, 10, 10}},
    };

    /// With alpha, the ground is clear; without it, magenta.
    void writePage(bool alpha) const
    {
        const int channels = alpha ? 4 : 3;
        const auto across = static_cast<int>(units.width * density);
        const auto down = static_cast<int>(units.height * density);
        std::vector<png_byte> bytes;
        for (int y = 0; y < down; ++y) {
            for (int x = 0; x < across; ++x) {
                // Magenta with alpha 0. Written with three channels the alpha is dropped and the
                // magenta shows; with four it is hidden but still there, so a reduction that mixes
                // in the colour of clear texels gives itself away.
                std::array<png_byte, 4> pixel{255, 0, 255, 0};
                for (const auto& [area, colour] : frames) {
                    // Widens the frame by one texel on each side. The first one, 11 units from 1,
                    // covers texels 3 to 35 itself and 2 to 36 with its extrusion; the next begins
                    // at 41, so four texels of ground lie between them.
                    const auto inside = [](int at, float from, float length) {
                        return at >= from * density - 1 && at < (from + length) * density + 1;
                    };
                    if (inside(x, area.x, area.width) && inside(y, area.y, area.height))
                        pixel = {colour[0], colour[1], colour[2], 255};
                }
                bytes.insert(bytes.end(), pixel.begin(), pixel.begin() + channels);
            }
        }
        ASSERT_TRUE(writePng(path, {.width = across, .height = down, .channels = channels}, bytes));
    }

    /// Its texels, as the software renderer copies them into the top left of `screen`.
    const sdl::Surface& texels(const PictureTexture& texture) const
    {
        // Each texture is drawn over the last in the same surface, so it is cleared first; what
        // the returned reference shows lasts only until the next call.
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer.get());
        SDL_Rect area{};
        SDL_QueryTexture(texture.pixels.get(), nullptr, nullptr, &area.w, &area.h);
        SDL_SetTextureBlendMode(texture.pixels.get(), SDL_BLENDMODE_NONE);
        // Copied at the texture's own size, texel for pixel, so that the renderer scales nothing
        // and what is read back is what was loaded.
        SDL_RenderCopy(renderer.get(), texture.pixels.get(), nullptr, &area);
        SDL_RenderPresent(renderer.get());
        return screen;
    }

    // Made before the renderer, which draws into it. It has room for the page, whose 180 x 150
    // texels only become fewer, but a picture that is still higher than 160 rows after reduction
    // has to be copied in part.
    sdl::Surface screen{SDL_CreateRGBSurfaceWithFormat(0, 200, 160, 32, SDL_PIXELFORMAT_ARGB8888)};
    sdl::Renderer renderer{SDL_CreateSoftwareRenderer(screen.get())};
};

TEST_F(ReducedPage, EachFrameKeepsItsOwnColourToTheTexelBeyondEachOfItsEdges)
{
    std::vector<Rect> areas;
    for (const Frame& frame : frames)
        areas.push_back(frame.area);
    for (const bool alpha : {true, false}) {
        writePage(alpha);
        // Windows between the baked ones: just below 3, 1920 x 1080 against 2, just above 1 against 1.5, and others.
        for (const double factor : {0.9993, 1.6875 / 2, 1.0 / 1.5, 2.2 / 3, 2.75 / 3, 0.7}) {
            SCOPED_TRACE(fmt::format("{}, {} times as many texels", alpha ? "clear ground" : "magenta ground", factor));
            const PictureTexture texture = loadTexture(renderer.get(), path, {factor, units, areas});
            EXPECT_EQ(texture.fileSize, units * static_cast<float>(density));
            const sdl::Surface& reduced = texels(texture);
            int unlike = 0;
            for (const auto& [area, colour] : frames) {
                // Where the canvas begins to copy the frame, and as many texels as it may copy, one more than it has.
                const auto first = [&](float at) {
                    return static_cast<int>(std::floor(at * density * factor + 0.503));
                };
                const auto count = [&](float length) {
                    return static_cast<int>(std::lround(length * density * factor));
                };
                // Looks one texel beyond each edge. For the frame of 7 units at 14 and a factor of
                // 0.7, 29.4 begins at texel 29 and 14.7 counts as 15, so texels 28 to 44 are
                // looked at.
                for (int y = first(area.y) - 1; y <= first(area.y) + count(area.height); ++y) {
                    for (int x = first(area.x) - 1; x <= first(area.x) + count(area.width); ++x) {
                        Uint32 value = 0;
                        std::memcpy(&value, static_cast<const Uint8*>(reduced->pixels) + y * reduced->pitch + x * 4, 4);
                        Uint8 red = 0;
                        Uint8 green = 0;
                        Uint8 blue = 0;
                        Uint8 opacity = 0;
                        SDL_GetRGBA(value, reduced->format, &red, &green, &blue, &opacity);
                        // No tolerance is allowed: the frame and its extrusion have one colour, so
                        // any mean taken within them is that colour, and the slightest difference
                        // comes from outside.
                        unlike += std::array{red, green, blue, opacity} !=
                                  std::array<Uint8, 4>{colour[0], colour[1], colour[2], 255};
                    }
                }
            }
            EXPECT_EQ(unlike, 0);
        }
    }
}

TEST_F(ReducedPage, APictureThatIsNoPageIsOneFrame)
{
    const std::vector<png_byte> grey(std::size_t{3} * 30 * 20, 90);
    ASSERT_TRUE(writePng(path, {.width = 30, .height = 20, .channels = 3}, grey));
    for (const double factor : {0.9993, 0.84375, 0.6667}) {
        SCOPED_TRACE(fmt::format("{} times as many texels", factor));
        const PictureTexture texture = loadTexture(renderer.get(), path, {factor, {30, 20}, {}});
        SDL_Point size{};
        SDL_QueryTexture(texture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
        // At 0.84375 the 30 x 20 texels become 25.3 x 16.9, rounded to 25 x 17.
        EXPECT_EQ(size.x, std::lround(30 * factor));
        EXPECT_EQ(size.y, std::lround(20 * factor));
        const sdl::Surface& reduced = texels(texture);
        int unlike = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                Uint32 value = 0;
                std::memcpy(&value, static_cast<const Uint8*>(reduced->pixels) + y * reduced->pitch + x * 4, 4);
                // 90 is 0x5a in each channel, under an alpha of 0xff; the surface is ARGB8888, so
                // the whole value can be compared.
                unlike += value != 0xff5a5a5a;
            }
        }
        EXPECT_EQ(unlike, 0);
    }
}

TEST_F(ReducedPage, AHardEdgeGetsNoTexelLighterOrDarkerThanAllThatItCovers)
{
    // Blocks of three pixels, clear, black, white and orange, and a pixel of one colour inside some: a figure drawn
    // with hard pixels at three times the page.
    constexpr SDL_Point file{61, 47};
    const std::array<std::array<png_byte, 4>, 4> colours{
        {{0, 0, 0, 0}, {0, 0, 0, 255}, {255, 255, 255, 255}, {240, 140, 20, 255}}};
    std::vector<png_byte> bytes;
    for (int y = 0; y < file.y; ++y) {
        for (int x = 0; x < file.x; ++x) {
            // For (4, 4) the block is (1 * 7 + 1 * 13 + 1) % 4 = 1, black; the pixel is the middle
            // one of its block and 4 + 4 divides by four, so it becomes a dot of colour 3, orange.
            // 61 and 47 are no multiples of three, so the last blocks are cut short.
            const int block = (x / 3 * 7 + y / 3 * 13 + x / 3 * (y / 3) % 5) % 4;
            const bool dot = x % 3 == 1 && y % 3 == 1 && (x + y) % 4 == 0;
            const std::array<png_byte, 4>& colour = colours.at(dot ? (block + 2) % 4 : block);
            bytes.insert(bytes.end(), colour.begin(), colour.end());
        }
    }
    ASSERT_TRUE(writePng(path, {.width = file.x, .height = file.y, .channels = 4}, bytes));

    const auto channelOf = [&](int x, int y, int channel) { return bytes[std::size_t(y * file.x + x) * 4 + channel]; };
    for (const double factor : {0.9993, 1.6875 / 2, 1.0 / 1.5, 2.2 / 3, 2.75 / 3, 0.7, 2.25 / 2.5}) {
        SCOPED_TRACE(fmt::format("{} times as many texels", factor));
        const PictureTexture texture = loadTexture(renderer.get(), path, {factor, {61, 47}, {}});
        SDL_Point size{};
        SDL_QueryTexture(texture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
        const sdl::Surface& reduced = texels(texture);
        // The file's texels [first, last] under the texture's texel `at`.
        const auto under = [](int at, int texels, int of) {
            // Taken from the sizes after rounding, not from the factor. With 43 texels for 61,
            // texel 10 reaches from 14.2 to 15.6 in the file and so covers 14 and 15. The end is
            // limited to the file's last texel, which rounding could overstep.
            const double scale = static_cast<double>(texels) / of;
            return std::pair{static_cast<int>(std::floor(at / scale)),
                             std::min(of - 1, static_cast<int>(std::ceil((at + 1) / scale)) - 1)};
        };
        int beyond = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                Uint32 value = 0;
                std::memcpy(&value, static_cast<const Uint8*>(reduced->pixels) + y * reduced->pitch + x * 4, 4);
                std::array<Uint8, 4> found{};
                SDL_GetRGBA(value, reduced->format, &found[0], &found[1], &found[2], &found[3]);
                const auto [left, right] = under(x, size.x, file.x);
                const auto [top, bottom] = under(y, size.y, file.y);
                for (int channel = 0; channel < 4; ++channel) {
                    // Starts as an empty range. If all texels below are clear it stays so for the
                    // colours, and then a texel that is not clear counts as beyond in each of
                    // them.
                    int lowest = 255;
                    int highest = 0;
                    for (int row = top; row <= bottom; ++row) {
                        for (int column = left; column <= right; ++column) {
                            // The colour of a clear texel is never seen.
                            if (channel == 3 || channelOf(column, row, 3) > 0) {
                                lowest = std::min<int>(lowest, channelOf(column, row, channel));
                                highest = std::max<int>(highest, channelOf(column, row, channel));
                            }
                        }
                    }
                    if (channel == 3 || found[3] > 0)
                        beyond += found.at(channel) < lowest || found.at(channel) > highest;
                }
            }
        }
        EXPECT_EQ(beyond, 0);
    }
}

TEST_F(ReducedPage, ATexelThatBeginsOrEndsOnAHardEdgeTakesNothingFromBeyondIt)
{
    // A gold rim, a dark line of four texels and brown below, as on the hub's pictures, at twice the page: reduced for
    // 1.6875 times the page, 360 rows become 304, and every 38th of them begins where one of the file's rows does: the
    // texture's row 228 where the dark line does.
    constexpr SDL_Point file{8, 360};
    const auto colourOf = [](int row) {
        return row < 270   ? std::array<png_byte, 3>{255, 198, 41}
               : row < 274 ? std::array<png_byte, 3>{26, 20, 36}
                           : std::array<png_byte, 3>{189, 132, 80};
    };
    std::vector<png_byte> bytes;
    for (int y = 0; y < file.y; ++y) {
        const std::array<png_byte, 3> colour = colourOf(y);
        for (int x = 0; x < file.x; ++x)
            bytes.insert(bytes.end(), colour.begin(), colour.end());
    }
    ASSERT_TRUE(writePng(path, {.width = file.x, .height = file.y, .channels = 3}, bytes));
    const PictureTexture texture = loadTexture(renderer.get(), path, {1.6875 / 2, {4, 180}, {}});
    SDL_Point size{};
    SDL_QueryTexture(texture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
    // 360 * 0.84375 = 303.75, rounded to 304. The rows worked out below depend on this number.
    ASSERT_EQ(size.y, 304);

    // The rows around the dark line, which the screen has room for.
    const SDL_Rect from{0, size.y - 160, size.x, 160};
    const SDL_Rect to{0, 0, size.x, 160};
    SDL_SetTextureBlendMode(texture.pixels.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), texture.pixels.get(), &from, &to);
    SDL_RenderPresent(renderer.get());
    std::string beyond;
    for (int y = 0; y < to.h; ++y) {
        const int row = from.y + y;
        // Of the file's rows, those that the texture's row covers: whole numbers, as 304 and 360 are.
        const int first = row * file.y / size.y;
        // The end is rounded up in whole numbers. Row 227 covers 268 and 269, gold only, and row
        // 228 covers 270 and 271, dark only; row 231 covers 273 and 274 and may lie between dark
        // and brown. In floating point an end of exactly 270 might come out slightly above and let
        // the dark row in.
        const int last = ((row + 1) * file.y + size.y - 1) / size.y - 1;
        Uint32 value = 0;
        // The second pixel of the row; the file's columns are alike, so one stands for all.
        std::memcpy(&value, static_cast<const Uint8*>(screen->pixels) + y * screen->pitch + 4, 4);
        std::array<Uint8, 3> found{};
        SDL_GetRGB(value, screen->format, &found[0], &found[1], &found[2]);
        for (std::size_t channel = 0; channel < 3; ++channel) {
            int lowest = 255;
            int highest = 0;
            for (int covered = first; covered <= last; ++covered) {
                lowest = std::min<int>(lowest, colourOf(covered)[channel]);
                highest = std::max<int>(highest, colourOf(covered)[channel]);
            }
            if (found[channel] < lowest || found[channel] > highest) {
                beyond += fmt::format("row {}: {}, {}, {}; ", row, found[0], found[1], found[2]);
                break;
            }
        }
    }
    EXPECT_EQ(beyond, "");
}

/// The built atlas's pages, read for windows between the scales that they are baked for.
class BuiltPages : public GameTest {
protected:
    /// Each page once, with its frames.
    static std::vector<std::shared_ptr<const Image>> pages()
    {
        Atlas atlas;
        atlas.load("sprites.plist", "sprites.png");
        // The first page is taken from the atlas itself; the others are found through the frames'
        // names, and the set of files lets each in once, however many frames it has.
        std::vector<std::shared_ptr<const Image>> pages{atlas.image()};
        std::set<std::string> files{atlas.image()->file};
        const PropertyList list("sprites.plist");
        for (const pugi::xml_node name : list.value("frames").children("key")) {
            std::shared_ptr<const Image> page = atlas.page(name.child_value());
            if (files.insert(page->file).second)
                pages.push_back(std::move(page));
        }
        return pages;
    }

    /// The texels of a picture, from its header.
    static SDL_Point texelsOfFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        // The signature, the header chunk's length and its type take 16 bytes, then come width and
        // height, four bytes each with the highest first: 00 00 07 80 is 1920. A file that cannot
        // be opened leaves zeros.
        std::array<unsigned char, 24> header{};
        in.read(reinterpret_cast<char*>(header.data()), header.size());
        const auto number = [&](int at) {
            return header.at(at) << 24 | header.at(at + 1) << 16 | header.at(at + 2) << 8 | header.at(at + 3);
        };
        return {number(16), number(20)};
    }
};

TEST_F(BuiltPages, InEveryWindowBetweenTheScalesNoTexelIsTwoFramesAndEachFrameRepeatsItsEdgesWhereNoneTouchesIt)
{
    const std::vector<std::shared_ptr<const Image>> all = pages();
    // Guards against an empty or barely filled list, with which the loops below would pass without
    // checking much.
    ASSERT_GT(all.size(), 10U);
    for (const auto& page : all) {
        // Windows of every third width between the page's and three times its.
        for (int width = pageWidth + 1; width < 3 * pageWidth; width += 3) {
            const float window = static_cast<float>(width) / pageWidth;
            const BakedPicture baked = pictureFor(assetPath(page->file), window);
            // At or above its own scale the picture is not reduced, so there is nothing to check.
            if (baked.scale <= window)
                continue;
            SCOPED_TRACE(fmt::format("{} in a window {} times the page", baked.file, window));
            // As the canvas reduces the page and draws its frames from it.
            const float reduced = window / baked.scale;
            const SDL_Point file = texelsOfFile(baked.file);
            const std::vector<SDL_Rect> areas = reducedAreas({reduced, page->size, page->frames}, file);
            ASSERT_EQ(areas.size(), page->frames.size());
            // Texels of the reduced texture for each unit. A page of 60 units in a file of 120
            // texels, reduced by 0.84375, has 1.6875.
            const Vec2 density{static_cast<float>(file.x) / page->size.width * reduced,
                               static_cast<float>(file.y) / page->size.height * reduced};
            const SDL_Rect texture{0, 0, nearestEdge(static_cast<float>(file.x * double{reduced})),
                                   nearestEdge(static_cast<float>(file.y * double{reduced}))};
            int shared = 0;
            int unrepeated = 0;
            for (std::size_t index = 0; index < areas.size(); ++index) {
                for (std::size_t other = index + 1; other < areas.size(); ++other)
                    shared += SDL_HasIntersection(&areas[index], &areas[other]);
                // A frame that touches another, as a line of a page drawn whole does, may find it beyond its edges.
                const Rect& frame = page->frames[index];
                // Half a unit more on each side: a frame from 10 to 15 looks from 9.5 to 15.5.
                // Frames are told apart by address, so a second frame with the same rectangle
                // counts as another one.
                const Rect around{{frame.x - 0.5f, frame.y - 0.5f}, {frame.width + 1, frame.height + 1}};
                if (std::ranges::any_of(
                        page->frames, [&](const Rect& other) { return &other != &frame && around.intersects(other); }))
                    continue;
                // Those that the canvas draws of it, and one more beyond each edge, are the texels of its own.
                const SDL_Rect texels = texelsOf(frame, density);
                // At the border of the texture there is no texel beyond, so a frame that begins at
                // 0 would reach to -1 and is cut back to 0.
                SDL_Rect drawn{texels.x - 1, texels.y - 1, texels.w + 2, texels.h + 2};
                SDL_IntersectRect(&drawn, &texture, &drawn);
                unrepeated += !SDL_RectEquals(&areas[index], &drawn);
            }
            EXPECT_EQ(shared, 0);
            EXPECT_EQ(unrepeated, 0);
        }
    }
}

TEST_F(BuiltPages, ReadTwiceBetweenTheScalesGiveTheSameTexels)
{
    const sdl::Surface memory(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(memory.get()));
    const auto texelsOf = [&](const PictureTexture& picture) {
        SDL_Point size{};
        SDL_QueryTexture(picture.pixels.get(), nullptr, nullptr, &size.x, &size.y);
        std::vector<Uint32> texels(std::size_t(size.x) * size.y);
        const sdl::Texture target(
            SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        // The target must still be set when the pixels are read, since SDL_RenderReadPixels reads
        // from the current one, and it is unset before `target` is destroyed at the end.
        SDL_SetRenderTarget(renderer.get(), target.get());
        SDL_SetTextureBlendMode(picture.pixels.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer.get(), picture.pixels.get(), nullptr, nullptr);
        EXPECT_EQ(SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(), size.x * 4),
                  0);
        SDL_SetRenderTarget(renderer.get(), nullptr);
        return texels;
    };
    for (const auto& page : pages()) {
        // Just above the page, 1280 x 800, 1440 x 900 and 1920 x 1080, where frames were seen to take each other's
        // texels.
        for (const float window : {1.01f, 1280.0f / 1136, 1440.0f / 1136, 1.6875f}) {
            const BakedPicture baked = pictureFor(assetPath(page->file), window);
            SCOPED_TRACE(fmt::format("{} in a window {} times the page", baked.file, window));
            // Both readings get the same reduction, so a difference comes from the reading and not
            // from what was asked, as when a texel is never written.
            const Reduction reduction{window / baked.scale, page->size, page->frames};
            const std::vector<Uint32> first = texelsOf(loadTexture(renderer.get(), baked.file, reduction));
            EXPECT_EQ(texelsOf(loadTexture(renderer.get(), baked.file, reduction)), first);
        }
    }
}

} // namespace
} // namespace korvash
