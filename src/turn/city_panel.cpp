/*
 * Builds and serves the controls beside the city map: the arrows, the gang's labels, the mini-map
 * with its selector, and the big map on which a tapped building shows its info. createButtons
 * measures buttonX and buttonWidth first, because the panel buttons read them. A pick in the
 * mini-map's list goes from miniMapCallback to miniMapReturn, which stores it in miniMapKind and
 * rebuilds button and mini-map from there. mapCallback opens the big map, mapShowInfo and
 * mapShowInfoBack can alternate on it, and mapExit brings the arrows back.
 */
#include "turn/city.h"

#include "core/game.h"
#include "core/tables.h"
#include "turn/city_tiles.h"
#include "ui/graph.h"
#include "ui/map_layer.h"
#include "ui/panel.h"
#include "ui/utils.h"

namespace korvash {
namespace {

constexpr int panelButtonTag = 5; // after the four arrows
// The kinds up to lastKind are looped over, turned into button tags by subtraction and used as
// indices into hausnamen, so their numbers must run without gaps.
constexpr int firstKind = static_cast<int>(BuildingKind::CarDealer);
constexpr int lastKind = static_cast<int>(BuildingKind::Airport);

void drawBuilding(Window& window, int code)
{
    const float scale = static_cast<float>(buildingInfoScale) * uiScale();
    const Vec2 topLeft = Vec2{50, 170} * uiScale() + Vec2{Utils::xoffset(), -Utils::yoffset()};
    const int first = firstTileOf(code);

    const auto batch = window.add(create<BatchNode>());
    // The four tiles have consecutive ids, row by row from the top left. y grows upwards, so the
    // second row has a negative offset: quarter 3 is in row 1 and lies at {51, -53} before
    // scaling.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int row = quarter / 2;
        const Vec2 offset{quarter % 2 * tileSize.width, -row * tileSize.height};
        addTile(*batch, first + quarter, topLeft + offset * scale, scale, buildingInfoPrefix);
    }
}

} // namespace

void City::createButtons()
{
    // Three buttons and two gaps of a seventh of a side fill the width, and the rest is split into
    // equal margins. A panel 280 wide gives side 70, pitch 80, buttonWidth 230 and a margin of 25
    // on the left.
    const float panelWidth = frameSprite->boundingBox().right() - mapWindow.right();
    const float side = panelWidth / 4;
    const float pitch = side + side / 7;
    buttonWidth = 2 * pitch + side;
    buttonX = mapWindow.right() + (panelWidth - buttonWidth) / 2;

    arrowMenu = add(create<Menu>(), 3);
    const auto addArrow = [&](Direction direction, Vec2 place) {
        const auto arrow = arrowMenu->add(Buttons::sbutton(direction, {}, Size{side, side} * (1 / uiScale()),
                                                           arrowFrame(direction), {this, &City::arrowCallback}));
        arrow->position = Vec2{buttonX, 60 * uiScale()} + place * pitch;
    };
    addArrow(Up, {1, 1});
    addArrow(Down, {1, 0});
    addArrow(Left, {0, 0});
    addArrow(Right, {2, 0});

    // Needs arrowMenu, buttonX and buttonWidth, so it cannot move further up.
    updateMiniMapButton();
    arrowMenu->add(createPanelButton(380, {"Karte", "Map"}, {this, &City::mapCallback}));
}

void City::createLabels()
{
    constexpr TextStyle small{.size = 15};
    const Vec2 corner = onFrame({503, 209});
    // The space between two points of the frame, turned back from screen to design units. Only the
    // gang's name is fitted to it; the other two labels keep the small style.
    const float width = (onFrame({623, 209}) - corner).x / uiScale();

    const auto addLabel = [&](int line, const TextStyle& style) {
        auto label = add(Graph::createLabel(std::string(), style));
        label->position = corner - Vec2{0, 20 * line} * uiScale();
        return label;
    };
    // The gang stays the same while the city is shown.
    const Graph::Fitted name = Graph::fit(gang().name, width, small);
    nameLabel = addLabel(0, name.style);
    nameLabel->setText(name.text.str());
    moneyLabel = addLabel(1, small);
    stepsLabel = addLabel(2, small);
}

/// `height` is in design units above the bottom of the screen.
Buttons::Item City::createPanelButton(float height, const Text& caption, TargetCallback onTap) const
{
    auto button = Buttons::button(panelButtonTag, {}, buttonWidth / uiScale(), caption, std::move(onTap));
    button->position = {buttonX, height * uiScale()};
    return button;
}

void City::updateLabels()
{
    moneyLabel->setText(fmt::format("{} EUR", gang().geld));
    stepsLabel->setText(Text{"{} Schritte", "{} Steps", static_cast<int>(stepsLeft())}.str());
}

