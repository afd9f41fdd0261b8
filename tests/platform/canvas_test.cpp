#include "engine/files.h"
#include "engine/picture_scales.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "platform/png_files.h"
#include "support/game_test.h"

#include <fmt/core.h>
#include <png.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>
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
    const auto caption = director().runningScene()->add(create<Layer>());
    const auto text = caption->add(create<Label>("Korvash", Font{"Arial.ttf", 40}));
    text->anchor = {};
    text->position = {20, 20};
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
        const auto panel = director().runningScene()->add(Sprite::fromFrame("button_normal.png"));
        panel->anchor = {};
        panel->position = {10, 10};
        panel->stretchTo(size);
        panel->plain = true;
        panel->color = colors::red;
        panel->opacity = 128;
        const Size filled = inkedSize();
        panel->plain = false;
        EXPECT_EQ(filled, inkedSize());
        panel->removeFromParent();
    }
}

TEST_F(Drawing, APartOfAPictureLooksAsBlendedWhereverItIsOpaqueThroughout)
{
    // Three parts of 8 x 8 texels side by side: opaque, with a half-clear texel, and with a clear one.
    constexpr int side = 8;
    std::vector<png_byte> texels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < 3 * side; ++x) {
            const int opacity = x == side + 3 && y == 4 ? 128 : x == 2 * side + 5 && y == 2 ? 0 : 255;
            texels.insert(texels.end(), {static_cast<png_byte>(x * 10), static_cast<png_byte>(y * 30),
                                         static_cast<png_byte>((x + y) * 7), static_cast<png_byte>(opacity)});
        }
    }
    ASSERT_TRUE(writePng(writablePath("parts.png"), {.width = 3 * side, .height = side, .channels = 4}, texels));
    const auto picture = std::make_shared<Image>();
    picture->size = {3 * side, side};
    picture->file = "parts.png";

    const Size view{200, 60};
    const Paint backdrop{.color = {90, 160, 220}, .plain = true};
    const auto screen = [&] {
        return sdl::Surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 60, 32, SDL_PIXELFORMAT_RGB888));
    };
    for (const float scale : {1.0f, 2.5f, 0.75f, 3.1f, 5.0f / 3}) {
        SCOPED_TRACE(fmt::format("{} times as large", scale));
        const auto boxOf = [&](int part) { return Rect{{5 + part * 60.0f, 5}, {side * scale, side * scale}}; };
        const auto partOf = [&](int part) { return Rect{{part * float{side}, 0}, {side, side}}; };

        const sdl::Surface drawn = screen();
        Fonts fonts(platform().assetDirectory());
        Canvas canvas(sdl::Renderer(SDL_CreateSoftwareRenderer(drawn.get())), fonts, writablePath(""), view);
        DrawList list;
        list.reset(view);
        list.add(*picture, {{}, view}, {{}, view}, {}, backdrop);
        for (int part = 0; part < 3; ++part)
            list.add(*picture, partOf(part), boxOf(part), {}, {});
        canvas.draw(list);

        // As the renderer blends the parts itself.
        const sdl::Surface blended = screen();
        const sdl::Renderer renderer(SDL_CreateSoftwareRenderer(blended.get()));
        SDL_SetRenderDrawColor(renderer.get(), backdrop.color.r, backdrop.color.g, backdrop.color.b, 255);
        SDL_RenderClear(renderer.get());
        const PictureTexture parts = loadTexture(renderer.get(), writablePath("parts.png"));
        SDL_SetTextureBlendMode(parts.pixels.get(), SDL_BLENDMODE_BLEND);
        const Viewport port(view, view);
        for (int part = 0; part < 3; ++part) {
            const SDL_Rect from{part * side, 0, side, side};
            const SDL_Rect to = port.toOutput(boxOf(part));
            SDL_RenderCopy(renderer.get(), parts.pixels.get(), &from, &to);
        }
        SDL_RenderPresent(renderer.get());

        EXPECT_EQ(unlikePixels(drawn, blended), 0);
    }
}

