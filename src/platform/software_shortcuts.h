// A way for the software renderer, which blends pixel by pixel, to draw a page with less work and without changing any
// of its pixels: it would take that renderer several milliseconds a frame to draw the city at a window's size.
#pragma once

#include "platform/sdl.h"

#include <vector>

namespace korvash {

/// A sharp picture with a large clear window, such as the city's frame, drawn as the strips around its window. They
/// are scaled once for each size of the screen.
class FrameStrips {
public:
    /// Draws the `source` part of `pixels` over `target` just as drawing it whole would, but leaves out the pixels that
    /// show only its clear `window`. Does nothing and says so where those are too few to be worth it, where a graphics
    /// card draws, or where the texture has a colour or opacity of its own.
    bool draw(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& window, const SDL_Rect& source,
              const SDL_Rect& target);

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

} // namespace korvash
