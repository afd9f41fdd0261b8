// Putting text on a screen. Unless told otherwise it is white, 20 units high and casts a shadow.
#pragma once

#include "core/text.h"
#include "engine/label.h"

namespace korvash {

inline constexpr const char* textFont = "Arial.ttf";

struct TextStyle {
    const char* font = textFont;
    float size = 20; ///< in design units
    Color color = colors::white;
    bool shadow = true; ///< in the opposite colour, below and to the right
};

class Graph {
public:
    /// One bare label, anchored at its bottom left corner, for the caller to place. It has no shadow.
    static std::shared_ptr<Label> createLabel(const Text& text, const TextStyle& style = {});

    /// Writes a text with its top left corner at a design position. The shadow is a label of its own, so changing or
    /// removing the one that is returned leaves it behind.
    static std::shared_ptr<Label> outtextxy(Node& parent, float x, float y, const Text& text,
                                            const TextStyle& style = {});

    /// The same as one node that can be moved with its shadow.
    static std::shared_ptr<Layer> outtextxyLayer(Node& parent, float x, float y, const Text& text,
                                                 const TextStyle& style = {});

    /// A text and its shadow as one node, for the caller to place.
    static std::shared_ptr<Layer> createCaption(const Text& text, const TextStyle& style = {});

    /// The style in which the text is at most `width` units wide: this one, or one with smaller letters.
    static TextStyle fitted(const Text& text, float width, TextStyle style = {});

    /// Writes a line that may hold a player's long name, in smaller letters if it would be wider than `width` units.
    static void writeFitted(Node& parent, float x, float y, float width, const Text& text, const TextStyle& style = {});

    /// Writes lines one below the other, 20 units apart, and returns the last one.
    static std::shared_ptr<Label> outlines(Node& parent, Vec2 position, std::initializer_list<Text> lines);
};

} // namespace korvash
