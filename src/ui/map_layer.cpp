#include "ui/map_layer.h"

#include "core/game.h"
#include "ui/graph.h"
#include "ui/panel.h"

namespace korvash {
namespace {

constexpr float markerWidth = 16;

} // namespace

std::shared_ptr<MapLayer> MapLayer::createWithScale(float scale, int minimum, int maximum, bool show,
                                                    TargetCallback callback)
{
    auto picker = create<MapLayer>();
    picker->pickerScale = scale;
    picker->callback = std::move(callback);
    picker->initWithScale(minimum, maximum, show);
    return picker;
}

void MapLayer::initWithScale(int minimum, int maximum, bool show)
{
    mapBatch = add(create<BatchNode>());
    const auto picture = mapBatch->add(Sprite::fromFrame("karte.jpg"));
    picture->anchor = {};
    picture->setScale(pickerScale);
    picture->smooth = true;
    size = picture->scaledSize();

    for (int row = 1; row <= mapRows; ++row) {
        for (int column = 1; column <= mapColumns; ++column) {
            const MapLabel* label = mapLabelOf(tileAt({column, row}));
            if (!label)
                continue;

            // The picture has ten units to a cell; this is the right edge of the block's top left cell and the
            // bottom of its row, the middle of the block. The label begins half a cell left of it and stands on the
            // line 6 units below it; the marker, 16 units square, lies 2 units right of it and 1 below.
            const int x = 10 * (column - 1);
            const int y = 10 * (row - 1);
            if (const int code = typeAt({column, row}); code >= minimum && code <= maximum) {
                const auto marker = createSprite(onPicture(x - 6, y + 9), markerWidth, colors::red);
                marker->opacity = show ? 255 : 0;
                marker->tag = code;
                markers.push_back({Rect{marker->position, marker->scaledSize()}.centre(), marker});
            }
            createLabel(spr(label->german, label->english), onPicture(x - 5, y + 6));
        }
    }
    markGang();
}

/// From the picture's units, counted from its top left, to the layer's coordinates.
Vec2 MapLayer::onPicture(float x, float y) const
{
    return Vec2{0, size.height} + Vec2{x, -y} * pickerScale;
}

std::shared_ptr<Sprite> MapLayer::createSprite(Vec2 corner, float width, Color tint)
{
    return mapBatch->add(createPanel({corner, Size{width, width} * pickerScale}, tint));
}

void MapLayer::createLabel(const char* text, Vec2 corner)
{
    const auto label = add(create<Label>(text, Font{textFont, 10 * pickerScale}));
    label->anchor = {};
    label->position = corner;
}

void MapLayer::markGang()
{
    const auto dot = createSprite(onPicture(10 * gang().xpos - 7, 10 * gang().ypos), 8, {0, 0, 255});
    dot->run(repeatForever(sequence({fadeOut(2, Ease::Sine), fadeIn(2, Ease::Sine)})));
}

std::vector<const Sprite*> MapLayer::pickable() const
{
    std::vector<const Sprite*> sprites;
    sprites.reserve(markers.size());
    for (const Marker& marker : markers)
        sprites.push_back(marker.sprite.get());
    return sprites;
}

/// The nearest marker within one and a half of its widths; of two as near, the first.
void MapLayer::handleTouch(Vec2 location)
{
    Sprite* picked = nullptr;
    float best = 10'000'000;
    for (const auto& [centre, sprite] : markers) {
        const float distance = (location - centre).length();
        if (distance < 1.5f * markerWidth * pickerScale && distance < best) {
            best = distance;
            picked = sprite.get();
        }
    }
    if (picked)
        callback(*picked);
}

} // namespace korvash