/// A frame of half-clear texels, each unlike its neighbours, around a clear window, drawn over blue as the city's
/// frame is drawn over the map, painted hollow and not.
class FrameOverFill : public Drawing {
protected:
    static constexpr int width = 60;
    static constexpr int height = 40;

    static void writeFrame(const std::function<bool(int x, int y)>& inWindow)
    {
        std::vector<png_byte> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::array<int, 4> pixel =
                    inWindow(x, y)
                        ? std::array{0, 0, 255, 0}
                        : std::array{x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256, 64 + (x * 7 + y * 13) % 128};
                for (const int channel : pixel)
                    pixels.push_back(static_cast<png_byte>(channel));
            }
        }
        ASSERT_TRUE(writePng(writablePath("frame.png"), {.width = width, .height = height, .channels = 4}, pixels));
    }

    struct Drawn {
        sdl::Surface screen;
        int strips; ///< the pictures drawn as strips
    };

    /// Over a view of 100 x 80 units, shown `zoom` times as large; the frame is half as large in units as in texels.
    Drawn draw(bool hollow, float zoom, const Rect& box, bool smooth)
    {
        sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(100 * zoom), static_cast<int>(80 * zoom),
                                                           32, SDL_PIXELFORMAT_RGB888));
        Fonts fonts(platform().assetDirectory());
        Canvas canvas(sdl::Renderer(SDL_CreateSoftwareRenderer(screen.get())), fonts, writablePath(""), {100, 80});
        const auto frame = std::make_shared<Image>();
        frame->size = {width / 2, height / 2};
        frame->file = "frame.png";
        DrawList list;
        list.reset({100, 80});
        list.add(*frame, {{}, {100, 80}}, {{}, {100, 80}}, {}, {.color = {0, 0, 255}, .plain = true});
        list.add(*frame, {{}, frame->size}, box, {}, {.smooth = smooth, .hollow = hollow});
        canvas.draw(list);
        return {std::move(screen), canvas.drawnAsStrips()};
    }
};

TEST_F(FrameOverFill, IsDrawnAsStripsWhereItIsHollowAndSharpAndLooksTheSame)
{
    const struct {
        const char* shape;
        std::function<bool(int x, int y)> inWindow;
        bool clearMiddle;
    } shapes[] = {
        {"a window", [](int x, int y) { return x >= 7 && x < width - 9 && y >= 5 && y < height - 6; }, true},
        {"a cross, whose bar through the middle row is the shorter",
         [](int x, int y) {
             return (x >= 25 && x < 36 && y >= 3 && y < 37) || (x >= 12 && x < 50 && y >= 17 && y < 23);
         },
         true},
        {"a window beside the middle", [](int x, int y) { return x >= 33 && x < 55 && y >= 4 && y < 36; }, false},
    };
    const struct {
        const char* how;
        float zoom;
        Rect box;
    } cases[] = {
        {"half as large again", 1.5, {{10, 10}, {60, 40}}},
        {"two thirds across and three quarters down", 1, {{10, 10}, {40, 30}}},
        {"at an odd zoom", 1.37f, {{10.3f, 7.7f}, {51.1f, 32.8f}}},
    };
    for (const auto& [shape, inWindow, clearMiddle] : shapes) {
        writeFrame(inWindow);
        for (const auto& [how, zoom, box] : cases) {
            for (const bool smooth : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, {}, {}", shape, how, smooth ? "smooth" : "sharp"));
                const Drawn hollow = draw(true, zoom, box, smooth);
                const Drawn whole = draw(false, zoom, box, smooth);
                // A smooth picture is sampled between texels, which the strips do not follow.
                EXPECT_EQ(hollow.strips, smooth ? 0 : 1);
                EXPECT_EQ(whole.strips, 0);
                EXPECT_EQ(unlikePixels(hollow.screen, whole.screen), 0);
                constexpr Color fill{0, 0, 255};
                EXPECT_EQ(colourAt(hollow.screen, box.centre() * zoom) == fill, clearMiddle);
                EXPECT_FALSE(colourAt(hollow.screen, Vec2{box.x + 1, box.top() - 1} * zoom) == fill);
            }
        }
    }
}

