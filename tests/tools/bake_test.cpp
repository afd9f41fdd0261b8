/*
 * Bakes small drawings and levels that the tests write themselves, then checks what comes out:
 * pixels, picture headers, frame lists and the numbers of a level. A sheet goes through Drawing
 * and Atlas, and saving the atlas writes the pages and the list that a test reads back; a level
 * goes through compileLevel alone. Bad input must end in a BakeError that names the file and the
 * reason. The fixture gives each test a new atlas and a folder that is removed afterwards, so
 * names can return from one test to the next.
 */
#include "atlas.h"
#include "drawing.h"
#include "level.h"

#include "engine/picture_scales.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <unistd.h>

namespace korvash::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string sheet(std::string_view content)
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">{}</svg>)", content);
}

// A level whose second row is the given one, with plain walls everywhere else.
std::string level(std::string_view header, std::string_view secondRow, int rows = 20)
{
    const std::string wall = std::string(27, '#') + '\n';
    std::string text = fmt::format("{}\n\n{}{}\n", header, wall, secondRow);
    // Rows count from 1: the wall above is row 1 and the given one row 2. With rows at 19 the
    // level comes out one row short.
    for (int row = 3; row <= rows; ++row) {
        text += wall;
    }
    return text;
}

// 27 columns, as wide as a wall. The digits stand in columns 8 to 11, where the good level starts
// its opponents, and column 2 is open ground for the player.
constexpr std::string_view corridor = "# .$*E=1234^              #";

struct Broken {
    std::string source;
    std::string reason;
};

class Baking : public testing::Test {
protected:
    Baking() { create_directories(folder); }
    ~Baking() override { remove_all(folder); }

    Path write(const std::string& name, std::string_view content) const
    {
        writeFile(folder / name, content);
        return folder / name;
    }

    /// As the build does: a sheet of its own density is baked by itself, as a picture is, beside the atlas.
    void addSheet(const Path& svg)
    {
        const Drawing drawing(svg);
        drawing.checkedSources();
        if (drawing.hasOwnDensity()) {
            // Drawing writes the page itself and the atlas lists its frames; the two must agree on
            // the name, as in atlas-sky.png for sky.svg.
            drawing.save(folder / ("atlas-" + svg.stem().string() + ".png"));
            atlas.addPage(svg);
        } else {
            atlas.addSheet(svg);
        }
    }

    // Matches a callable, so each case wraps its failing call in a lambda. Both parts must occur
    // in the message, but other words may stand around them.
    static auto stopsWith(const std::string& file, const std::string& reason)
    {
        return ThrowsMessage<BakeError>(testing::AllOf(HasSubstr(file + ": error: "), HasSubstr(reason)));
    }

    // The process number keeps test programs that run at the same time out of each other's
    // folders. Within one program the tests run in turn, and the destructor clears the folder for
    // the next.
    const Path folder = Path(testing::TempDir()) / fmt::format("korvash-bake-{}", getpid());
    Atlas atlas;
};

