// What one frame looks like: a plain list of quads, back to front, for the platform to draw.
#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvash {

struct Font {
    std::string file;
    float size = 0; ///< in pixels
};

/// Names some pixels without holding them: a picture file, or one line of text in white.
/// The platform keeps a texture for it for as long as it lives.
struct Image : std::enable_shared_from_this<Image> {
    /// `frames` are those of an atlas page, in its units.
    static std::shared_ptr<const Image> ofPicture(const std::string& file, std::vector<Rect> frames = {});
    static std::shared_ptr<const Image> ofText(const std::string& line, const Font& font);

    bool isText() const { return file.empty(); }

    std::uint64_t id = 0; ///< never given out twice, unlike an address
    Size size;            ///< at which the game shows a picture; a sharp one has more pixels
    std::string file;
    std::string text;
    Font font;
    /// Where the pictures on an atlas page lie. A page that is shown in a window smaller than the one it was drawn
    /// for is reduced frame by frame, so that no frame takes in the colours of its neighbours at its edges.
    std::vector<Rect> frames;
};

/// How an image's pixels go onto the screen.
struct Paint {
    Color color;
    std::uint8_t opacity = 255;
    bool flipped = false; ///< mirrored left to right
    bool smooth = false;
    bool plain = false; ///< the pixels are all white, so a box of the colour will do
    /// A border around a clear window that shows what is drawn under it, such as a frame over a map: the platform may
    /// leave out the pixels that show only the window.
    bool hollow = false;

    bool operator==(const Paint&) const = default;
};

struct Quad {
    const Image* image = nullptr; ///< valid until the frame ends
    std::uint64_t imageId = 0;
    Rect source;     ///< in the image's units, from its top left
    Rect target;     ///< on the screen, before it is turned
    float angle = 0; ///< degrees clockwise about the target's centre
    Paint paint;

    bool operator==(const Quad&) const = default;
};

class DrawList {
public:
    void reset(Size screenSize);

    /// Adds the part `source` of an image, stretched over `box`, unless nothing of it would be seen.
    void add(const Image& image, const Rect& source, const Rect& box, const Transform& toScreen, Paint paint);

    const std::vector<Quad>& quads() const { return list; }
    bool operator==(const DrawList&) const = default;

private:
    Rect screen;
    std::vector<Quad> list;
};

} // namespace korvash
