#include "platform/software_shortcuts.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace korvash {
namespace {

/// While it lives, the renderer may draw into textures of its own; then it draws where it did before, clipped alike.
class DrawingAside {
public:
    explicit DrawingAside(SDL_Renderer* renderer)
        : renderer(renderer), screen(SDL_GetRenderTarget(renderer)),
          clipped(SDL_RenderIsClipEnabled(renderer) == SDL_TRUE)
    {
        SDL_RenderGetClipRect(renderer, &clip);
    }
    DrawingAside(const DrawingAside&) = delete;
    DrawingAside& operator=(const DrawingAside&) = delete;
    ~DrawingAside()
    {
        SDL_SetRenderTarget(renderer, screen);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    }

private:
    SDL_Renderer* renderer;
    SDL_Texture* screen;
    bool clipped;
    SDL_Rect clip{};
};

/// Copies the texels of `part`, clear ones too, as they are into `to`, over `place` or all of it, and draws there from
/// now on.
void copyInto(SDL_Renderer* renderer, SDL_Texture* from, const SDL_Rect& part, SDL_Texture* to,
              const SDL_Rect* place = nullptr)
{
    SDL_BlendMode blending{};
    SDL_GetTextureBlendMode(from, &blending);
    SDL_SetRenderTarget(renderer, to);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, from, &part, place);
    SDL_SetTextureBlendMode(from, blending);
}

/// Of a picture scaled for the screen, the pixels that drawing it blends with what lies under it.
struct SeeThrough {
    SDL_Rect bounds; ///< of all that are not opaque
    SDL_Rect clear;  ///< among them, a rectangle of fully clear ones around the middle, which change nothing
};

/// Reads the pixels of `scaled` back band by band. Where it cannot, all of them are blended.
SeeThrough readBack(SDL_Renderer* renderer, SDL_Texture* scaled, int width, int height)
{
    constexpr int bandHeight = 32;
    const sdl::Texture band(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, bandHeight));
    const SeeThrough unread{{0, 0, width, height}, {}};
    if (!band)
        return unread;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * bandHeight);
    const auto seeThrough = [](Uint32 pixel) { return pixel >> 24 != SDL_ALPHA_OPAQUE; };
    const auto clear = [](Uint32 pixel) { return pixel >> 24 == SDL_ALPHA_TRANSPARENT; };
    SDL_Rect bounds{};
    std::vector<std::array<int, 2>> middleRuns; // of each row, the clear columns [left, right) through the middle one
    for (int y = 0; y < height; y += bandHeight) {
        const SDL_Rect rows{0, 0, width, std::min(bandHeight, height - y)};
        const SDL_Rect part{0, y, rows.w, rows.h};
        copyInto(renderer, scaled, part, band.get(), &rows);
        if (SDL_RenderReadPixels(renderer, &rows, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
            return unread;
        for (int row = 0; row < rows.h; ++row) {
            const auto begin = pixels.begin() + std::ptrdiff_t{row} * width;
            const auto end = begin + width;
            const auto first = std::find_if(begin, end, seeThrough);
            if (first != end) {
                const auto last =
                    std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first), seeThrough).base();
                const SDL_Rect run{static_cast<int>(first - begin), y + row, static_cast<int>(last - first), 1};
                SDL_UnionRect(&bounds, &run, &bounds);
            }
            const auto middle = begin + width / 2;
            const auto right = clear(*middle) ? std::find_if_not(middle, end, clear) : middle;
            const auto left = right == middle ? middle
                                              : std::find_if_not(std::make_reverse_iterator(middle),
                                                                 std::make_reverse_iterator(begin), clear)
                                                    .base();
            middleRuns.push_back({static_cast<int>(left - begin), static_cast<int>(right - begin)});
        }
    }
    // The rows above and below the middle one that are clear wherever it is.
    const int middle = height / 2;
    const auto [left, right] = middleRuns[middle];
    if (left >= right)
        return {bounds, {bounds.x, bounds.y, 0, 0}};
    const auto across = [&](int y) { return middleRuns[y][0] <= left && middleRuns[y][1] >= right; };
    int top = middle;
    int bottom = middle + 1;
    while (top > 0 && across(top - 1))
        --top;
    while (bottom < height && across(bottom))
        ++bottom;
    return {bounds, {left, top, right - left, bottom - top}};
}

/// Whether the renderer draws all of `box`: the software renderer samples a picture that it clips in other places.
bool unclipped(SDL_Renderer* renderer, const SDL_Rect& box)
{
    SDL_Rect bounds{};
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
        SDL_RenderGetClipRect(renderer, &bounds);
    } else {
        SDL_RenderGetViewport(renderer, &bounds);
        bounds.x = bounds.y = 0;
    }
    SDL_Rect common{};
    return SDL_IntersectRect(&bounds, &box, &common) == SDL_TRUE && SDL_RectEquals(&common, &box) == SDL_TRUE;
}

