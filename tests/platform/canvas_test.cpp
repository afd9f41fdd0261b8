#include "engine/files.h"
#include "platform/pictures.h"
#include "support/game_test.h"
#include "ui/graph.h"
#include "ui/panel.h"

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

TEST_F(Drawing, ADamagedPictureIsReportedWhereverItBreaksOff)
{
    const std::string whole = readFile(assetPath("icon.png")).value();
    for (const std::size_t length : {std::size_t{0}, std::size_t{20}, whole.size() / 2}) {
        ASSERT_TRUE(replaceFile(writablePath("cut.png"), whole.substr(0, length)));
        EXPECT_THROW(loadPicture(writablePath("cut.png")), AssetError) << length;
    }
}

} // namespace
} // namespace korvash
