// Turns a draw list into pixels, in a window or in memory.
#pragma once

#include "engine/draw_list.h"
#include "platform/fonts.h"
#include "platform/sdl.h"
#include "platform/software_shortcuts.h"

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvash {

/// Where the view lies in an output of another size: as large as it fits, centred between black bars.
struct Viewport {
    Viewport(Size view, Size output);

    /// From the output's pixels, counted from the top left, to the engine's coordinates.
    Vec2 toView(Vec2 pixel) const;
    /// Each edge goes to the nearest whole pixel, so that tiles meet without a seam at any zoom.
    SDL_Rect toOutput(const Rect& box) const;

    Size view;
    float zoom;
    Vec2 margin;
};

class Canvas {
public:
    Canvas(sdl::Renderer target, Fonts& fonts, std::string assetDirectory, Size viewSize);

    void draw(const DrawList& list);
    void present();
    /// Writes what has been drawn, without the black bars, to a PNG file.
    bool save(const std::string& path);

    Viewport viewport() const;
    /// The graphics driver has thrown the textures away.
    void forgetTextures() { textures.clear(); }
    /// How many of the pictures that the last draw list painted hollow were drawn as the strips around their windows,
    /// as only the software renderer draws them.
    int drawnAsStrips() const { return stripped; }
    /// While the window's size changes, as it does step by step while the player drags its edge, each picture is
    /// drawn from the texture that it had, as large as it is now. Once the size has stayed put for `settling` seconds,
    /// this says that the page should be drawn again, and the pictures are then read for the new size.
    bool picturesAreDue() const;
    double settling = 0.25;

private:
    struct Texture {
        std::weak_ptr<const Image> image;
        std::string file;  ///< of a picture, the one baked for the window's scale
        float reduced = 1; ///< the texels for each of the file's, in a window smaller than it was baked for
        sdl::Texture pixels;
        float zoom = 0;      ///< at which a text was rasterised, or for which the file of a picture was chosen
        Vec2 density{1, 1};  ///< of a picture: its pixels for each unit of its size
        bool opaque = false; ///< a picture without alpha, which covers what lies under it
        bool smooth = false;
        FrameStrips strips;      ///< of a picture painted hollow, on the software renderer
        OpaqueParts opaqueParts; ///< of a picture
    };

    /// `zoom` is that of the window for a picture, which is drawn from its file for `windowScale`, and that of the text
    /// for a text.
    Texture& textureOf(const Image& image, float zoom, float windowScale = 1);
    /// Unless it is on hand, or the window is still changing its size, which it says with false.
    bool readPicture(Texture& texture, const Image& image, float windowScale);
    void fill(const SDL_Rect& box, const Paint& paint);
    void draw(const Quad& quad, const Viewport& port);

    sdl::Renderer renderer;
    Fonts& typesetter;
    std::string directory;
    Size view;
    bool software = false; ///< the renderer blends pixel by pixel, which the shortcuts spare it
    int widestText = 8192;
    int stripped = 0;                                               ///< in the last draw
    SDL_Point output{};                                             ///< of the last page drawn
    std::optional<std::chrono::steady_clock::time_point> resizedAt; ///< when the output last took another size
    bool outdated = false; ///< some picture on the last page was drawn from a texture read for another size
    bool resizing() const;
    std::unordered_map<std::uint64_t, Texture> textures;
};

} // namespace korvash