/// The parts of `outer` above `inner`, which lies in it, to its left, to its right and below it.
std::array<SDL_Rect, 4> around(const SDL_Rect& outer, const SDL_Rect& inner)
{
    const int right = inner.x + inner.w;
    const int below = inner.y + inner.h;
    return {SDL_Rect{outer.x, outer.y, outer.w, inner.y - outer.y},
            SDL_Rect{outer.x, inner.y, inner.x - outer.x, inner.h},
            SDL_Rect{right, inner.y, outer.x + outer.w - right, inner.h},
            SDL_Rect{outer.x, below, outer.w, outer.y + outer.h - below}};
}

} // namespace

bool FrameStrips::draw(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& from, const SDL_Rect& to)
{
    // The opaque border is copied as it is, which only a picture drawn as it is may be.
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    Uint8 opacity = 0;
    SDL_BlendMode blending{};
    SDL_GetTextureColorMod(pixels, &red, &green, &blue);
    SDL_GetTextureAlphaMod(pixels, &opacity);
    SDL_GetTextureBlendMode(pixels, &blending);
    if ((red & green & blue & opacity) != 255 || blending != SDL_BLENDMODE_BLEND || !unclipped(renderer, to))
        return false;

    if (!SDL_RectEquals(&from, &source) || !SDL_RectEquals(&to, &target)) {
        source = from;
        target = to;
        scale(renderer, pixels);
    }
    if (!scaled)
        return false;

    for (const Strip& strip : strips) {
        const SDL_Rect onScreen{target.x + strip.place.x, target.y + strip.place.y, strip.place.w, strip.place.h};
        SDL_RenderCopy(renderer, strip.pixels.get(), nullptr, &onScreen);
    }
    return true;
}

/// The picture is first scaled whole, by the very copy that would draw it whole, so that each pixel takes the texel
/// that it would take there. Its opaque pixels are then copied onto the screen as they are. Between them and the
/// window lie a few that are blended, and the software renderer blends a picture that it scales with other sums than
/// one that it copies pixel for pixel: so these strips keep each row twice, and halving them again on the screen
/// blends as drawing the whole picture would, whichever of its two rows each pixel takes.
void FrameStrips::scale(SDL_Renderer* renderer, SDL_Texture* pixels)
{
    strips.clear();
    scaled = false;
    const DrawingAside aside(renderer);
    Uint32 format = 0;
    SDL_QueryTexture(pixels, &format, nullptr, nullptr, nullptr);
    const auto texture = [&](int width, int height, SDL_BlendMode blending) {
        sdl::Texture made(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height));
        SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(made.get(), blending);
        return made;
    };
    const sdl::Texture whole = texture(target.w, target.h, SDL_BLENDMODE_NONE);
    if (!whole)
        return;
    const SDL_Rect all{0, 0, target.w, target.h};
    copyInto(renderer, pixels, source, whole.get());
    const SeeThrough blended = readBack(renderer, whole.get(), target.w, target.h);

    const int rows = source.w == target.w && source.h == target.h ? 1 : 2;
    const auto add = [&](const SDL_Rect& place, int height, SDL_BlendMode blending) {
        if (SDL_RectEmpty(&place))
            return;
        const Strip& strip = strips.emplace_back(place, texture(place.w, place.h * height, blending));
        if (strip.pixels)
            copyInto(renderer, whole.get(), place, strip.pixels.get());
    };
    for (const SDL_Rect& place : around(all, blended.bounds))
        add(place, 1, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& place : around(blended.bounds, blended.clear))
        add(place, rows, SDL_BLENDMODE_BLEND);
    scaled = std::ranges::none_of(strips, [](const Strip& strip) { return !strip.pixels; });
    if (!scaled)
        strips.clear();
}

void OpaqueParts::addRow(const unsigned char* pixels, int pixelCount)
{
    width = pixelCount;
    const auto opaque = [&](int x) {
        Uint32 pixel = 0;
        std::memcpy(&pixel, pixels + std::ptrdiff_t{x} * 4, sizeof pixel);
        return pixel >> 24 == SDL_ALPHA_OPAQUE;
    };
    const std::size_t rowStart = runs.size();
    for (int x = 0; x < width;) {
        if (opaque(x)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < width && !opaque(x))
            ++x;
        if (runs.size() > rowStart && left - runs.back().right < fewestOpaque)
            runs.back().right = x;
        else
            runs.push_back({left, x});
    }
    rowEnds.push_back(runs.size());
}

bool OpaqueParts::contain(const SDL_Rect& part) const
{
    // Compared without adding to the corner, which could run beyond what an int holds.
    if (part.w <= 0 || part.h <= 0 || part.x < 0 || part.y < 0 || part.x > width - part.w ||
        part.y > static_cast<int>(rowEnds.size()) - part.h)
        return false;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto begin = runs.begin() + static_cast<std::ptrdiff_t>(y == 0 ? 0 : rowEnds[y - 1]);
        const auto end = runs.begin() + static_cast<std::ptrdiff_t>(rowEnds[y]);
        // The first run that reaches into the part, if any does.
        const auto first = std::partition_point(begin, end, [&](const Run& run) { return run.right <= part.x; });
        if (first != end && first->left < part.x + part.w)
            return false;
    }
    return true;
}

} // namespace korvash
