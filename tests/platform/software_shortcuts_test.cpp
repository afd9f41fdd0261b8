#include "platform/software_shortcuts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace korvash {
namespace {

/// Slid across a picture of soft edges and lone specks at every place, as the maze's train slides its part of the
/// atlas, a part is found opaque only where it is, and wherever it is unless it is narrower than a few texels.
TEST(OpaqueParts, AreFoundWhereverAPartLiesOnlyWhereItIsOpaqueThroughout)
{
    // '.' clear, '-' half-clear, '#' opaque.
    const std::vector<std::string> rows{
        "##########################################", "#####-##############-----#################",
        "##########.##.###.#######################.", "##########################################",
        "#-################################-###.###", "##########################################",
        "............##############################",
    };
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    OpaqueParts parts;
    for (const std::string& row : rows) {
        std::vector<unsigned char> pixels;
        for (const char texel : row) {
            const Uint32 alpha = texel == '#' ? 255 : texel == '-' ? 128 : 0;
            const Uint32 pixel = alpha << 24 | 0x405060;
            pixels.resize(pixels.size() + 4);
            std::memcpy(pixels.data() + pixels.size() - 4, &pixel, 4);
        }
        parts.addRow(pixels.data(), width);
    }

    int opaqueFound = 0;
    for (int w = 1; w <= width; ++w) {
        for (int h = 1; h <= height; ++h) {
            for (int y = 0; y + h <= height; ++y) {
                for (int x = 0; x + w <= width; ++x) {
                    bool opaque = true;
                    for (int row = y; row < y + h; ++row)
                        opaque = opaque && rows[row].find_first_not_of('#', x) >= static_cast<std::size_t>(x + w);
                    const bool found = parts.contain({x, y, w, h});
                    opaqueFound += found;
                    if (found != opaque && (found || w >= 8))
                        ADD_FAILURE() << w << "x" << h << " at " << x << "," << y << ": found " << found;
                }
            }
        }
    }
    EXPECT_GT(opaqueFound, 1000);

    // A part that reaches out of the picture is never opaque.
    for (const SDL_Rect outside :
         {SDL_Rect{-1, 0, 4, 1}, SDL_Rect{width - 3, 0, 4, 1}, SDL_Rect{0, height - 1, 8, 2}, SDL_Rect{0, 0, 0, 1}})
        EXPECT_FALSE(parts.contain(outside)) << outside.x << "," << outside.y << " " << outside.w << "x" << outside.h;
}

} // namespace
} // namespace korvash