/// A picture of the game's whose middle is clear, such as the city's frame, over a backdrop, drawn as the city draws
/// its frame at many window sizes, painted hollow and not.
class CityFrame : public Drawing {
protected:
    static constexpr Size view{1136, 640};

    void use(const std::string& file)
    {
        shown = Image::ofPicture(file);
        for (const float scale : pictureScales) {
            const std::string baked = assetPath(scaledPictureFile(file, scale));
            if (!fileExists(baked))
                continue;
            const sdl::Surface picture = loadPicture(baked);
            Uint8 red = 0;
            Uint8 green = 0;
            Uint8 blue = 0;
            Uint8 alpha = 0;
            Uint32 middle = 0;
            std::memcpy(&middle,
                        static_cast<const Uint8*>(picture->pixels) + std::ptrdiff_t{picture->h / 2} * picture->pitch +
                            std::ptrdiff_t{picture->w / 2} * 4,
                        sizeof middle);
            SDL_GetRGBA(middle, picture->format, &red, &green, &blue, &alpha);
            ASSERT_EQ(alpha, 0) << baked << " is not clear in the middle";
        }
    }

    void TearDown() override
    {
        target.reset();
        canvas.reset();
        window.reset();
        if (video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Drawing::TearDown();
    }

    void openSoftware()
    {
        memory.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888));
        open(sdl::Renderer(SDL_CreateSoftwareRenderer(memory.get())));
        software = true;
    }

    /// Says false where there is no display.
    bool openOpenGl()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!video)
            return false;
        window.reset(SDL_CreateWindow("frame", 0, 0, 568, 320, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        open(sdl::Renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr));
        return true;
    }

    void open(sdl::Renderer drawer)
    {
        ASSERT_TRUE(drawer) << SDL_GetError();
        renderer = drawer.get();
        canvas = std::make_unique<Canvas>(std::move(drawer), fonts, platform().assetDirectory(), view);
        canvas->settling = 0; // Each size is drawn with the pictures read for it.
    }

    /// The software renderer draws into a texture of each size in turn; the window is resized.
    void resize(Size size)
    {
        const int width = static_cast<int>(size.width);
        const int height = static_cast<int>(size.height);
        if (window) {
            SDL_SetWindowSize(window.get(), width, height);
            SDL_RenderPresent(renderer); // The graphics driver takes the window's new size when a frame is shown.
        } else {
            target.reset();
            target.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height));
            SDL_SetRenderTarget(renderer, target.get());
        }
    }

    /// The picture over the whole view, as the city stretches its frame over the page, above a map of tiles, some
    /// of them wholly under the frame's border, but for the middle of the window, which shows black.
    std::vector<Uint32> draw(const Paint& paint, Size output)
    {
        const Image& picture = *shown;
        DrawList list;
        list.reset(view);
        const Rect clearMiddle{{500, 260}, {136, 120}};
        const Size tile{17.75f, 20};
        for (int row = 0; row < 32; ++row) {
            for (int column = 0; column < 64; ++column) {
                const Rect box{{column * tile.width, row * tile.height}, tile};
                const auto shade = [&](int step) { return static_cast<std::uint8_t>((row * 16 + column) * step); };
                if (!box.intersects(clearMiddle))
                    list.add(picture, box, box, {},
                             {.color = {shade(37), shade(53), shade(11)}, .opacity = 200, .plain = true});
            }
        }
        list.add(picture, {{}, picture.size}, {{}, view}, {}, paint);
        canvas->draw(list);

        const int width = static_cast<int>(output.width);
        std::vector<Uint32> pixels(static_cast<std::size_t>(width * output.height));
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4), 0);
        return pixels;
    }

    using Cases = std::vector<std::pair<Size, Paint>>;

    /// The window sizes that players have and many between them, a few of them with the picture tinted and faded.
    static Cases sweep()
    {
        Cases cases;
        for (const Size size : {Size{1366, 768}, Size{1136, 640}, Size{1704, 960}}) {
            cases.push_back({size, {.color = {255, 200, 100}, .opacity = 140}});
        }
        // The page at the same zoom, first with bars above and below it.
        for (const Size size :
             {Size{1366, 768}, Size{1136, 840}, Size{1136, 640}, Size{1704, 960}, Size{2400, 1080}, Size{1000, 1000},
              Size{800, 600}, Size{1023, 767}, Size{641, 479}, Size{1281, 721}, Size{2000, 1100}})
            cases.push_back({size, {}});
        for (int sixteenth = 36; sixteenth <= 160; ++sixteenth)
            cases.push_back({{sixteenth * 16.0f, sixteenth * 9.0f}, {}});
        return cases;
    }

    /// Windows so small that the clear middle spans a pixel or none.
    static Cases tiny()
    {
        Cases cases;
        for (const Size size : {Size{1, 1}, Size{2, 2}, Size{3, 2}, Size{4, 3}, Size{8, 5}})
            cases.push_back({size, {}});
        return cases;
    }

    /// Each window size at which the picture painted hollow differs from the picture drawn whole, with the number of
    /// pixels that do, or is not drawn as strips where the software renderer would draw it so, or is where another
    /// would not.
    std::string unlikeSizes(const Cases& cases)
    {
        std::string unlike;
        for (const auto& [size, paint] : cases) {
            resize(size);
            Paint hollow = paint;
            hollow.hollow = true;
            const std::vector<Uint32> framed = draw(hollow, size);
            // Only a picture drawn as it is, untinted and unfaded, is copied strip by strip.
            const bool stripped = software && paint == Paint{};
            const std::string name =
                fmt::format("{}x{}{}", size.width, size.height, paint.opacity < 255 ? " faded" : "");
            if (canvas->drawnAsStrips() != (stripped ? 1 : 0))
                unlike += fmt::format("{}: {}; ", name, stripped ? "drawn whole" : "drawn as strips");
            const std::vector<Uint32> drawnWhole = draw(paint, size);
            const int differing = std::inner_product(framed.begin(), framed.end(), drawnWhole.begin(), 0, std::plus<>(),
                                                     std::not_equal_to<>());
            if (differing > 0)
                unlike += fmt::format("{}: {}; ", name, differing);
            // Over the map, the lower right corner of the page shows something, so the window has taken its size.
            const SDL_Rect page = Viewport(view, size).toOutput({{}, view});
            if (page.w > 3 && page.h > 3) {
                EXPECT_NE(framed[std::size_t(page.y + page.h - 3) * std::size_t(size.width) + page.x + page.w - 3],
                          0xff000000)
                    << size.width << "x" << size.height;
            }
        }
        return unlike;
    }

    std::shared_ptr<const Image> shown;
    Fonts fonts{platform().assetDirectory()};
    bool software = false; ///< the canvas draws with the software renderer
    bool video = false;
    sdl::Surface memory;
    sdl::Window window;
    SDL_Renderer* renderer = nullptr; ///< the canvas's
    std::unique_ptr<Canvas> canvas;
    sdl::Texture target;
};

