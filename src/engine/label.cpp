/*
 * Makes one image per line of text, adds their sizes up into the label's own, and draws them from
 * the top down.
 */
#include "engine/label.h"

#include <algorithm>
#include <sstream>

namespace korvash {

Label::Label(const std::string& text, Font font) : face(std::move(font))
{
    anchor = {0.5, 0.5};
    setText(text);
}

void Label::setText(const std::string& text)
{
    // No lines means that there are no images yet, as in a new label or after setFont(), so even
    // equal text is laid out.
    if (text == content && !lines.empty())
        return;
    content = text;
    lines.clear();
    size = {};

    // The added newline gives an empty text one line too, and keeps a blank last one.
    std::istringstream rest(content + '\n');
    for (std::string line; std::getline(rest, line);) {
        const Size lineSize = lines.emplace_back(Image::ofText(line, face))->size;
        size = {std::max(size.width, lineSize.width), size.height + lineSize.height};
    }
}

void Label::setFont(Font font)
{
    if (font.file == face.file && font.size == face.size)
        return;
    face = std::move(font);
    lines.clear();
    setText(std::string(content));
}

void Label::draw(DrawList& list, const Transform& toScreen) const
{
    float y = size.height;
    for (const auto& line : lines) {
        y -= line->size.height;
        const Rect box{{(size.width - line->size.width) / 2, y}, line->size};
        list.add(*line, {{}, line->size}, box, toScreen, {color, opacity});
    }
}

} // namespace korvash
