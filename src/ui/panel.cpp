/*
 * Draws flat surfaces by tinting one atlas frame and stretching it over a box, and builds the
 * titled frame out of two of them. The title is fitted and measured first, because the width of
 * its plate comes from the finished label.
 */
#include "ui/panel.h"

#include "ui/graph.h"
#include "ui/utils.h"

#include <cmath>

namespace korvash {

std::shared_ptr<Sprite> createPanel(const Rect& box, Color color, std::uint8_t opacity)
{
    auto panel = Sprite::fromFrame(plainFrame);
    stretchOver(*panel, box);
    panel->plain = true;
    panel->color = color;
    panel->opacity = opacity;
    return panel;
}

void stretchOver(Node& sprite, const Rect& box)
{
    sprite.anchor = {};
    sprite.position = box.origin();
    sprite.stretchTo(box.size());
}

Rect drawTitledFrame(Node& parent, BatchNode& batch, const Rect& box, const Text& title)
{
    const float band = 30 * uiScale();
    const float edge = 4 * uiScale();
    const float middle = box.centre().x;

    // The 20 units kept back here come back as the plate's margin: in a box of 300 units the title
    // gets 280.
    const Graph::Fitted line = Graph::fit(title, box.width / uiScale() - 20, {.size = 15, .color = colors::black});
    const auto label = parent.add(Graph::createLabel(line.text, line.style));
    label->position = {std::trunc(middle - label->size.width / 2),
                       std::trunc(box.top() - band / 2 - label->size.height / 2)};

    const float plate = label->size.width + 20 * uiScale();
    batch.add(createPanel(box, colors::border));
    batch.add(createPanel({{middle - plate / 2, box.top() - band}, {plate, band}}, colors::white));
    // At scale 1 a box of 300 by 200 leaves 292 by 166, starting 4 in from the left and the
    // bottom.
    return {box.origin() + Vec2{edge, edge}, {box.width - 2 * edge, box.height - band - edge}};
}

} // namespace korvash
