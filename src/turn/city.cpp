#include "turn/city.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "engine/platform.h"
#include "turn/city_tiles.h"
#include "ui/panel.h"
#include "ui/utils.h"

#include <algorithm>
#include <cmath>

namespace korvash {

void City::init()
{
    schritte = 0;
    verbrechen = 0;

    createMap();
    createFrame();
    updateMiniMap();
    createButtons();
    createLabels();
    placecarSprite(false);
    mapLayer->position = centredMapPosition();
    scheduleUpdate();
}

void City::createMap()
{
    const auto mapScale = static_cast<float>(gGamestate->mapScale);
    mapLayer = add(create<Layer>());
    mapLayer->setScale(uiScale());

    const auto tileBatch = mapLayer->add(create<BatchNode>());
    for (int row = 1; row <= mapRows; ++row) {
        for (int column = 1; column <= mapColumns; ++column)
            addTile(*tileBatch, tileAt({column, row}), boxOf({column, row}).origin(), mapScale);
    }

    carSprite = mapLayer->add(Sprite::fromFrame("car1.png"), 4);
    carSprite->setScale(mapScale);
}

void City::createFrame()
{
    const Size screen = platform().visibleSize();
    const Rect page{{Utils::xoffset(), 0}, Utils::getSafeArea()};

    // The map is wider than the frame, and must not show beside it under a cut-out.
    const auto batch = add(create<BatchNode>());
    batch->add(createPanel({{}, {page.x, screen.height}}, colors::black));
    batch->add(createPanel({{page.right(), 0}, {screen.width - page.right(), screen.height}}, colors::black));

    frameSprite = batch->add(Sprite::fromFrame("rahmen.png"));
    // Its clear window shows the map over most of the screen, so drawing it need not go over those pixels.
    frameSprite->hollow = true;
    stretchOver(*frameSprite, page);
    mapWindow = frameSprite->toParent().bounds({{26, 28}, {460, 424}});
}

/// From the frame picture's pixels, counted from its bottom left, to the screen.
Vec2 City::onFrame(Vec2 pixel) const
{
    return frameSprite->toParent().point(pixel);
}

/// The car is in the middle of the screen, unless that would show the edge of the map.
Vec2 City::centredMapPosition() const
{
    const Size page = Utils::getSafeArea();
    const Size map = mapSize * uiScale();
    const Rect cell = boxOf(gang().cell());
    const Vec2 centred = Vec2{page.width / 2, page.height / 2} - Vec2{cell.right(), cell.y} * uiScale();
    // On whole pixels, where the tiles have their own look, and still filling the frame's window.
    return {
        std::max(std::min(std::round(centred.x), std::floor(mapWindow.x)), std::ceil(mapWindow.right() - map.width)),
        std::max(std::min(std::round(centred.y), std::floor(mapWindow.y)), std::ceil(mapWindow.top() - map.height))};
}

void City::scrollToCar()
{
    mapLayer->stopAllActions();
    mapLayer->run(moveTo(moveSeconds, centredMapPosition(), Ease::Sine));
}

} // namespace korvash