TEST_F(CityFrame, IsDrawnAsStripsAndLooksAsDrawnWholeAtEveryWindowSizeOnTheSoftwareRenderer)
{
    openSoftware();
    use("sprites-city-frame.png");
    EXPECT_EQ(unlikeSizes(sweep()), "");
}

TEST_F(CityFrame, IsDrawnWholeAtEveryWindowSizeOnOpenGl)
{
    if (!openOpenGl())
        GTEST_SKIP() << "no display";
    use("sprites-city-frame.png");
    EXPECT_EQ(unlikeSizes(sweep()), "");
}

// The opening's story page has clear bands between its lines from edge to edge: a window that reaches the sides.
constexpr std::array<std::string_view, 2> clearInTheMiddle{"sprites-city-frame.png", "sprites-intro-story.png"};

TEST_F(CityFrame, AndTheStoryPageLookAsDrawnWholeInTheTiniestWindowsOnTheSoftwareRenderer)
{
    openSoftware();
    for (const std::string_view file : clearInTheMiddle) {
        use(std::string(file));
        EXPECT_EQ(unlikeSizes(tiny()), "") << file;
    }
}

TEST_F(CityFrame, AndTheStoryPageLookAsDrawnWholeInTheTiniestWindowsOnOpenGl)
{
    if (!openOpenGl())
        GTEST_SKIP() << "no display";
    for (const std::string_view file : clearInTheMiddle) {
        use(std::string(file));
        EXPECT_EQ(unlikeSizes(tiny()), "") << file;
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
                             {.width = pixels, .height = pixels, .across = scale, .down = scale}, bytes));
    }

    /// The picture at the top left of the page, shown `zoom` times as large.
    static sdl::Surface draw(float zoom)
    {
        const Size page{pageWidth, pageHeight};
        const Size window = page * zoom;
        sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(window.width), static_cast<int>(window.height), 32, SDL_PIXELFORMAT_RGB888));
        Fonts fonts(platform().assetDirectory());
        Canvas canvas(sdl::Renderer(SDL_CreateSoftwareRenderer(screen.get())), fonts, writablePath(""), page);
        const auto badge = std::make_shared<Image>();
        badge->size = {side, side};
        badge->file = "badge.png";
        DrawList list;
        list.reset(page);
        list.add(*badge, {{}, badge->size}, {{0, page.height - side}, {side, side}}, {}, {});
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
        const int pixels = static_cast<int>(std::lround(side * zoom));
        int unlike = 0;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                const Color found = colourAt(screen, {x + 0.5f, screen->h - y - 0.5f}); // counted from the bottom
                // Where no file has a texel for each pixel, all that is certain is which file it is.
                unlike += zoom == chosen ? !(found == texel(chosen, x, y)) : found.r != texel(chosen, 0, 0).r;
            }
        }
        EXPECT_EQ(unlike, 0);
    }
}

