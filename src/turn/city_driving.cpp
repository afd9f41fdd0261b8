#include "turn/city.h"

#include "buildings/entrance.h"
#include "core/game.h"
#include "core/road_rules.h"
#include "core/savestate.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "turn/collect_ransom_scene.h"
#include "turn/next_month_scene.h"
#include "turn/police_control_scene.h"

namespace korvash {
namespace {

constexpr int movesPerRoadCheck = 86;
constexpr float costOfRide = 6;

} // namespace

/// A tap need not wait for the move before it: each starts from the cell that the last one reached.
void City::arrowCallback(int tag)
{
    const auto direction = static_cast<Direction>(tag);
    if (!checkMove(direction))
        return;

    const Cell target = neighbour(gang().cell(), direction);
    gang().xpos = target.column;
    gang().ypos = target.row;
    gang().kommt = entrySide(direction);

    placecarSprite(true);
    scrollToCar();
    run(after(moveSeconds, [this] { decSchritte(); }));
}

/// True if the car moves. If not, a building or the police may have opened over the city.
bool City::checkMove(Direction direction)
{
    const Cell target = neighbour(gang().cell(), direction);
    if (!isOnMap(target))
        return false;

    haus = typeAt(target);
    if (isBuildingCode(haus)) {
        const bool ransomWaits = haus == gang().deport || haus == gang().deport_pol;
        visit(ransomWaits ? createScene<CollectRansomScene>() : createBuildingScene(kindOf(haus)));
        return false;
    }

    if (!roadAllows(gang().cell(), direction, isOnFoot()))
        return false;
    if (roll(movesPerRoadCheck) == 0) {
        visit(createScene<PoliceControlScene>());
        return false;
    }
    return true;
}

void City::visit(std::shared_ptr<Scene> scene)
{
    director().pushScene(std::move(scene));
    returned = true;
    entryTime = platform().steadySeconds();
}

void City::decSchritte()
{
    schritte += costOfMoveOnto(gang().cell(), isOnFoot());
    updateLabels();
    handOverIfOutOfSteps();
}

void City::onEnter()
{
    if (returned) {
        schritte += static_cast<float>(costOfVisit(platform().steadySeconds() - entryTime));
        if (ubahn) {
            schritte += costOfRide;
            scrollToCar();
            ubahn = false;
        }
        placecarSprite(true); // The gang may have another vehicle now.
        handOverIfOutOfSteps();
        autosave();
    }
    updateLabels();
}

void City::handOverIfOutOfSteps()
{
    if (turnOver || stepsLeft() > 0)
        return;
    turnOver = true;
    director().replaceScene(createScene<NextMonthScene>());
}

} // namespace korvash