TEST_F(Baking, AFrameIsDrawnWholeForEachWindowScaleOnWholePixelsWithItsBorderRepeated)
{
    // Three units by one: at 1.5 they are 4.5 by 1.5 pixels, and the pixels that they half cover show the frame.
    const auto frameOn = [](std::string_view root) {
        // The lime ground shows a leak: were the border taken from around the frame instead of
        // from its edge, lime pixels would turn up where the test wants red.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"{}>
            <rect width="8" height="4" fill="lime"/><rect data-frame="{}" x="3" y="1" width="3" height="1" fill="red"/>
            </svg>)",
                           root, root.empty() ? "flag.png" : "figure.png");
    };
    addSheet(write("flags.svg", frameOn("")));
    addSheet(write("figures.svg", frameOn(R"( data-scale="1.25")")));
    atlas.save(folder / "atlas.png", folder / "atlas.plist");

    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((folder / "atlas.plist").c_str()));
    const struct {
        const char* frame;
        const char* page;
        double scale;
        int grid; ///< the units at which each page begins its frames, whole pixels at every scale
    } frames[] = {{"flag.png", "atlas", 1, 2}, {"figure.png", "atlas-figures", 1.25, 8}};
    for (const auto& [frame, page, scale, grid] : frames) {
        const pugi::xml_node entry =
            list.select_node(fmt::format("//key[.='{}']/following-sibling::dict", frame).c_str()).node();
        // The doubled braces are fmt's escapes: the first text is {{2,2},{3,1}}, with the size in
        // the sheet's units and not in pixels.
        EXPECT_EQ(entry.select_node("key[.='frame']/following-sibling::string").node().child_value(),
                  fmt::format("{{{{{},{}}},{{3,1}}}}", grid, grid));
        // pugixml gives empty text for a node that is not there, so a frame on the main page
        // passes without a page key.
        EXPECT_EQ(std::string(entry.select_node("key[.='page']/following-sibling::string").node().child_value()),
                  scale == 1 ? "" : fmt::format("{}.png", page));
        for (const float window : pictureScales) {
            const std::string file = scaledPictureFile(fmt::format("{}.png", page), window);
            SCOPED_TRACE(file);
            const double density = scale * window;
            const Image picture = Image::load(folder / file);
            // At scale 1 and window 1.5 the frame begins at pixel 3 and covers ceil(4.5) = 5
            // columns and ceil(1.5) = 2 rows. So right is 8 and bottom is 5, the first pixels past
            // it, which the border fills.
            const int left = static_cast<int>(std::lround(grid * density));
            // Taking off 1e-6 keeps a product that floating point leaves just above a whole number
            // from gaining a pixel.
            const int right = left + static_cast<int>(std::ceil(3 * density - 1e-6));
            const int bottom = left + static_cast<int>(std::ceil(density - 1e-6));
            for (int y = left - 1; y <= bottom; ++y) {
                for (int x = left - 1; x <= right; ++x)
                    EXPECT_EQ(picture.pixel(x, y), 0xffff0000) << x << ", " << y;
                EXPECT_EQ(picture.pixel(right + 1, y), 0U);
            }
            const std::string bytes = readFile(folder / file);
            EXPECT_EQ(bytes.find("pHYs") != std::string::npos, density != 1);
        }
    }
}

TEST_F(Baking, ACopyIsItsFrameDrawnAtItsSheetsScaleWhereverThatFrameLies)
{
    // The copies' sheet comes first, as a sheet may copy the frames of those after it. Packed side by side, neither
    // copy nor its border reaches into the other's.
    addSheet(write("signs.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0" data-scale="1.3">
        <g data-frame="large-arrow.png" data-copy="arrow.png"/><g data-frame="large-bend.png" data-copy="bend.png"/>
        </svg>)"));
    // At 1.3 their 19 units end in a pixel that the rounding fills, and the gap after each reaches the second grid
    // line, 40 units on.
    const Path roads = write("roads.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="4">
        <rect width="21" height="4" fill="blue"/><rect x="21" width="19" height="4" fill="lime"/>
        <circle cx="11.5" cy="2.5" r="1.5" fill="red"/><circle cx="30.5" cy="2" r="1.5" fill="red"/>
        <rect data-frame="arrow.png" x="2" y="1" width="19" height="3" fill="none"/>
        <rect data-frame="bend.png" x="21" y="0" width="19" height="4" fill="none"/></svg>)");
    addSheet(roads);
    atlas.save(folder / "atlas.png", folder / "atlas.plist");

    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((folder / "atlas.plist").c_str()));
    const Drawing road(roads);
    const struct {
        const char* copy;
        Rect area; ///< of the frame that it copies
    } copies[] = {{"large-arrow.png", {2, 1, 19, 3}}, {"large-bend.png", {21, 0, 19, 4}}};
    for (const auto& [copy, area] : copies) {
        SCOPED_TRACE(copy);
        const pugi::xml_node entry =
            list.select_node(fmt::format("//key[.='{}']/following-sibling::dict", copy).c_str()).node();
        Rect place;
        ASSERT_EQ(std::sscanf(entry.select_node("key[.='frame']/following-sibling::string").node().child_value(),
                              "{{%d,%d},{%d,%d}}", &place.x, &place.y, &place.width, &place.height),
                  4);
        EXPECT_EQ(place.width, area.width);
        EXPECT_EQ(place.height, area.height);
        EXPECT_EQ(std::string(entry.select_node("key[.='page']/following-sibling::string").node().child_value()),
                  "atlas-signs.png");
        for (const float window : pictureScales) {
            SCOPED_TRACE(fmt::format("{} times the page", window));
            const double density = 1.3 * window;
            const Image page = Image::load(folder / scaledPictureFile("atlas-signs.png", window));
            // Drawn afresh from the source at the same density, so that the packed copy is held
            // against a second rendering. Where the frame lies in roads.svg, such as at 2,1, must
            // make no difference.
            const Image drawn = road.renderPart(area, density);
            const int left = static_cast<int>(std::lround(place.x * density));
            const int top = static_cast<int>(std::lround(place.y * density));
            int unlike = 0;
            for (int y = -1; y <= drawn.height(); ++y) {
                for (int x = -1; x <= drawn.width(); ++x) {
                    const int inside = std::clamp(x, 0, drawn.width() - 1); // the border repeats the edge
                    unlike +=
                        page.pixel(left + x, top + y) != drawn.pixel(inside, std::clamp(y, 0, drawn.height() - 1));
                }
            }
            EXPECT_EQ(unlike, 0);
            // Guards against comparing two blank pictures, which would agree everywhere: the
            // corner is blue or lime and the circle in the middle red.
            EXPECT_NE(drawn.pixel(0, 0), drawn.pixel(drawn.width() / 2, drawn.height() / 2)) << "red in the middle";
        }
    }
}

