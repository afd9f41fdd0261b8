// Two ways for the software renderer, which blends pixel by pixel, to draw a page with less work and without changing
// any of its pixels: it would take that renderer several milliseconds a frame to draw the city at a window's size.
// Only the software renderer is given them: a graphics card blends as fast, and samples in ways they cannot follow.
#pragma once

#include "platform/sdl.h"

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace korvash {

/// The one picture drawn as strips: the city's frame, whose clear window shows the map over most of the screen.
inline constexpr std::string_view framePicture = "sprites-city-frame.png";

/// A sharp picture with a large clear window, such as the city's frame, drawn as the strips around its window. They
/// are scaled once for each size of the screen.
class FrameStrips {
public:
    /// Draws the `source` part of `pixels` over `target` just as drawing it whole would, but leaves out the pixels that
    /// show only its clear `window`. Does nothing and says so where those are too few to be worth it, or where the
    /// texture has a colour or opacity of its own.
    bool draw(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& window, const SDL_Rect& source,
              const SDL_Rect& target);
    /// Whether drawing the picture from `source` over `target` as last time covers all of `box` with its opaque
    /// border, so that what lies there need not be drawn.
    bool hides(const SDL_Rect& box, const SDL_Rect& from, const SDL_Rect& to) const;

private:
    void scale(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& clear);

    struct Strip {
        SDL_Rect place; ///< in the target
        sdl::Texture pixels;
    };

    SDL_Rect source{};     ///< of the picture, and
    SDL_Rect target{};     ///< on the screen, for which the strips have been scaled
    SDL_Rect seeThrough{}; ///< in the target, the pixels outside it are opaque
    std::vector<Strip> strips;
};

/// Which parts of a picture have only opaque texels, such as the city's tiles, so that drawing them need not blend.
class OpaqueParts {
public:
    /// Asks the renderer once for each part.
    bool contain(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& part);

private:
    std::map<std::array<int, 4>, bool> known;
};

} // namespace korvash
