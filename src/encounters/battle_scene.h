// The fight of two gangs on a board. Member after member walks one cell or uses his weapon, until one gang has
// nobody left or gives up.
#pragma once

#include "encounters/battle_rules.h"
#include "ui/house_scene.h"

namespace korvash {

/// Works on the caller's own records, in which it leaves lowered energies and the `ko` of those who fell.
class BattleScene : public HouseScene {
public:
    BattleScene(bandentyp& gang1, bandentyp& gang2, TargetCallback onResult);
    ~BattleScene() override;

    void init() override;

    bandentyp& gang1; ///< side 1: always the current player's gang
    bandentyp& gang2; ///< side 2: the computer plays it if it is `automatic`

protected:
    /// The hit test of a shot in flight.
    void update(float seconds) override;

private:
    /// One side's half of the information panel.
    struct SideLabels {
        std::shared_ptr<Label> name; ///< also reports the hits that this side takes
        std::shared_ptr<Label> member;
        std::shared_ptr<Label> stats;
        std::shared_ptr<Label> weapon;
    };

    static int otherSide(int side) { return 3 - side; }
    bandentyp& team(int side) const { return side == 1 ? gang1 : gang2; }
    bandentyp& targetGang() const { return team(targetSide); }
    SideLabels& labelsOf(int side) { return labels[side - 1]; }
    spielertyp& actor() const { return team(activeSide).mitglied[activeMember]; }
    Cell actorCell() const { return cellOf(team(activeSide), activeMember); }
    bool computerActs() const { return activeSide == 2 && gang2.automatic; }

    // The board and the information panel: battle_board.cpp
    void placeFigures(int side);
    static Vec2 cornerOf(Cell cell);
    static Vec2 positionOf(Cell cell);
    Vec2 onPicture(Vec2 pixel) const;
    void createLabels();
    void updateLabels();
    void announce(int side, const Text& message);
    void writeOnPanel(Label& label, const Text& text, float end) const;
    void markActor();
    void placeGiveUpButton();

    // Whose step it is, and what he chooses: battle_turns.cpp
    void selectMoveOrShoot();
    void findNextLivingPlayer();
    bool canWalk(Direction direction) const;
    void offerActions();
    void moveOrShootCallback(int choice);
    void offerAroundActor(int tag, const char* frame, Vec2 offset, TargetCallback onTap);
    void directionCallback(int direction);
    void directionCallbackContinue();

    // Walks, blows and shots: battle_actions.cpp
    void walk();
    void strike();
    void shoot(const Shot& shot);
    void removeProjectile();
    void createHitAniForSprite(float wait, spielertyp& target);
    void fall(float wait, spielertyp& victim);

    // The end: battle_result.cpp
    void giveUpCallback();
    void giveUpYesNo(int answer, int side);
    void resultScreen(int winner);
    int listLosses(const bandentyp& gang, float x);
    void backCallback();

    TargetCallback resultTarget;

    int activeSide = 1;
    int activeMember = 1; ///< moves on as soon as an action begins
    bool moveChosen = false;
    Direction chosenDirection = Right;

    // The last blow or shot.
    const spielertyp* attacker = nullptr;
    int targetSide = 2;

    std::shared_ptr<Sprite> background;
    std::shared_ptr<Sprite> border;
    std::shared_ptr<Sprite> projectile;
    std::shared_ptr<Menu> actionMenu;
    Buttons::Item giveUpButton;
    std::array<SideLabels, 2> labels;
};

} // namespace korvash
