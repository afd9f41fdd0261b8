#include "engine/files.h"
#include "engine/picture_scales.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "platform/png_files.h"
#include "support/game_test.h"
#include "ui/graph.h"
#include "ui/panel.h"

#include <fmt/core.h>
#include <png.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace korvash {
namespace {

class Drawing : public GameTest {
protected:
    /// The size of the box around all pixels that are not black.
    Size inkedSize()
    {
        screenshot(writablePath("page.png"));
        const sdl::Surface picture = loadPicture(writablePath("page.png"));
        SDL_Rect inked{};
        for (int y = 0; y < picture->h; ++y) {
            const auto* row = static_cast<const Uint8*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch;
            for (SDL_Rect pixel{0, y, 1, 1}; pixel.x < picture->w; ++pixel.x, row += picture->format->BytesPerPixel) {
                if (row[0] + row[1] + row[2] != 0)
                    SDL_UnionRect(&inked, &pixel, &inked);
            }
        }
        return {inked.w, inked.h};
    }
};

TEST_F(Drawing, TextFollowsTheScaleOfItsParentAlongEachAxis)
{
    const auto caption = director().runningScene()->add(Graph::createCaption(std::string("Korvash"), {.size = 40}));
    const Size unscaled = inkedSize();
    ASSERT_GT(unscaled.width, 100);

    for (const Vec2 scale : {Vec2{2, 2}, Vec2{0.5, 1}, Vec2{1, 2}}) {
        caption->scale = scale;
        const Size scaled = inkedSize();
        EXPECT_NEAR(scaled.width, unscaled.width * scale.x, 4);
        EXPECT_NEAR(scaled.height, unscaled.height * scale.y, 4);
    }
}

TEST_F(Drawing, AFilledPanelCoversThePixelsThatItsStretchedFrameWould)
{
    for (const Size size : {Size{200.4, 30.7}, Size{0.2, 30}}) {
        const auto panel = director().runningScene()->add(createPanel({{10, 10}, size}, colors::red, 128));
        const Size filled = inkedSize();
        panel->plain = false;
        EXPECT_EQ(filled, inkedSize());
        panel->removeFromParent();
    }
}

/// A frame of half-clear texels, each unlike its neighbours, around a clear window, drawn over blue as the city's
/// frame is drawn over the map.
class FrameOverFill : public Drawing {
protected:
    static constexpr int width = 60;
    static constexpr int height = 40;

    /// With a dot in its window, barely there and as blue as what lies under it, the frame has no clear window: it is
    /// drawn whole, and looks as it should.
    static void writeFrame(const std::string& file, bool dotted)
    {
        std::vector<png_byte> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool inWindow = x >= 7 && x < width - 9 && y >= 5 && y < height - 6;
                const bool dot = dotted && x == width / 2 && y == height / 2;
                const std::array<int, 4> pixel =
                    inWindow ? std::array{0, 0, 255, dot ? 1 : 0}
                             : std::array{x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256, 64 + (x * 7 + y * 13) % 128};
                pixels.insert(pixels.end(), pixel.begin(), pixel.end());
            }
        }
        png_image image{.version = PNG_IMAGE_VERSION, .width = width, .height = height, .format = PNG_FORMAT_RGBA};
        ASSERT_NE(png_image_write_to_file(&image, writablePath(file).c_str(), 0, pixels.data(), 0, nullptr), 0);
    }

    /// Over a view of 100 x 80 units, shown `zoom` times as large; the frame is half as large in units as in texels.
    sdl::Surface draw(const std::string& file, float zoom, const Rect& box, bool smooth)
    {
        sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(100 * zoom), static_cast<int>(80 * zoom),
                                                           32, SDL_PIXELFORMAT_RGB888));
        Fonts fonts(platform().assetDirectory());
        Canvas canvas(sdl::Renderer(SDL_CreateSoftwareRenderer(screen.get())), fonts, writablePath(""), {100, 80});
        const auto frame = std::make_shared<Image>();
        frame->size = {width / 2, height / 2};
        frame->file = file;
        DrawList list;
        list.reset({100, 80});
        list.add(*frame, {{}, {100, 80}}, {{}, {100, 80}}, {}, {.color = {0, 0, 255}, .plain = true});
        list.add(*frame, {{}, frame->size}, box, {}, {.smooth = smooth});
        canvas.draw(list);
        return screen;
    }
};

