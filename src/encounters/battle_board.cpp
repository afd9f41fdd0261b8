// Starting a battle, and what it shows: the board with its figures, and the information panel below.
#include "encounters/battle_scene.h"

#include "engine/director.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <algorithm>

namespace korvash {
namespace {

// The information panel, in pixels of the battle's picture. Each side has a half of it, and the side whose turn it is
// has the give-up button in its half, right of the gang's name.
constexpr float panelHalf = 320;
constexpr float giveUpLeft = 199;
constexpr float gap = 4;
constexpr TextStyle panelStyle{.size = 15};

/// Where the lines of a side's half must end: the gang's name before the button, the member's before the other half.
float nameEnd(int side)
{
    return giveUpLeft + panelHalf * static_cast<float>(side - 1) - gap;
}

float memberEnd(int side)
{
    return panelHalf * static_cast<float>(side) - gap;
}

} // namespace

void HouseScene::kampf(bandentyp& gang1, bandentyp& gang2, TargetCallback onResult)
{
    director().pushScene(createScene<BattleScene>(gang1, gang2, std::move(onResult)));
}

void HouseScene::offerBattle(float y, TargetCallback onResult)
{
    offerContinue(y, [this, onResult = std::move(onResult)] { kampf(gang(), gegnerbande, onResult); });
}

BattleScene::BattleScene(bandentyp& gang1, bandentyp& gang2, TargetCallback onResult)
    : gang1(gang1), gang2(gang2), resultTarget(std::move(onResult))
{
}

BattleScene::~BattleScene()
{
    // The records outlive the battle, and would keep its figures alive.
    for (const int side : {1, 2}) {
        for (spielertyp& member : team(side).mitglied)
            member.sprite.reset();
    }
}

void BattleScene::init()
{
    HouseScene::init();

    background = batchNode->add(Sprite::fromFrame("kampfbg.jpg"));
    stretchOver(*background, {{}, platform().visibleSize()});
    placeFigures(1);
    placeFigures(2);
    createLabels();

    const float width = 120 * background->scale.x / uiScale();
    giveUpButton = offer(Buttons::button(1, {}, width, {"Aufgeben", "Give up"}, {this, &BattleScene::giveUpCallback}));
    placeGiveUpButton();

    actionMenu = add(create<Menu>());
    selectMoveOrShoot();
}

void BattleScene::placeFigures(int side)
{
    bandentyp& gang = team(side);
    lineUp(gang, side);
    for (int number = 1; number <= gang.anzahl; ++number) {
        spielertyp& member = gang.mitglied[number];
        member.sprite = batchNode->add(Sprite::fromFrame(figureFrame(gang, number, side)));
        member.rect = member.sprite->source();
        member.sprite->setScale(uiScale() * boardScale);
        Utils::setPositionTranslated(*member.sprite, cornerOf(cellOf(gang, number)));
    }
}

/// The cell's top left corner, in design units. The board is centred on the whole screen, as its picture is, where a
/// unit is a pixel: the width of a cut-out on the left is taken off in units although it is counted in pixels. On a
/// larger screen with a cut-out that leaves the board a little left of the middle.
Vec2 BattleScene::cornerOf(Cell cell)
{
    constexpr float boardWidth = boardColumns * boardCell.width;
    const float left = (platform().visibleSize().width / uiScale() - boardWidth) / 2 - Utils::xoffset();
    return {left + boardCell.width * cell.column, boardCell.height * cell.row};
}

/// Where a figure on this cell stands, in pixels.
Vec2 BattleScene::positionOf(Cell cell)
{
    Node place;
    place.size = boardCell * uiScale();
    Utils::setPositionTranslated(place, cornerOf(cell));
    return place.position;
}

/// The panel is part of the stretched picture, so what stands on it is placed by the picture's own pixels.
Vec2 BattleScene::onPicture(Vec2 pixel) const
{
    return background->toParent().point(pixel);
}

void BattleScene::createLabels()
{
    const auto labelAt = [this](int x, int y) {
        auto label = add(Graph::createLabel(std::string(), panelStyle));
        label->position = onPicture({x, y});
        // The picture reaches under a cut-out; the text must not.
        label->position.x = std::max(label->position.x, Utils::xoffset());
        return label;
    };
    labelsOf(1) = {labelAt(15, 67), labelAt(43, 45), labelAt(43, 30), labelAt(43, 15)};
    labelsOf(2) = {labelAt(337, 67), labelAt(364, 45), labelAt(364, 30), labelAt(364, 15)};
}

void BattleScene::updateLabels()
{
    for (const int side : {1, 2}) {
        writeOnPanel(*labelsOf(side).name, team(side).name, nameEnd(side));
        labelsOf(side).name->color = colors::white;
    }
    if (activeMember > team(activeSide).anzahl)
        return;

    const SideLabels& acting = labelsOf(activeSide);
    writeOnPanel(*acting.member, actor().name, memberEnd(activeSide));
    acting.stats->setText(describeAttributes(actor()).str());
    acting.weapon->setText(describeWeapon(actor()).str());

    const SideLabels& waiting = labelsOf(otherSide(activeSide));
    for (const auto& label : {waiting.member, waiting.stats, waiting.weapon})
        label->setText({});
}

/// Shows a message in place of a gang's name, for a second.
void BattleScene::announce(int side, const Text& message)
{
    writeOnPanel(*labelsOf(side).name, message, nameEnd(side));
    labelsOf(side).name->color = colors::red;
    pause(1000, {this, &BattleScene::updateLabels});
}

/// Fits the text between the label's left edge, which a cut-out may have moved, and `end` in pixels of the picture.
void BattleScene::writeOnPanel(Label& label, const Text& text, float end) const
{
    Graph::setFitted(label, text, (onPicture({end, 0}).x - label.position.x) / uiScale(), panelStyle);
}

void BattleScene::markActor()
{
    border = batchNode->add(Sprite::fromFrame("kampfBorder.png"));
    border->smooth = true;
    stretchOver(*border, actor().sprite->boundingBox());
}

void BattleScene::placeGiveUpButton()
{
    giveUpButton->position = onPicture({giveUpLeft + panelHalf * static_cast<float>(activeSide - 1), 55});
    menu->visible = !computerActs();
}

} // namespace korvash
