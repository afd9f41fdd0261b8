#include "turn/city.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "turn/city_tiles.h"

#include <array>
#include <cmath>

namespace korvash {
namespace {

/// The ways a car can point; they also number the walker's pictures.
enum Heading { North = 1, South, West, East, NorthEast, SouthWest, SouthEast, NorthWest };

/// By heading, in degrees clockwise.
constexpr std::array<float, 8> autoRotations{0, 180, 270, 90, 45, 225, 135, 315};

/// Where the car stands in its cell, so that it keeps to the right: the top left corner of the box around it, in map
/// units from the cell's.
struct autopositiontyp {
    float dx;
    float dy;
    Heading rot;
};

/// On a straight road by where the car is going; in a bend by the two sides that it joins.
enum Pose {
    Upwards,
    Downwards,
    Leftwards,
    Rightwards,
    LeftToTop,
    TopToLeft,
    BottomToRight,
    RightToBottom,
    LeftToBottom,
    BottomToLeft,
    TopToRight,
    RightToTop,
};

constexpr auto carPositions = std::to_array<autopositiontyp>({
    {26, 13, North},     // Upwards
    {13, 13, South},     // Downwards
    {12, 15, West},      // Leftwards
    {12, 27, East},      // Rightwards
    {17, 12, NorthEast}, // LeftToTop
    {5, 4, SouthWest},   // TopToLeft
    {22, 23, NorthEast}, // BottomToRight
    {11, 15, SouthWest}, // RightToBottom
    {6, 23, SouthEast},  // LeftToBottom
    {17, 15, NorthWest}, // BottomToLeft
    {12, 12, SouthEast}, // TopToRight
    {23, 4, NorthWest},  // RightToTop
});

Pose poseOn(int road, char side)
{
    switch (road) {
    case CornerTopRight: return side == Side::Top ? TopToRight : RightToTop;
    case CornerTopLeft: return side == Side::Top ? TopToLeft : LeftToTop;
    case CornerBottomRight: return side == Side::Bottom ? BottomToRight : RightToBottom;
    case CornerBottomLeft: return side == Side::Bottom ? BottomToLeft : LeftToBottom;
    case RoadHorizontal: return side == Side::Left ? Rightwards : Leftwards;
    case RoadVertical: return side == Side::Top ? Downwards : Upwards;
    default: break;
    }
    switch (side) {
    case Side::Left: return Rightwards;
    case Side::Top: return Downwards;
    case Side::Right: return Leftwards;
    default: return Upwards;
    }
}

} // namespace

bool City::isOnFoot()
{
    return gang().fahrzeug == Vehicle::Feet;
}

void City::placecarSprite(bool animate)
{
    const Pose pose = poseOn(typeAt(gang().cell()), gang().kommt);
    const auto [dx, dy, rot] = carPositions[pose];
    const float previousAngle = carSprite->rotation;
    const float angle = isOnFoot() ? 0 : autoRotations[rot - North];

    carSprite->stopAllActions();
    carSprite->setFrame(isOnFoot() ? fmt::format("foot{}.png", static_cast<int>(rot))
                                   : fmt::format("car{}.png", current_gang));
    carSprite->rotation = angle;

    const Rect cell = boxOf(gang().cell());
    const Rect box = carSprite->boundingBox();
    const Vec2 place = Vec2{cell.x + box.width / 2, cell.top() - box.height / 2} +
                       Vec2{dx, -dy} * static_cast<float>(gGamestate->mapScale);

    if (animate)
        carSprite->run(moveTo(moveSeconds, place, Ease::Sine));
    else
        carSprite->position = place;

    if (animate && !isOnFoot()) {
        carSprite->rotation = previousAngle;
        carSprite->run(rotateTo(moveSeconds, angle));
    }
    miniMap->updateCarPos(gang().cell());
}

void City::update(float)
{
    // The map's eased scroll stops on whole pixels of the screen, so that its tiles keep their look as it moves.
    mapLayer->position = {std::round(mapLayer->position.x), std::round(mapLayer->position.y)};

    if (isOnFoot()) {
        if (smoke)
            smoke->removeFromParent();
        smoke.reset();
        return;
    }

    if (!smoke) {
        smoke = carSprite->add(create<ParticleSystem>("engineSmoke.plist"), 4);
        smoke->sourcePosition = {0.2f * carSprite->size.width, -0.1f * carSprite->size.height};
        smoke->angle = 270;
        smoke->emissionRate = 100;
        smoke->setScale(0.01f);
    }
    smoke->addParticle();
}

} // namespace korvash
