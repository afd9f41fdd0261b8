/*
 * Turns design units, with y counted down from the top, into pixels with y counted up from the
 * bottom. The scale is read from gGamestate on each call, so that has to exist first.
 */
#include "ui/utils.h"

#include "core/gamestate.h"
#include "engine/platform.h"

namespace korvash {

float uiScale()
{
    return static_cast<float>(gGamestate->uiScale);
}

Size Utils::getSafeArea()
{
    return {platform().safeArea().width, platform().visibleSize().height};
}

float Utils::xoffset()
{
    return platform().safeArea().x;
}

float Utils::yoffset()
{
    return (platform().visibleSize().height - platform().safeArea().height) / 2;
}

float Utils::yoffsetScaled()
{
    return yoffset() / uiScale();
}

void Utils::setPositionTranslated(Node& node, Vec2 position)
{
    // With a scale of 1 and no insets on a 640 high screen, y = 100 gives 540.
    const float top = platform().safeArea().height + yoffset() - position.y * uiScale();
    node.anchor = {};
    node.position = {xoffset() + position.x * uiScale(), top - node.scaledSize().height};
}

void Utils::centerX(Node& node, float y)
{
    const Size page = getSafeArea();
    const Size size = node.scaledSize();
    node.anchor = {};
    node.position = {xoffset() + (page.width - size.width) / 2, page.height - y * uiScale() - size.height};
}

} // namespace korvash