TEST_F(FrameOverFill, LooksTheSameWithItsClearWindowLeftOut)
{
    writeFrame("frame.png", false);
    writeFrame("dotted.png", true);
    const struct {
        const char* how;
        float zoom;
        Rect box;
    } cases[] = {
        {"half as large again", 1.5, {{10, 10}, {60, 40}}},
        {"two thirds across and three quarters down", 1, {{10, 10}, {40, 30}}},
        {"at an odd zoom", 1.37f, {{10.3f, 7.7f}, {51.1f, 32.8f}}},
    };
    for (const auto& [how, zoom, box] : cases) {
        for (const bool smooth : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", how, smooth ? "smooth" : "sharp"));
            const sdl::Surface framed = draw("frame.png", zoom, box, smooth);
            const sdl::Surface whole = draw("dotted.png", zoom, box, smooth);
            int unlike = 0;
            for (int y = 0; y < framed->h; ++y) {
                for (int x = 0; x < framed->w; ++x) {
                    const Vec2 pixel{x + 0.5f, y + 0.5f};
                    unlike += !(colourAt(framed, pixel) == colourAt(whole, pixel));
                }
            }
            EXPECT_EQ(unlike, 0);
            constexpr Color fill{0, 0, 255};
            EXPECT_EQ(colourAt(framed, box.centre() * zoom), fill);
            EXPECT_FALSE(colourAt(framed, Vec2{box.x + 1, box.top() - 1} * zoom) == fill);
        }
    }
}

TEST_F(Drawing, ADamagedPictureIsReportedWhereverItBreaksOff)
{
    const std::string whole = readFile(assetPath("icon.png")).value();
    for (const std::size_t length : {std::size_t{0}, std::size_t{20}, whole.size() / 2}) {
        ASSERT_TRUE(replaceFile(writablePath("cut.png"), whole.substr(0, length)));
        EXPECT_THROW(loadPicture(writablePath("cut.png")), AssetError) << length;
    }
}

/// A picture of 4 x 4 units, baked for some of the window scales, each file with texels of its own.
class PictureForTheWindow : public Drawing {
protected:
    static constexpr float side = 4;

    static Color texel(float scale, int x, int y)
    {
        return {static_cast<std::uint8_t>(scale * 40), static_cast<std::uint8_t>(x * 20),
                static_cast<std::uint8_t>(y * 20)};
    }

    static void writePicture(float scale)
    {
        const int pixels = static_cast<int>(side * scale);
        std::vector<png_byte> bytes;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const Color colour = texel(scale, x, y);
                bytes.insert(bytes.end(), {colour.r, colour.g, colour.b});
            }
        }
        ASSERT_TRUE(writePng(writablePath(scaledPictureFile("badge.png", scale)),
                             {.width = pixels, .height = pixels, .density = scale}, bytes));
    }

    /// The picture over the whole of a view of its size, shown `zoom` times as large.
    static sdl::Surface draw(float zoom)
    {
        const int pixels = static_cast<int>(std::lround(side * zoom));
        sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_RGB888));
        Fonts fonts(platform().assetDirectory());
        Canvas canvas(sdl::Renderer(SDL_CreateSoftwareRenderer(screen.get())), fonts, writablePath(""), {side, side});
        const auto badge = std::make_shared<Image>();
        badge->size = {side, side};
        badge->file = "badge.png";
        DrawList list;
        list.reset({side, side});
        list.add(*badge, {{}, badge->size}, {{}, {side, side}}, {}, {});
        canvas.draw(list);
        return screen;
    }
};

TEST_F(PictureForTheWindow, IsTheOneBakedForItsScaleOrTheNextAboveDrawnPixelForPixel)
{
    for (const float scale : {1.0f, 1.5f, 2.0f, 3.0f}) // but not 2.5
        writePicture(scale);
    ASSERT_EQ(measurePicture(writablePath("badge@3x.png")), (Size{side, side}));

    const struct {
        float zoom;
        float chosen;
    } cases[] = {{1, 1}, {1.25f, 1.5f}, {1.5f, 1.5f}, {2, 2}, {2.5f, 3}, {3, 3}, {3.5f, 3}};
    for (const auto& [zoom, chosen] : cases) {
        SCOPED_TRACE(fmt::format("at {} times the size", zoom));
        const sdl::Surface screen = draw(zoom);
        int unlike = 0;
        for (int y = 0; y < screen->h; ++y) {
            for (int x = 0; x < screen->w; ++x) {
                const Color found = colourAt(screen, {x + 0.5f, screen->h - y - 0.5f}); // counted from the bottom
                // Where no file has a texel for each pixel, all that is certain is which file it is.
                unlike += zoom == chosen ? !(found == texel(chosen, x, y)) : found.r != texel(chosen, 0, 0).r;
            }
        }
        EXPECT_EQ(unlike, 0);
    }
}

} // namespace
} // namespace korvash
