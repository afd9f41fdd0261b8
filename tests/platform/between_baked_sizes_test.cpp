#include "engine/director.h"
#include "engine/files.h"
#include "engine/picture_scales.h"
#include "engine/property_list.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "platform/png_files.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvash {
namespace {

/// A window of 1920 x 1080 pixels, 1.6875 times the page, lies between the window scales that pictures are baked for:
/// each page is read from its file for twice the page and reduced as it is read.
class BetweenTheBakedSizes : public GameTest {
protected:
    static constexpr Size view{pageWidth, pageHeight};
    static constexpr float windowScale = 1920.0f / pageWidth;

    /// A canvas that draws the pictures of a folder into a window of 1920 x 1080.
    struct Output {
        explicit Output(const std::string& folder)
            : canvas(sdl::Renderer(SDL_CreateSoftwareRenderer(screen.get())), fonts, folder, view)
        {
        }

        const sdl::Surface& draw(const DrawList& list)
        {
            canvas.draw(list);
            canvas.present();
            return screen;
        }

        sdl::Surface screen{SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGB888)};
        Fonts fonts{platform().assetDirectory()};
        Canvas canvas;
    };

    static Uint32 pixel(const sdl::Surface& surface, int x, int y)
    {
        Uint32 value = 0;
        std::memcpy(&value, static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch + x * 4,
                    sizeof value);
        return value;
    }

    /// Of the pixels from the top left, how many are more than a level apart in some channel in the two pictures. The
    /// filter may round a texel either way where it is worked out from another position.
    static int unlikePixels(const sdl::Surface& one, const sdl::Surface& other, SDL_Point size)
    {
        int unlike = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Uint32 mine = pixel(one, x, y);
                const Uint32 theirs = pixel(other, x, y);
                for (const int shift : {0, 8, 16}) {
                    if (std::abs(static_cast<int>((mine >> shift) & 0xff) -
                                 static_cast<int>((theirs >> shift) & 0xff)) > 1) {
                        ++unlike;
                        break;
                    }
                }
            }
        }
        return unlike;
    }
};

/// The frames of the game's list, by the page that they lie on.
std::map<std::string, std::vector<std::string>> framesByPage()
{
    std::map<std::string, std::vector<std::string>> pages;
    const PropertyList list("sprites.plist");
    for (const pugi::xml_node name : list.value("frames").children("key"))
        pages[director().atlas().page(name.child_value())->file].emplace_back(name.child_value());
    return pages;
}

/// Each frame of a page is reduced on its own, so that nothing beside it on its page shows at its edges and its edges
/// fall on whole pixels: it looks as its texels would as a picture of their own. Left out are the frames that touch
/// another, as the lines of a story do, which keep to where the next begins, and those at the page's edge, which end
/// where it does; so are the pages whose frames do not begin and end on whole texels, and those of a single picture.
TEST_F(BetweenTheBakedSizes, EachFrameOfEveryPageLooksAsItsTexelsWouldAsAPictureOfTheirOwn)
{
    Output pages(platform().assetDirectory());
    Output alone(writablePath(""));
    std::size_t compared = 0;
    std::string unlike; ///< each frame that does not, with the number of its pixels that differ
    for (const auto& [file, names] : framesByPage()) {
        const auto page = director().atlas().page(names.front());
        const BakedPicture baked = pictureFor(assetPath(file), windowScale);
        ASSERT_EQ(baked.scale, 2) << file;
        const sdl::Surface texels = loadPicture(baked.file);
        const Vec2 density{static_cast<float>(texels->w) / page->size.width,
                           static_cast<float>(texels->h) / page->size.height};
        const auto whole = [](float texel) { return std::abs(texel - std::round(texel)) < 1e-3f; };
        if (names.size() == 1 || !whole(density.x) || !whole(density.y))
            continue;
        const bool alpha = SDL_ISPIXELFORMAT_ALPHA(texels->format->format);
        for (const std::string& name : names) {
            const Rect frame = director().atlas().frame(name);
            const Rect grown{{frame.x - 0.5f, frame.y - 0.5f}, {frame.width + 1, frame.height + 1}};
            const bool touches = !Rect{{}, page->size}.contains(grown.origin()) ||
                                 !Rect{{}, page->size}.contains({grown.right(), grown.top()}) ||
                                 std::ranges::any_of(names, [&](const std::string& other) {
                                     return other != name && director().atlas().frame(other).intersects(grown);
                                 });
            if (touches || !whole(frame.x * density.x) || !whole(frame.y * density.y) ||
                !whole(frame.width * density.x) || !whole(frame.height * density.y))
                continue;

            const SDL_Rect cut{static_cast<int>(std::lround(frame.x * density.x)),
                               static_cast<int>(std::lround(frame.y * density.y)),
                               static_cast<int>(std::lround(frame.width * density.x)),
                               static_cast<int>(std::lround(frame.height * density.y))};
            std::vector<png_byte> bytes;
            for (int y = cut.y; y < cut.y + cut.h; ++y) {
                for (int x = cut.x; x < cut.x + cut.w; ++x) {
                    std::array<Uint8, 4> colour{};
                    SDL_GetRGBA(pixel(texels, x, y), texels->format, &colour[0], &colour[1], &colour[2], &colour[3]);
                    bytes.insert(bytes.end(), colour.begin(), colour.begin() + (alpha ? 4 : 3));
                }
            }
            ASSERT_TRUE(writePng(writablePath(scaledPictureFile("alone.png", 2)),
                                 {.width = cut.w, .height = cut.h, .channels = alpha ? 4 : 3}, bytes));
            const auto itsOwn = std::make_shared<Image>();
            itsOwn->file = "alone.png";
            itsOwn->size = frame.size();

            // At the top left, at the size of its texels, in both windows.
            const Size size{static_cast<float>(cut.w) / 2, static_cast<float>(cut.h) / 2};
            const Rect box{{0, view.height - size.height}, size};
            DrawList fromPage;
            fromPage.reset(view);
            fromPage.add(*page, frame, box, {}, {});
            DrawList fromItsOwn;
            fromItsOwn.reset(view);
            fromItsOwn.add(*itsOwn, {{}, frame.size()}, box, {}, {});
            const SDL_Point drawn{std::min(1920, static_cast<int>(std::lround(size.width * windowScale))),
                                  std::min(1080, static_cast<int>(std::lround(size.height * windowScale)))};
            const sdl::Surface& itsOwnPixels = alone.draw(fromItsOwn);
            if (const int differing = unlikePixels(pages.draw(fromPage), itsOwnPixels, drawn); differing > 0)
                unlike += fmt::format("{} on {}: {}; ", name, file, differing);
            ++compared;
        }
    }
    EXPECT_EQ(unlike, "");
    EXPECT_GT(compared, 300u); // the city's tiles and loops, the hub's pictures, the symbols and the fighters
}