/// A rule of 42 x 8 units, with a black line two units wide every 6, baked for every window scale on whole pixels. The
/// blue of its ground tells which file it was read from.
class Rule : public Drawing {
protected:
    static constexpr Size units{42, 8};

    void SetUp() override
    {
        Drawing::SetUp();
        rule->size = units;
        rule->file = "rule.png";
        canvas.settling = 60;
        for (const float scale : pictureScales) {
            const int across = static_cast<int>(units.width * scale);
            const int down = static_cast<int>(units.height * scale);
            std::vector<png_byte> bytes;
            for (int y = 0; y < down; ++y) {
                for (int x = 0; x < across; ++x) {
                    const int unit = static_cast<int>(std::floor((static_cast<float>(x) + 0.5f) / scale)) % 6;
                    const bool line = unit == 2 || unit == 3;
                    bytes.insert(bytes.end(),
                                 {static_cast<png_byte>(line ? 0 : 255), static_cast<png_byte>(line ? 0 : 255),
                                  static_cast<png_byte>(line ? 0 : scale * 40)});
                }
            }
            ASSERT_TRUE(writePng(writablePath(scaledPictureFile("rule.png", scale)),
                                 {.width = across, .height = down, .across = scale, .down = scale}, bytes));
        }
    }

    /// Drawn at its size in units at the top left of the page, in a window `zoom` times the page.
    std::vector<Uint32> draw(float zoom)
    {
        const Size window = Size{pageWidth, pageHeight} * zoom;
        const SDL_Point size{static_cast<int>(window.width), static_cast<int>(window.height)};
        target.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        SDL_SetRenderTarget(renderer, target.get());
        DrawList list;
        list.reset(page);
        list.add(*rule, {{}, units}, {{0, page.height - units.height}, units}, {}, {});
        canvas.draw(list);
        const SDL_Rect top{0, 0, size.x, static_cast<int>(units.height * zoom) / 2};
        std::vector<Uint32> pixels(static_cast<std::size_t>(top.w * top.h));
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &top, SDL_PIXELFORMAT_ARGB8888, pixels.data(), top.w * 4), 0);
        rowWidth = top.w;
        return pixels;
    }

    /// Of the last row drawn, the darkness of each line, in pixels of black.
    std::vector<double> lineWeights(const std::vector<Uint32>& pixels, float zoom) const
    {
        const std::size_t last = pixels.size() - static_cast<std::size_t>(rowWidth);
        std::vector<double> weights;
        for (int line = 0; line < static_cast<int>(units.width) / 6; ++line) {
            double weight = 0;
            for (int x = static_cast<int>((line * 6 + 0.5) * zoom); x < static_cast<int>((line * 6 + 5.5) * zoom); ++x)
                weight += (255 - ((pixels[last + static_cast<std::size_t>(x)] >> 8) & 0xff)) / 255.0;
            weights.push_back(weight);
        }
        return weights;
    }

    /// The blue of the ground, at the left edge.
    static int ground(const std::vector<Uint32>& pixels) { return static_cast<int>(pixels.front() & 0xff); }

    static constexpr Size page{pageWidth, pageHeight};
    std::shared_ptr<Image> rule = std::make_shared<Image>();
    sdl::Surface memory{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(memory.get());
    Fonts fonts{platform().assetDirectory()};
    Canvas canvas{sdl::Renderer(renderer), fonts, writablePath(""), page};
    sdl::Texture target;
    int rowWidth = 0;
};