void City::updateMiniMap()
{
    if (miniMap)
        miniMap->removeFromParent();
    // The codes of one kind share their tens: kind 3 marks 30 to 38.
    const int firstCode = 10 * static_cast<int>(miniMapKind);
    miniMap = add(MiniMapLayer::createWithMinMax(firstCode, firstCode + 8, gang().cell()));
    miniMap->position = onFrame({518, 371});
    miniMap->scale = frameSprite->scale;
}

void City::updateMiniMapButton()
{
    // The caption is set when the button is created, so a new kind needs a new button. There is
    // none to remove on the first call.
    if (miniMapButton)
        miniMapButton->removeFromParent();
    miniMapButton = arrowMenu->add(
        createPanelButton(430, hausnamen[static_cast<int>(miniMapKind)], {this, &City::miniMapCallback}));
}

void City::miniMapCallback()
{
    constexpr int perColumn = 9;

    miniMapWindow = add(Window::createWithSize({500, 600}, {"Mini-Plan", "Mini-Map"}), Window::zOrder);
    Graph::outlines(
        *miniMapWindow, {40, 100},
        {{"Welches Haus soll besonders", "Which house shall be especially"}, {"hervorgehoben werden?", "set off?"}});

    const auto menu = miniMapWindow->add(create<Menu>());
    for (int kind = firstKind; kind <= lastKind; ++kind) {
        // A list's entries move down with their tags, so the second column starts that much higher.
        const int tag = kind - firstKind + 1;
        // The second column starts at 160 - 450 = -290, which puts tag 10 level with tag 1.
        const Vec2 list = tag <= perColumn ? Vec2{50, 160} : Vec2{284, 160 - 50 * perColumn};
        menu->add(Buttons::lbutton(tag, list, 180, hausnamen[kind], {this, &City::miniMapReturn}));
    }
}

void City::miniMapReturn(int tag)
{
    // Reverses the tag from miniMapCallback, where tag 1 stands for firstKind. It has to be stored
    // before the two updates, since both read miniMapKind.
    miniMapKind = static_cast<BuildingKind>(firstKind + tag - 1);
    updateMiniMapButton();
    updateMiniMap();
    miniMapWindow->removeFromParent();
}

void City::mapCallback()
{
    // This also hides the mini-map and map buttons, which are entries of the same menu.
    arrowMenu->visible = false;
    mapPicker = add(create<Layer>());
    mapPicker->add(createPanel(mapWindow, {10, 142, 5}));

    const auto map = mapPicker->add(MapLayer::createWithScale(fullMapScale * uiScale(), firstBuildingCode,
                                                              lastBuildingCode, false, {this, &City::mapShowInfo}));
    Utils::setPositionTranslated(*map, {40, 55});
    // Replaces the x that was just set, so only the y of the translated position counts.
    map->position.x = mapWindow.centre().x - map->size.width / 2;

    // buttonX is a screen position, but the text is placed in design units. With buttonX 700, an
    // offset of 100 and a scale of 2, the text starts at 300 + 20 = 320.
    Graph::outlines(*mapPicker, {(buttonX - Utils::xoffset()) / uiScale() + 20, 200 - Utils::yoffsetScaled()},
                    {{"Drücke auf", "Press on a"},
                     {"ein Gebäude,", "building to"},
                     {"um Informa-", "get"},
                     {"tionen zu", "information"},
                     {"bekommen.", "about it."}});
    // The button gets a menu of its own because arrowMenu is invisible now. As a child of
    // mapPicker it goes away together with the map.
    mapPicker->add(create<Menu>())->add(createPanelButton(150, {"Weiter", "Ok"}, {this, &City::mapExit}));
}

void City::mapShowInfo(int code)
{
    const int kind = static_cast<int>(kindOf(code));
    // The window belongs to the city and not to mapPicker, so mapExit does not remove it;
    // mapShowInfoBack does.
    infoWindow = add(Window::createWithSize({600, 300}, {"Gebäude-Info", "Building info"}), Window::zOrder);
    drawBuilding(*infoWindow, code);

    Graph::outtextxy(*infoWindow, 220, 390, hausnamen[kind]);
    Graph::outtextxy(*infoWindow, 220, 420,
                     {"Das kann hier gemacht werden:", "The following actions can be done here:"});
    // The help lines count from 1 and stand at 450, 475, 500 and 525.
    for (int line = 1; line <= 4; ++line)
        Graph::outtextxy(*infoWindow, 240, 425 + 25.0f * line, helpText[kind][line]);
    infoWindow->add(Buttons::warte({230, 560}, {this, &City::mapShowInfoBack}));
}

void City::mapShowInfoBack()
{
    infoWindow->removeFromParent();
}

void City::mapExit()
{
    mapPicker->removeFromParent();
    arrowMenu->visible = true;
}

} // namespace korvash
