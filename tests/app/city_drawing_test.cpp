// The city as the platform draws it: the one picture with a window in it that the city says it has.
#include "platform/canvas.h"
#include "support/game_test.h"
#include "turn/city.h"

namespace korvash {
namespace {

using CityOnScreen = GameTest;

TEST_F(CityOnScreen, OnlyItsFrameIsDrawnAsStripsOnTheSoftwareRenderer)
{
    for (const Screen& screen : {screens::page, screens::fullHd}) {
        SCOPED_TRACE(testing::PrintToString(screen));
        machine.screen = screen;
        startBare();
        push(create<City>());
        const DrawList city = drawList();
        // The same picture with no quad marked hollow, so that each one is drawn whole. It serves
        // as the reference.
        DrawList nothingHollow;
        nothingHollow.reset(screen.size);
        for (const Quad& quad : city.quads()) {
            // The copy takes over image, source, target and paint but no angle, so it is faithful
            // only while nothing is turned.
            ASSERT_EQ(quad.angle, 0);
            Paint paint = quad.paint;
            paint.hollow = false;
            nothingHollow.add(*quad.image, quad.source, quad.target, {}, paint);
        }
        ASSERT_EQ(nothingHollow.quads().size(), city.quads().size());

        const auto drawn = [&](const DrawList& list, int strips) {
            // Declared before the canvas, whose renderer draws into this memory, so that it is
            // destroyed after it.
            sdl::Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(screen.size.width),
                                                               static_cast<int>(screen.size.height), 32,
                                                               SDL_PIXELFORMAT_RGB888));
            Fonts fonts(platform().assetDirectory());
            Canvas canvas(sdl::Renderer(SDL_CreateSoftwareRenderer(pixels.get())), fonts, platform().assetDirectory(),
                          screen.size);
            canvas.draw(list);
            EXPECT_EQ(canvas.drawnAsStrips(), strips);
            return pixels;
        };
        // One quad goes out as strips in the city and none in the reference. Not a single pixel
        // may differ, which shows that the part left out was invisible.
        EXPECT_EQ(unlikePixels(drawn(city, 1), drawn(nothingHollow, 0)), 0);
    }
}

} // namespace
} // namespace korvash