TEST_F(Baking, ACopyOfNoFrameThatASheetDrawsIsRefused)
{
    const Path roads = write("roads.svg", sheet(R"(<rect data-frame="arrow.png" width="2" height="2"/>)"));
    const Path sky = write("sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" data-density="2">
        <rect data-frame="cloud.png" width="2" height="2"/></svg>)");
    // Refused in turn: a copy of a frame that nothing draws, of one that lies on a page of its own
    // density, and of one that is itself a copy.
    const Broken cases[] = {
        {R"(<g data-frame="large-gate.png" data-copy="gate.png"/>)", "frame large-gate.png copies gate.png"},
        {R"(<g data-frame="large-cloud.png" data-copy="cloud.png"/>)", "copies cloud.png, which no sheet draws"},
        {R"(<g data-frame="a.png" data-copy="arrow.png"/><g data-frame="b.png" data-copy="a.png"/>)",
         "copies a.png, which no sheet draws"},
    };
    for (const auto& [source, reason] : cases) {
        Atlas copies;
        copies.addSheet(roads);
        copies.addPage(sky);
        copies.addSheet(write("signs.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0" )"
                                           R"(data-scale="2">)" +
                                               source + "</svg>"));
        // Adding the sheets must not throw, as a copy may come before its frame; the missing one
        // shows only on saving.
        EXPECT_THAT([&] { copies.save(folder / "atlas.png", folder / "atlas.plist"); }, stopsWith("signs.svg", reason));
    }
    EXPECT_THAT(
        [&] {
            addSheet(write("bad.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" )"
                                      R"(data-density="2"><g data-frame="b.png" data-copy="arrow.png"/></svg>)"));
        },
        stopsWith("bad.svg", "a page of its own density is drawn whole"));
}

