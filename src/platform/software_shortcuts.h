// Two ways for the software renderer, which blends pixel by pixel, to draw a page with less work and without changing
// any of its pixels: it would take that renderer several milliseconds a frame to draw the city at a window's size.
// Only the software renderer is given them: a graphics card blends as fast, and samples in ways they cannot follow.
#pragma once

#include "platform/sdl.h"

#include <cstddef>
#include <vector>

namespace korvash {

/// A picture painted hollow, such as the city's frame, whose clear window shows the map over most of the screen, drawn
/// as the strips around that window, which are scaled once for each size of the screen.
class FrameStrips {
public:
    /// Draws the `from` part of `pixels` over `to` just as drawing it whole would, but leaves out the pixels that show
    /// only its clear window. Does nothing and says so where the texture has a colour or opacity of its own.
    bool draw(SDL_Renderer* renderer, SDL_Texture* pixels, const SDL_Rect& from, const SDL_Rect& to);

private:
    void scale(SDL_Renderer* renderer, SDL_Texture* pixels);

    struct Strip {
        SDL_Rect place; ///< in the target
        sdl::Texture pixels;
    };

    SDL_Rect source{}; ///< of the picture, and
    SDL_Rect target{}; ///< on the screen, for which the strips have been scaled
    std::vector<Strip> strips;
    bool scaled = false; ///< and are ready, though a picture that shows only its window at that size has none
};

/// Which parts of a picture have only opaque texels, such as the city's tiles, so that drawing them need not blend.
/// Found once, as the picture's rows are read.
class OpaqueParts {
public:
    /// The next row of the picture, from the top: `pixelCount` pixels of ARGB.
    void addRow(const unsigned char* pixels, int pixelCount);
    bool contain(const SDL_Rect& part) const;

private:
    /// Opaque texels between two that are not, fewer than this, count as not opaque either. A part so narrow is
    /// blended however opaque it is, at little cost, and the runs of a picture with soft edges stay few.
    static constexpr int fewestOpaque = 8;

    /// Columns [left, right) that hold all texels of a row that are not opaque, left to right.
    struct Run {
        int left;
        int right;
    };
    std::vector<Run> runs;            ///< row after row
    std::vector<std::size_t> rowEnds; ///< for each row, the end of its runs in `runs`
    int width = 0;
};

} // namespace korvash
