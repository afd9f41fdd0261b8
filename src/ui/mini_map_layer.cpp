/*
 * Draws the city as flat strips of colour, with the buildings in a range of codes highlighted and
 * a dot for the car. Tiles and codes are read once, while the map is built; after that
 * updateCarPos() moves just the dot, so a change in the city needs a new map.
 */
#include "ui/mini_map_layer.h"

#include "core/game.h"
#include "ui/panel.h"
#include "ui/utils.h"

namespace korvash {
namespace {

constexpr int cellSize = 2;

constexpr Color road{177, 167, 176};
constexpr Color building{173, 86, 19};
constexpr Color water{0, 4, 164};
constexpr Color green{0, 168, 0};
constexpr Color highlight{255, 75, 89};
constexpr Color car{79, 89, 248};

// Numbers outside the listed ranges, such as 89 or 105, come out green.
Color colorOfTile(int tile)
{
    const auto within = [tile](int first, int last) { return tile >= first && tile <= last; };
    if (within(1, 16) || within(128, 131))
        return road;
    if (within(17, 88) || within(93, 104))
        return building;
    return tile == 90 || within(107, 108) ? water : green;
}

Vec2 cornerOf(Cell cell)
{
    return {cellSize * (cell.column - 1), cellSize * (mapRows + 1 - cell.row)};
}

} // namespace

std::shared_ptr<MiniMapLayer> MiniMapLayer::createWithMinMax(int minimum, int maximum, Cell carPosition)
{
    auto map = create<MiniMapLayer>();
    map->initWithMinMax(minimum, maximum, carPosition);
    return map;
}

std::shared_ptr<MiniMapLayer> MiniMapLayer::createForPlace(int place, Vec2 position)
{
    auto map = createWithMinMax(place, place, gang().cell());
    map->setScale(3 * uiScale());
    Utils::setPositionTranslated(*map, position);
    return map;
}

void MiniMapLayer::initWithMinMax(int minimum, int maximum, Cell carPosition)
{
    miniBatch = add(create<BatchNode>());
    size = {cellSize * mapColumns, cellSize * mapRows};

    // The highlight goes before the tile's own colour. Both ends of the range count, so
    // createForPlace() can pass one code twice.
    const auto colorAt = [=](Cell cell) {
        return typeAt(cell) >= minimum && typeAt(cell) <= maximum ? highlight : colorOfTile(tileAt(cell));
    };
    // Neighbours of one colour share a sprite; the city draws this map on every frame.
    for (int row = 1; row <= mapRows; ++row) {
        // The strip starts at first, and next looks one cell ahead. With three columns coloured A,
        // A, B, a strip of 2 cells is made when next is 3, then one of 1 cell when next is 4. Past
        // the last column the strip is closed without reading another cell.
        for (int first = 1, next = 2; first <= mapColumns; ++next) {
            if (next <= mapColumns && colorAt({next, row}) == colorAt({first, row}))
                continue;
            createSprite({first, row}, next - first, colorAt({first, row}));
            first = next;
        }
    }
    // Kept in a member, unlike the strips, because updateCarPos() moves it later.
    carDot = createSprite(carPosition, 1, car);
}

std::shared_ptr<Sprite> MiniMapLayer::createSprite(Cell first, int cells, Color tint)
{
    return miniBatch->add(createPanel({cornerOf(first), {cells * cellSize, cellSize}}, tint));
}

void MiniMapLayer::updateCarPos(Cell position)
{
    carDot->position = cornerOf(position);
}

} // namespace korvash
