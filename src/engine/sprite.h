// Nodes that show a picture: a frame of the atlas, a file of its own, or a frame stretched around fixed corners.
#pragma once

#include "engine/node.h"

#include <string>
#include <string_view>

namespace korvash {

/// Anchored at its centre until told otherwise.
class Sprite : public Node {
public:
    /// A frame of the atlas, drawn with hard pixels.
    static std::shared_ptr<Sprite> fromFrame(std::string_view name);
    /// A picture file, drawn smoothly.
    static std::shared_ptr<Sprite> fromFile(const std::string& file);

    Sprite(std::shared_ptr<const Image> picture, const Rect& source);

    bool flipped = false; ///< mirrored left to right, in place
    bool smooth = false;
    bool plain = false;  ///< it shows nothing but white, which is far quicker to fill in than to stretch
    bool hollow = false; ///< its picture frames a clear window over what lies under it, which need not be drawn

    /// The part of its picture that the sprite shows, in the picture's units from its top left; the sprite takes its
    /// size.
    void setSource(const Rect& source);
    const Rect& source() const { return part; }
    const std::shared_ptr<const Image>& picture() const { return image; }
    void setFrame(std::string_view name);

protected:
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    std::shared_ptr<const Image> image;
    Rect part;
};

/// Holds sprites of the atlas. They follow one another in the draw list, so the platform draws them in one go.
class BatchNode : public Node {};

/// An atlas frame whose middle stretches to the node's size while its corners stay as they are.
class NineSlice : public Node {
public:
    /// `middle` is in the frame's pixels, from its top left.
    NineSlice(std::string_view frameName, const Rect& middle);

protected:
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    Rect frame;
    Rect stretched;
};

} // namespace korvash
