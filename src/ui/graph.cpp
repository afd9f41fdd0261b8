#include "ui/graph.h"

#include "ui/utils.h"
#include "ui/window.h"

#include <algorithm>
#include <cmath>

namespace korvash {
namespace {

constexpr float lineSpacing = 20;

/// Letters smaller than this share of their size would be hard to read; a name is cut short instead.
constexpr float smallestShare = 0.6f;
/// What a line leaves free at the right edge of its page or window, at the least.
constexpr float rightMargin = 20;

/// The room for a line that starts at design x: up to the edge of the window that it is written in, or of the page.
float roomRightOf(const Node& parent, float x)
{
    const auto* window = dynamic_cast<const Window*>(&parent);
    const float edge = window ? window->width() : Utils::getSafeArea().width / uiScale();
    return edge - x - rightMargin;
}

/// How far a line in smaller letters moves down to stand in the middle of the line in the usual ones.
float centring(const TextStyle& usual, const TextStyle& smaller)
{
    return (usual.size - smaller.size) / 2;
}

void addWithShadow(Node& parent, const std::shared_ptr<Label>& label, const TextStyle& style)
{
    if (style.shadow) {
        const auto opposite = [](std::uint8_t channel) { return static_cast<std::uint8_t>(255 - channel); };
        const auto shadow = parent.add(Graph::createLabel(label->text(), style));
        shadow->color = {opposite(style.color.r), opposite(style.color.g), opposite(style.color.b)};
        shadow->position = label->position + Vec2{1, -1} * (style.size / 15 * uiScale());
    }
    parent.add(label);
}

} // namespace

std::shared_ptr<Label> Graph::createLabel(const Text& text, const TextStyle& style)
{
    auto label = create<Label>(text.str(), Font{style.font, style.size * uiScale()});
    label->anchor = {};
    label->color = style.color;
    return label;
}

std::shared_ptr<Label> Graph::outtextxy(Node& parent, float x, float y, const Text& text, const TextStyle& style)
{
    auto label = createLabel(text, style);
    TextStyle written = style;
    if (const float room = roomRightOf(parent, x); label->size.width > room * uiScale()) {
        const Fitted line = fit(text, room, style);
        label = createLabel(line.text, line.style);
        written = line.style;
    }
    Utils::setPositionTranslated(*label, {x, y + centring(style, written)});
    addWithShadow(parent, label, written);
    return label;
}

std::shared_ptr<Layer> Graph::outtextxyLayer(Node& parent, float x, float y, const Text& text, const TextStyle& style)
{
    auto layer = parent.add(createCaption(text, style));
    Utils::setPositionTranslated(*layer, {x, y});
    return layer;
}

std::shared_ptr<Layer> Graph::createCaption(const Text& text, const TextStyle& style)
{
    auto layer = create<Layer>();
    const auto label = createLabel(text, style);
    addWithShadow(*layer, label, style);
    layer->size = label->size;
    return layer;
}

Graph::Fitted Graph::fit(const Text& text, float width, const TextStyle& style)
{
    const auto fits = [&](const Text& line, const TextStyle& tried) {
        return createLabel(line, tried)->size.width <= width * uiScale();
    };
    Fitted line{text, style};

    // Letters are rounded to whole pixels, so a line does not shrink quite in proportion.
    const float smallest = std::ceil(style.size * smallestShare);
    while (line.style.size > smallest && !fits(text, line.style))
        line.style.size = std::max(smallest, line.style.size - 1);
    if (fits(text, line.style))
        return line;

    // The most characters of the word that still let the line fit, if any do.
    std::size_t fitting = 0;
    for (std::size_t tooMany = text.longestWordLength(); tooMany - fitting > 1;) {
        const std::size_t tried = (fitting + tooMany) / 2;
        (fits(text.shortened(tried), line.style) ? fitting : tooMany) = tried;
    }
    line.text = text.shortened(fitting);
    return line;
}

void Graph::setFitted(Label& label, const Text& text, float width, const TextStyle& style)
{
    const Fitted line = fit(text, width, style);
    label.setFont({line.style.font, line.style.size * uiScale()});
    label.setText(line.text.str());
}

void Graph::writeFitted(Node& parent, float x, float y, float width, const Text& text, const TextStyle& style)
{
    const Fitted line = fit(text, width, style);
    outtextxy(parent, x, y + centring(style, line.style), line.text, line.style);
}

std::shared_ptr<Label> Graph::outlines(Node& parent, Vec2 position, std::initializer_list<Text> lines)
{
    std::shared_ptr<Label> last;
    for (const Text& line : lines) {
        last = outtextxy(parent, position.x, position.y, line);
        position.y += lineSpacing;
    }
    return last;
}

} // namespace korvash