TEST_F(Baking, ASheetOfItsOwnDensityIsAPageForEachWindowScaleWithItsFramesInItsUnits)
{
    addSheet(write("sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" data-density="2.5 2">
        <rect width="8" height="4" fill="blue"/>
        <rect data-frame="moon.png" x="4" y="2" width="4" height="2" fill="yellow"/></svg>)"));
    atlas.save(folder / "atlas.png", folder / "atlas.plist");

    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((folder / "atlas.plist").c_str()));
    const pugi::xml_node moon = list.select_node("plist/dict[key='frames']/dict[key='moon.png']/dict").node();
    EXPECT_STREQ(moon.select_node("key[.='frame']/following-sibling::string").node().child_value(), "{{4,2},{4,2}}");
    EXPECT_STREQ(moon.select_node("key[.='page']/following-sibling::string").node().child_value(), "atlas-sky.png");
    EXPECT_FALSE(moon.select_node("key[.='kept']")) << "the game reads it again when it is shown again";

    const struct {
        const char* file;
        int width;
        int height;
        // Each value is the density times 2835: 2 gives 5670, and 2.5 gives 7087.5, stored as
        // 7088. The length of 9 has to be given, as a string made from the literal alone would end
        // at its first zero byte.
        std::string pixelsPerMetre; ///< for each axis, in the chunk that precedes the pixels
    } pages[] = {
        {"atlas-sky.png", 20, 8, std::string("\0\0\x1b\xb0\0\0\x16\x26\1", 9)},       // 7088 and 5670
        {"atlas-sky@1.5x.png", 30, 12, std::string("\0\0\x29\x87\0\0\x21\x39\1", 9)}, // 10631 and 8505
        {"atlas-sky@2x.png", 40, 16, std::string("\0\0\x37\x5f\0\0\x2c\x4c\1", 9)},
        {"atlas-sky@2.5x.png", 50, 20, std::string("\0\0\x45\x37\0\0\x37\x5f\1", 9)},
        {"atlas-sky@3x.png", 60, 24, std::string("\0\0\x53\x0f\0\0\x42\x72\1", 9)},
    };
    for (const auto& [name, width, height, pixelsPerMetre] : pages) {
        SCOPED_TRACE(name);
        const Image page = Image::load(folder / name);
        ASSERT_EQ(page.width(), width);
        ASSERT_EQ(page.height(), height);
        // The moon begins on a whole pixel, half way across and down.
        EXPECT_EQ(page.pixel(width / 2 - 1, height / 2 - 1), 0xff0000ffU);
        EXPECT_EQ(page.pixel(width / 2, height / 2), 0xffffff00U);
        EXPECT_EQ(page.pixel(width - 1, height - 1), 0xffffff00U);

        // In a PNG a chunk's name is followed by its data: 4 bytes past the start of pHYs begin
        // the two densities and their unit, and 12 past that of IHDR, behind a width and height of
        // 4 bytes each, lie bit depth and colour type.
        const std::string file = readFile(folder / name);
        const std::size_t chunk = file.find("pHYs");
        ASSERT_LT(chunk, file.find("IDAT"));
        EXPECT_EQ(file.substr(chunk + 4, 9), pixelsPerMetre);
        // Without alpha, so that the game can draw it without blending it over what lies below.
        EXPECT_EQ(file.substr(file.find("IHDR") + 12, 2), std::string("\x08\x02"));
    }
}

