#include "ui/graph.h"

#include "ui/utils.h"

namespace korvash {
namespace {

constexpr float lineSpacing = 20;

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
    Utils::setPositionTranslated(*label, {x, y});
    addWithShadow(parent, label, style);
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

TextStyle Graph::fitted(const Text& text, float width, TextStyle style)
{
    // Letters are rounded to whole pixels, so a line does not shrink quite in proportion.
    while (style.size > 1 && createLabel(text, style)->size.width > width * uiScale())
        style.size -= 1;
    return style;
}

void Graph::writeFitted(Node& parent, float x, float y, float width, const Text& text, const TextStyle& style)
{
    const TextStyle smaller = fitted(text, width, style);
    outtextxy(parent, x, y + (style.size - smaller.size) / 2, text, smaller);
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
