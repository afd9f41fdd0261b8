// The chain of steps: who acts, and the two choices that he makes.
#include "encounters/battle_scene.h"

#include <algorithm>

namespace korvash {
namespace {

enum Choice : int { Walk = 1, UseWeapon = 2 };

constexpr float buttonSize = 70;
constexpr float panelTop = 526;

/// From the middle of a figure to the middle of a button that touches it on this side, in design units.
Vec2 besideFigure(Direction direction)
{
    const Cell step = neighbour({}, direction);
    return {step.column * (boardCell.width + buttonSize) / 2, step.row * (boardCell.height + buttonSize) / 2};
}

} // namespace

void BattleScene::selectMoveOrShoot()
{
    fight_winner = 0;
    if (isBeaten(gang1))
        return resultScreen(2);
    if (isBeaten(gang2))
        return resultScreen(1);

    // The last shot may have felled the member who was to be next.
    if (actor().ko)
        findNextLivingPlayer();
    updateLabels();
    markActor();

    if (computerActs()) {
        const auto [aiMove, aiDirection] = autoplay(gang2, activeMember, gang1);
        moveChosen = aiMove;
        directionCallback(aiDirection);
    } else {
        offerActions();
    }
}

void BattleScene::findNextLivingPlayer()
{
    activeMember = nextLiving(team(activeSide), activeMember);
    if (activeMember > team(activeSide).anzahl) {
        activeSide = otherSide(activeSide);
        activeMember = nextLiving(team(activeSide), 0);
    }
    placeGiveUpButton();
}

bool BattleScene::canWalk(Direction direction) const
{
    return isFree(neighbour(actorCell(), direction), gang1, gang2);
}

void BattleScene::offerActions()
{
    const Cell cell = actorCell();
    const Vec2 middle = besideFigure(cell.row == 0 ? Down : Up) + Vec2{cell.column == 0 ? buttonSize / 2 : 0, 0};
    const Vec2 apart{8 + buttonSize / 2, 0};
    const TargetCallback onTap{this, &BattleScene::moveOrShootCallback};

    if (std::ranges::any_of(directions, [this](Direction direction) { return canWalk(direction); }))
        offerAroundActor(Walk, "buttonfoot.png", middle - apart, onTap);
    offerAroundActor(UseWeapon, "buttonweapon.png", middle + apart, onTap);
}

void BattleScene::moveOrShootCallback(int choice)
{
    moveChosen = choice == Walk;
    actionMenu->removeAllChildren();
    for (const Direction direction : directions) {
        if (!moveChosen || canWalk(direction))
            offerAroundActor(direction, arrowFrame(direction), besideFigure(direction),
                             {this, &BattleScene::directionCallback});
    }
}

/// `offset` leads from the middle of the acting figure to the middle of the button.
void BattleScene::offerAroundActor(int tag, const char* frame, Vec2 offset, TargetCallback onTap)
{
    const Vec2 centred = Vec2{boardCell.width - buttonSize, boardCell.height - buttonSize} * 0.5f;
    Vec2 corner = cornerOf(actorCell()) + centred + offset + Vec2{activeSide == 2 ? 10 : 0, 0};

    // There is no room above the top row. A button that belongs there lies on the figure and lets it show through.
    const bool coversFigure = corner.y < -buttonSize / 2;
    corner.y = std::max(corner.y, 0.0f);

    // One below the bottom row shrinks, to stay clear of the panel's names and its button.
    const float side = std::min(buttonSize, panelTop - corner.y);
    corner.x += (buttonSize - side) / 2;
    actionMenu->add(Buttons::sbutton(tag, corner, {side, side}, frame, std::move(onTap), coversFigure ? 150 : 255));
}

void BattleScene::directionCallback(int direction)
{
    actionMenu->disableItems();
    chosenDirection = static_cast<Direction>(direction);
    // The computer takes its time, so that the player sees whose step it is.
    pause(computerActs() ? 1000 : 0, {this, &BattleScene::directionCallbackContinue});
}

void BattleScene::directionCallbackContinue()
{
    actionMenu->removeAllChildren();
    border->removeFromParent();
    attacker = &actor();
    targetSide = otherSide(activeSide);

    if (moveChosen)
        walk();
    else if (const auto shot = shotOf(attacker->waffe))
        shoot(*shot);
    else
        strike();
    findNextLivingPlayer();
}

} // namespace korvash
