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
    /// removing the one that is returned leaves it behind. A line that would run off its page or window, as one with
    /// a long name may, is fitted into it.
    static std::shared_ptr<Label> outtextxy(Node& parent, float x, float y, const Text& text,
                                            const TextStyle& style = {});

    /// The same as one node that can be moved with its shadow.
    static std::shared_ptr<Layer> outtextxyLayer(Node& parent, float x, float y, const Text& text,
                                                 const TextStyle& style = {});

    /// A text and its shadow as one node, for the caller to place.
    static std::shared_ptr<Layer> createCaption(const Text& text, const TextStyle& style = {});

    /// A line as it is written in at most `width` units: as it is if it fits; else in smaller letters, down to three
    /// fifths of their size; and if even that is too wide, with its longest value, as a rule a player's name, cut
    /// short with "…".
    struct Fitted {
        Text text;
        TextStyle style;
    };
    static Fitted fit(const Text& text, float width, const TextStyle& style = {});

    /// Puts a line into a label that stays where it is, fitted into `width` units.
    static void setFitted(Label& label, const Text& text, float width, const TextStyle& style = {});

    /// Writes a line that may hold a player's long name, fitted into `width` units and centred on its line's height.
    static void writeFitted(Node& parent, float x, float y, float width, const Text& text, const TextStyle& style = {});

    /// Writes lines one below the other, 20 units apart, and returns the last one.
    static std::shared_ptr<Label> outlines(Node& parent, Vec2 position, std::initializer_list<Text> lines);
};

} // namespace korvash