/// Five lines of 40 x 24 units one below the other, baked for twice the page, that touch as the story's do: each of a
/// colour of its own, with a black rule along its lowest unit.
TEST_F(BetweenTheBakedSizes, LinesThatTouchOnTheirPageBeginWithTheirOwnColourAndEndWithTheirRule)
{
    constexpr std::array<std::array<png_byte, 3>, 5> colours{
        {{200, 60, 60}, {60, 200, 60}, {60, 60, 200}, {200, 200, 60}, {60, 200, 200}}};
    constexpr int across = 80; // texels of a line, two for each unit
    constexpr int down = 48;
    constexpr Size line{across / 2, down / 2};
    const auto lines = std::make_shared<Image>();
    lines->file = "lines.png";
    lines->size = {line.width, line.height * colours.size()};
    std::vector<png_byte> bytes;
    for (const auto& colour : colours) {
        lines->frames.push_back({{0, static_cast<float>(lines->frames.size()) * line.height}, line});
        for (int y = 0; y < down; ++y) {
            for (int x = 0; x < across; ++x) {
                const bool rule = y >= down - 2;
                bytes.insert(bytes.end(), {rule ? png_byte{0} : colour[0], rule ? png_byte{0} : colour[1],
                                           rule ? png_byte{0} : colour[2]});
            }
        }
    }
    ASSERT_TRUE(writePng(writablePath(scaledPictureFile(lines->file, 2)),
                         {.width = across, .height = down * static_cast<int>(colours.size())}, bytes));

    // At the top left of the window, touching as on their page.
    DrawList list;
    list.reset(view);
    for (const Rect& frame : lines->frames)
        list.add(*lines, frame, {{0, view.height - frame.top()}, line}, {}, {});
    Output output(writablePath(""));
    const sdl::Surface& drawn = output.draw(list);

    const int wide = static_cast<int>(std::lround(line.width * windowScale));
    const auto rowOf = [](float units) { return static_cast<int>(std::floor(units * windowScale + 0.5f)); };
    std::string unlike;
    for (std::size_t number = 0; number < colours.size(); ++number) {
        const int first = rowOf(static_cast<float>(number) * line.height);
        const int last = rowOf(static_cast<float>(number + 1) * line.height) - 1;
        int notItsColour = 0;
        int notTheRule = 0;
        for (int x = 1; x < 1 + wide; ++x) { // right of the black bar of a pixel that the window leaves
            Uint8 red = 0;
            Uint8 green = 0;
            Uint8 blue = 0;
            SDL_GetRGB(pixel(drawn, x, first), drawn->format, &red, &green, &blue);
            notItsColour += std::abs(red - colours[number][0]) + std::abs(green - colours[number][1]) +
                                std::abs(blue - colours[number][2]) >
                            6;
            SDL_GetRGB(pixel(drawn, x, last), drawn->format, &red, &green, &blue);
            notTheRule += red + green + blue > 30;
        }
        if (notItsColour > 0 || notTheRule > 0)
            unlike += fmt::format("line {}: {} pixels of its top row not its colour, {} of its bottom row not black; ",
                                  number + 1, notItsColour, notTheRule);
    }
    EXPECT_EQ(unlike, "");
}

} // namespace
} // namespace korvash
