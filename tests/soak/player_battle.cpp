// How the player fights: he closes in on the nearest enemy, and attacks once one stands in line and within reach.
#include "encounters/battle_scene.h"
#include "soak/player.h"

namespace korvash::soak {
namespace {

/// A battle of the unarmed against the many can drag on, and he has only so much patience.
constexpr int movesPerSkill = 60;

// Both gangs are held by reference, so a Turn is only good while the battle it came from exists.
// Members are counted from 1.
struct Turn {
    const bandentyp& team;
    const bandentyp& enemies;
    int member;
};

/// It is the turn of the figure in the marker.
std::optional<Turn> whoseTurn(BattleScene& battle)
{
    // The marker is known by its picture alone, and its owner by place: the first member still
    // standing, of either gang, whose sprite contains the marker's centre. Without a marker or
    // such a member the result is empty, and the player waits.
    const Rect markerFrame = director().atlas().frame("kampfBorder.png");
    const auto sprites = Driver::findAll<Sprite>(battle);
    const auto marker = std::ranges::find(sprites, markerFrame, &Sprite::source);
    if (marker == sprites.end())
        return std::nullopt;

    for (Turn turn : {Turn{battle.gang1, battle.gang2, 1}, Turn{battle.gang2, battle.gang1, 1}}) {
        for (; turn.member <= turn.team.anzahl; ++turn.member) {
            const spielertyp& member = turn.team.mitglied[turn.member];
            if (!member.ko && member.sprite->boundingBox().contains((*marker)->boundingBox().centre()))
                return turn;
        }
    }
    return std::nullopt;
}

// Looks along each direction in turn, up to the weapon's reach, and returns the first that meets
// an enemy. Reach is rounded down to whole cells: a range of 2.5 cell heights gives 2. Without a
// shot it is the adjoining cell.
std::optional<Direction> lineOfAttack(const Turn& turn, Cell from)
{
    const auto shot = shotOf(turn.team.mitglied[turn.member].waffe);
    const int reach = shot ? static_cast<int>(shot->range / boardCell.height) : 1;
    for (const Direction direction : directions) {
        Cell cell = from;
        for (int distance = 1; distance <= reach; ++distance) {
            cell = neighbour(cell, direction);
            if (memberAt(turn.enemies, cell) != 0)
                return direction;
        }
    }
    return std::nullopt;
}

// Attacking comes before walking. Only the first step of a route is used, since the whole decision
// is made again on the next look, when others may have moved.
Decision decide(const Turn& turn)
{
    const Cell here = cellOf(turn.team, turn.member);
    if (const auto direction = lineOfAttack(turn, here))
        return {false, *direction};

    const auto routes = routesFrom(here, [&](Cell from, Direction direction) {
        return isFree(neighbour(from, direction), turn.team, turn.enemies);
    });
    const auto route = nearest(routes, [&](Cell cell) { return lineOfAttack(turn, cell).has_value(); });
    return route ? Decision{true, route->firstStep} : Decision{};
}

} // namespace

// A move takes two calls: the first taps foot or weapon, and the next, finding no weapon button,
// taps the arrow.
void Player::fight(const View& view, BattleScene& battle)
{
    if (fight_winner != 0)
        return answer(view);
    const auto turn = whoseTurn(battle);
    const MenuItem* giveUp = view.withCaption(spr("Aufgeben", "Give up"));
    // With skill 0 he gives up from his fourth move, with skill 9 from his 544th.
    if (giveUp && movesInScene > skill * movesPerSkill + 3)
        return tap(*giveUp);
    // A page that offers nothing but giving up is no reason to tap it; he waits for the other
    // buttons.
    if (!turn || view.buttons.size() == (giveUp ? 1 : 0))
        return wait(0.5);

    const Decision decision = dice.oneIn(12) ? Decision{dice.oneIn(2), dice.pick(directions)} : decide(*turn);
    const MenuItem* walk = view.withPicture("buttonfoot.png");
    if (const MenuItem* weapon = view.withPicture("buttonweapon.png")) {
        tap(decision.walks && walk ? *walk : *weapon);
    } else {
        tapArrow(view, decision.direction);
        wait(0.5);
    }
}

} // namespace korvash::soak
