#include "support/battles.h"

#include "encounters/battle_scene.h"

namespace korvash {
namespace {

BattleScene& runningBattle(const Driver& driver)
{
    auto* battle = Driver::find<BattleScene>();
    if (!battle)
        throw std::runtime_error("no battle is running on this page:\n" + driver.page());
    return *battle;
}

} // namespace

void winBattle(Driver& driver)
{
    for (spielertyp& member : runningBattle(driver).gang2.members()) {
        member.e = 0;
        member.ko = true;
    }

    // The battle notices with its next step. In every line-up the leader has room to his right.
    driver.tapPicture("buttonfoot.png");
    driver.tapPicture(arrowFrame(Right));
    driver.waitUntil([] { return fight_winner != 0; });
    driver.tapOk();
}

void loseBattle(Driver& driver)
{
    runningBattle(driver);
    driver.tap(spr("Aufgeben", "Give up"));
    driver.tapYes();
    driver.tapOk();
}

} // namespace korvash