TEST_F(Baking, APageStaysInTheGamesMemoryOnlyIfItsSheetSaysSo)
{
    addSheet(write("dash.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" data-density="2"
        data-kept="true"><rect data-frame="dial.png" width="4" height="2" fill="red" opacity="0.5"/></svg>)"));
    addSheet(write("gauges.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" data-scale="2"
        data-kept="true"><rect data-frame="needle.png" width="4" height="2" fill="red"/></svg>)"));
    addSheet(write("signs.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" data-scale="2">
        <rect data-frame="arrow.png" width="4" height="2" fill="red"/></svg>)"));
    atlas.save(folder / "atlas.png", folder / "atlas.plist");

    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((folder / "atlas.plist").c_str()));
    // Looks at the nearest dict after the frame's key, and there at the element right after the
    // kept key, which must be a plist's true. A missing key finds no node and counts as false.
    const auto isKept = [&](const char* frame) {
        return static_cast<bool>(list.select_node(
            fmt::format("//key[.='{}']/following-sibling::dict[1]/key[.='kept']/following-sibling::*[1][self::true]",
                        frame)
                .c_str()));
    };
    EXPECT_TRUE(isKept("dial.png"));
    EXPECT_TRUE(isKept("needle.png"));
    EXPECT_FALSE(isKept("arrow.png"));

    // The page keeps its alpha, unmultiplied in the file and read back as it was drawn.
    EXPECT_EQ(readFile(folder / "atlas-dash.png").substr(readFile(folder / "atlas-dash.png").find("IHDR") + 12, 2),
              std::string("\x08\x06"));
    const Image page = Image::load(folder / "atlas-dash.png");
    // Read back with the colour multiplied by the alpha: red at half opacity is 0x80 in both,
    // where plain red would be 0xff.
    EXPECT_EQ(page.pixel(1, 1), 0x80800000U);
    EXPECT_EQ(page.pixel(9, 1), 0U);
}

TEST_F(Baking, ADrawingDependsOnWhatItsPiecesDependOn)
{
    const Path palette = write("palette.css", "");
    const Path hats = write("hats.svg", R"(<?xml-stylesheet href="palette.css"?>)" + sheet(R"(<g id="hat"/>)"));
    const Path cast = write("cast.svg", sheet(R"(<use id="boss" href="hats.svg#hat"/>)"));
    const Path scene = write("scene.svg", sheet(R"(<use href="cast.svg#boss"/>)"));
    // The scene names cast.svg alone; hats.svg is reached through that, and the style sheet
    // through hats.svg. Even the empty palette.css counts.
    EXPECT_THAT(Drawing(scene).checkedSources(), testing::UnorderedElementsAre(scene, cast, hats, palette));
}

TEST_F(Baking, ABrokenSheetIsNamedWithTheReason)
{
    // Stays in the atlas for the cases below, which need hat.png taken and a file that exists but
    // has no cap.
    addSheet(write("first.svg", sheet(R"(<rect data-frame="hat.png" width="2" height="2"/>)")));
    // The raw strings with svg as delimiter hold a quote right after a closing parenthesis, which
    // would end a plain one. The frame at x="7" with width 2 ends at 9, past the 8 units of the
    // sheet.
    const Broken cases[] = {
        {"\n<g>", "bad XML in line 2"},
        {R"(<use href="#hat"/>)", "#hat, which is not in bad.svg"},
        {R"(<use href="first.svg#cap"/>)", "#cap, which is not in first.svg"},
        {R"(<use href="gone.svg#hat"/>)", "gone.svg, which does not exist"},
        {R"svg(<rect fill="url(#dusk)"/>)svg", "#dusk"},
        {R"(<rect data-frame="hat.png" width="2" height="2"/>)", "hat.png is already in first.svg"},
        {R"(<rect data-frame="a" x="7" width="2" height="2"/>)", "beyond the sheet"},
        {R"(<rect data-frame="a" x="0.5" width="2" height="2"/>)", "not a whole number"},
        {R"svg(<g transform="scale(2)"><rect data-frame="a" width="2" height="2"/></g>)svg", "under a transform"},
        {R"(<g data-density="2"/>)", "only the drawing's root"},
    };
    for (const char* density : {"0.5", "2 x", "2 2 2", ""}) {
        const std::string sharp = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" )"
                                              R"(data-density="{}"><rect data-frame="b" width="2" height="2"/></svg>)",
                                              density);
        EXPECT_THAT([&] { addSheet(write("bad.svg", sharp)); }, stopsWith("bad.svg", "is not one or two numbers"));
    }
    for (const char* root :
         {R"(data-scale="0.5")", R"(data-scale="2 2")", R"(data-scale="1.01")", R"(data-scale="2" data-density="2")"}) {
        const std::string scaled = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" {}>)"
                                               R"(<rect data-frame="c" width="2" height="2"/></svg>)",
                                               root);
        EXPECT_THAT([&] { addSheet(write("bad.svg", scaled)); }, stopsWith("bad.svg", "scale")) << root;
    }
    // A frame that the hard pixels of a page would cut through at some window scale.
    for (const char* density : {"1", "1.5 2", "2.5"}) {
        // The edge at x="1" lands on pixel 1.5 at density 1 in a window of scale 1.5, and on 1.5
        // or 2.5 at the other densities in a window of scale 1 already. The moon above passes with
        // 2.5 because 4 x 2.5 x 1.5 is 15.
        const std::string page =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" )"
                        R"(data-density="{}"><rect data-frame="b" x="1" width="2" height="2"/></svg>)",
                        density);
        EXPECT_THAT([&] { addSheet(write("bad.svg", page)); },
                    stopsWith("bad.svg", "frame b does not lie on whole pixels"));
    }
    // 800 x 2 x 3 is 4800 and 4 x 2 x 3 is 24. At window scale 1 the page would be only 1600 wide,
    // so the larger windows count too.
    EXPECT_THAT(
        [&] {
            addSheet(write("bad.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="4" )"
                                      R"(data-density="2"><rect data-frame="b" width="2" height="2"/></svg>)"));
        },
        stopsWith("bad.svg", "at 4800 x 24 for a window 3 times the page it is larger than 4096 x 4096"));
    // The first has a value other than true; the second has neither a density nor a scale of its
    // own, and so no page of its own to keep.
    for (const char* kept : {R"(data-kept="yes" data-density="2")", R"(data-kept="true")"}) {
        const std::string root = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" {}>)"
                                             R"(<rect data-frame="b" width="2" height="2"/></svg>)",
                                             kept);
        EXPECT_THAT([&] { addSheet(write("bad.svg", root)); }, stopsWith("bad.svg", "data-kept="));
    }
    for (const Broken& broken : cases) {
        EXPECT_THAT([&] { addSheet(write("bad.svg", sheet(broken.source))); }, stopsWith("bad.svg", broken.reason));
    }
}

TEST_F(Baking, AnOverflowingAtlasNamesAFrameThatFoundNoRoom)
{
    const auto blank = [](double density) { return Image(static_cast<int>(density), static_cast<int>(density)); };
    atlas.add("sky.png", 1000, 1000, blank, "sky.svg");
    atlas.add("sea.png", 600, 600, blank, "sea.svg");
    // At three times the page, 1000 and 600 units make 4800 pixels, so the two fit neither side by
    // side nor one above the other. The message names the source of the one left over.
    EXPECT_THAT([&] { atlas.save(folder / "a.png", folder / "a.plist"); }, stopsWith("sea.svg", "no room"));

    // The largest that a page takes, 1365 units at three times the page less its margin and the gap after the frame,
    // and no more, as the game reads no larger file.
    Atlas full;
    // The frame starts at 2 units and ends at 1360, which is pixel 4080 of 4096 at three times the
    // page; two units more find no room below.
    full.add("sky.png", 1358, 1358, blank, "sky.svg");
    full.save(folder / "a.png", folder / "a.plist");
    const Image largest = Image::load(folder / scaledPictureFile("a.png", pictureScales.back()));
    EXPECT_LE(largest.width(), largestPicture);
    EXPECT_LE(largest.height(), largestPicture);
    Atlas overfull;
    overfull.add("sky.png", 1360, 1360, blank, "sky.svg");
    EXPECT_THAT([&] { overfull.save(folder / "a.png", folder / "a.plist"); }, stopsWith("sky.svg", "no room"));
}

TEST_F(Baking, ALevelBecomesCellsStartsTimeAndPayment)
{
    // Place and solution must leave no trace in the numbers, even where the solution runs on over
    // an indented line.
    std::istringstream text(compileLevel(write("good.txt", level("place: A corridor.\ntime: 90\npayment: 400\n"
                                                                 "player: 2,2\nopponents: 8,2 9,2 10,2 11,2\n"
                                                                 "boy: 20,2\nsolution: RR\n  ..L",
                                                                 corridor))));
    std::vector<int> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(std::stoi(line));
    }
    // 20 rows of 27 cells make 540, then 14 numbers follow: 2 for the player, 8 for four
    // opponents, 2 for the boy, the time and the payment.
    ASSERT_EQ(lines.size(), 554U);
    // Row 2 begins at index 27. Its first 12 signs are compared, one number for each: # gives 1, a
    // blank 0, and the digits 1 to 4 give 101 to 104.
    EXPECT_EQ(std::vector(lines.begin() + 27, lines.begin() + 39),
              (std::vector{1, 0, 16, 17, 217, 18, 23, 101, 102, 103, 104, 15}));
    // Positions stay as written, column before row and counted from 1. The time of 90 comes out as
    // 610, the payment unchanged.
    EXPECT_EQ(std::vector(lines.begin() + 540, lines.end()),
              (std::vector{2, 2, 8, 2, 9, 2, 10, 2, 11, 2, 20, 2, 610, 400}));
}

TEST_F(Baking, ABrokenLevelIsNamedWithTheReason)
{
    // Each text breaks one rule and keeps the others, so that the reason is certain. The row with
    // '?' is filled up to 27 columns for that; 1,1 is wall, 28,2 lies one column past the edge,
    // and a single opponent gives 2 numbers of the 8.
    const Broken cases[] = {
        {level("player: 2,2", corridor, 19), "19 rows"},
        {level("player: 2,2", corridor.substr(1)), "row 2 has 26 columns"},
        {level("player: 2,2", "# ?" + std::string(24, '#')), "unknown character '?' in row 2"},
        {level("time: 60", corridor), "no start"},
        {level("player: 1,1", corridor), "not on open ground"},
        {level("player: 28,2", corridor), "not on open ground"},
        {level("player: 2,2\nopponents: 8,2", corridor), "needs 8"},
        {level("player: 2,2\ntiem: 60", corridor), "tiem"},
    };
    for (const Broken& broken : cases) {
        EXPECT_THAT([&] { compileLevel(write("bad.txt", broken.source)); }, stopsWith("bad.txt", broken.reason));
    }
}

} // namespace
} // namespace korvash::bake