TEST_F(Rule, InAWindowBetweenTheBakedScalesEachLineKeepsItsWeight)
{
    canvas.settling = 0;
    // 1920 x 1080, just above and below baked scales, and between the others.
    for (const float zoom : {1.6875f, 1.25f, 1.51f, 1.99f, 2.25f, 2.75f, 2.98f}) {
        SCOPED_TRACE(fmt::format("in a window {} times the page", zoom));
        const std::vector<Uint32> pixels = draw(zoom);
        const std::vector<double> weights = lineWeights(pixels, zoom);
        for (const double weight : weights)
            EXPECT_NEAR(weight, 2 * zoom, 0.12);
        EXPECT_EQ(ground(pixels), std::lround(pictureFor(writablePath("rule.png"), zoom).scale * 40));
    }
}

TEST_F(Rule, WhileTheWindowChangesItsSizeItIsDrawnFromTheTextureThatItHasAndReadAgainOnceTheSizeStaysPut)
{
    static_cast<void>(draw(1.4f));
    std::vector<Uint32> pixels = draw(1.6875f);
    EXPECT_EQ(ground(pixels), 60) << "drawn from the file for windows 1.5 times the page, as before";
    EXPECT_FALSE(canvas.picturesAreDue());

    canvas.settling = 0; // as if the player had stopped dragging for a while
    EXPECT_TRUE(canvas.picturesAreDue());
    pixels = draw(1.6875f);
    EXPECT_EQ(ground(pixels), 80);
    for (const double weight : lineWeights(pixels, 1.6875f))
        EXPECT_NEAR(weight, 2 * 1.6875, 0.12);
    EXPECT_FALSE(canvas.picturesAreDue());
}

} // namespace
} // namespace korvash
