// Walks, blows and shots, and what a hit does. Each action begins the next step when it is over.
#include "encounters/battle_scene.h"

#include "core/gamestate.h"
#include "ui/utils.h"

#include <algorithm>

namespace korvash {
namespace {

constexpr const char* flashFrame = "kampf121.png";
/// The tag of a figure's reaction to an attack.
constexpr int reaction = 1;
/// Seconds into the lunge.
constexpr float blowLands = 0.35f;

/// Clockwise from the right, which is where the pictures of shots point.
float degreesOf(Direction direction)
{
    switch (direction) {
    case Down: return 90;
    case Left: return 180;
    case Up: return 270;
    default: return 0;
    }
}

/// Ends the figure's last reaction, which would otherwise put its own picture back in the middle of this one.
void react(Sprite& figure, Action action)
{
    figure.stopAction(reaction);
    figure.run(std::move(action), reaction);
}

void flinch(float wait, const spielertyp& member)
{
    Sprite& figure = *member.sprite;
    const auto recover = [&figure, picture = member.rect] { figure.setSource(picture); };
    react(figure, sequence({delay(wait), animate({{flashFrame, 1}}), call(recover)}));
}

} // namespace

void BattleScene::walk()
{
    const Cell goal = neighbour(actorCell(), chosenDirection);
    setCell(team(activeSide), activeMember, goal);
    actor().sprite->run(sequence({moveTo(0.5f, positionOf(goal), Ease::Sine), call([this] { selectMoveOrShoot(); })}));
}

void BattleScene::strike()
{
    const Cell aim = neighbour(actorCell(), chosenDirection);
    const Vec2 home = positionOf(actorCell());
    const Vec2 halfway = (home + positionOf(aim)) * 0.5f;

    // The gangs' pictures face each other, so a blow to the rear turns the figure round.
    Sprite& figure = *actor().sprite;
    figure.flipped = chosenDirection == (activeSide == 1 ? Left : Right);
    const auto flipMember = [&figure] { figure.flipped = false; };
    figure.run(sequence({moveTo(0.5f, halfway, Ease::Sine), moveTo(0.5f, home, Ease::Sine), call(flipMember),
                         call([this] { selectMoveOrShoot(); })}));

    if (const int target = memberAt(targetGang(), aim)) {
        const auto playHandHitSound = [] { playSound("faustschlag.wav"); };
        run(after(blowLands, playHandHitSound));
        createHitAniForSprite(blowLands, targetGang().mitglied[target]);
    }
}

void BattleScene::shoot(const Shot& shot)
{
    projectile = batchNode->add(Sprite::fromFrame(shot.frame));
    projectile->setScale(uiScale() * boardScale);
    projectile->rotation = degreesOf(chosenDirection);
    projectile->position = actor().sprite->boundingBox().centre();

    const auto spent = [this] {
        removeProjectile();
        selectMoveOrShoot();
    };
    projectile->run(sequence({moveBy(1, heading(-projectile->rotation) * (shot.range * uiScale())), call(spent)}));
    scheduleUpdate();
    if (shot.sound)
        playSound(shot.sound);
}

void BattleScene::update(float)
{
    for (spielertyp& member : targetGang().members()) {
        if (!member.ko && member.sprite->boundingBox().intersects(projectile->boundingBox())) {
            removeProjectile();
            createHitAniForSprite(0, member);
            pause(1000, {this, &BattleScene::selectMoveOrShoot});
            return;
        }
    }
}

void BattleScene::removeProjectile()
{
    unscheduleUpdate();
    projectile->removeFromParent();
}

/// The outcome is settled and announced at once; only the figure waits before it shows it.
void BattleScene::createHitAniForSprite(float wait, spielertyp& target)
{
    const int damage = rollDamage(attacker->waffe);
    if (attacker->waffe == Weapon::HandGrenades)
        playSound("handgranate.wav");

    target.e = std::max(0, target.e - damage);
    if (damage == 0) {
        announce(targetSide, {"Verfehlt!", "Missed!"});
        flinch(wait, target);
    } else if (target.e > 0) {
        announce(targetSide, {"Treffer! Energie -{}", "Hit! Energy -{}", damage});
        flinch(wait, target);
    } else {
        announce(targetSide, {"{} ist am Ende!", "{} is finished!", target.name});
        fall(wait, target);
    }
}

void BattleScene::fall(float wait, spielertyp& victim)
{
    victim.ko = true;

    const char* sinking = targetSide == 2 ? "kampf131.png" : "kampf132.png";
    const char* lying = targetSide == 2 ? "kampf141.png" : "kampf142.png";
    react(*victim.sprite, sequence({delay(wait), animate({{flashFrame, 1}, {sinking, 1}, {lying, 1}})}));

    const auto removeMember = [&victim] {
        victim.sprite->removeFromParent();
        victim.sprite.reset();
    };
    pause(2000, removeMember);
}

} // namespace korvash
