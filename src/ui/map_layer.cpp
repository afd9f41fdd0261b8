#include "ui/map_layer.h"

#include "core/game.h"
#include "ui/graph.h"
#include "ui/panel.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr float markerWidth = 16;

/// A building is labelled at the tile of its bottom right quarter; the airport has three of those.
struct Abbreviation {
    int tile;
    const char* german;
    const char* english;
};

constexpr auto abbreviations = std::to_array<Abbreviation>({
    {20, "Au", "Ca"}, {24, "Wa", "We"},  {28, "Pu", "Pu"},  {32, "Ho", "Ho"}, {36, "Ba", "Ba"}, {40, "Bl", "Du"},
    {44, "U", "U"},   {48, "Po", "Po"},  {52, "BH", "St"},  {56, "Ca", "Cs"}, {60, "Sp", "Pl"}, {64, "Su", "Su"},
    {68, "Ha", "Ha"}, {72, "Kr", "Cr"},  {76, "Ka", "Ds"},  {80, "Vi", "Vi"}, {84, "Ra", "To"}, {88, "Vi", "Vi"},
    {96, "Fl", "Ai"}, {100, "Fl", "Ai"}, {104, "Fl", "Ai"},
});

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
            const auto* name = std::ranges::find(abbreviations, tileAt({column, row}), &Abbreviation::tile);
            if (name == abbreviations.end())
                continue;

            // The picture has ten units to a cell; this is the middle of the building.
            const int x = 10 * (column - 1);
            const int y = 10 * (row - 1);
            if (const int code = typeAt({column, row}); code >= minimum && code <= maximum) {
                const auto& marker =
                    markers.emplace_back(createSprite(onPicture(x - markerWidth / 2, y + 9), markerWidth, colors::red));
                marker->opacity = show ? 255 : 0;
                marker->tag = code;
            }
            createLabel(spr(name->german, name->english), onPicture(x, y + 6));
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

/// Centred over `bottom`, so that even the widest name stays on its roof.
void MapLayer::createLabel(const char* text, Vec2 bottom)
{
    const auto label = add(create<Label>(text, Font{textFont, 10 * pickerScale}));
    label->anchor = {};
    label->position = bottom - Vec2{label->size.width / 2, 0};
}

void MapLayer::markGang()
{
    const auto dot = createSprite(onPicture(10 * gang().xpos - 7, 10 * gang().ypos), 8, {0, 0, 255});
    dot->run(repeatForever(sequence({fadeOut(2, Ease::Sine), fadeIn(2, Ease::Sine)})));
}

void MapLayer::handleTouch(Vec2 location)
{
    const auto distance = [location](const auto& marker) {
        return (marker->boundingBox().centre() - location).length();
    };
    const auto nearest = std::ranges::min_element(markers, {}, distance);
    if (nearest != markers.end() && distance(*nearest) < 1.5f * markerWidth * pickerScale)
        callback(**nearest);
}

} // namespace korvash
