// Giving up, and the page that names the winner and the fallen.
#include "encounters/battle_scene.h"

#include "core/gamestate.h"
#include "core/host_bridge.h"
#include "engine/director.h"
#include "ui/utils.h"

namespace korvash {
namespace {

/// A light box with its top left corner at a design position.
void addBox(Node& batch, Vec2 corner, Size size)
{
    Utils::setPositionTranslated(*batch.add(createPanel({{}, size * uiScale()}, colors::button)), corner);
}

} // namespace

void BattleScene::giveUpCallback()
{
    // The battle goes on behind the window, so it may be the other side's turn by the time of the answer.
    const auto onAnswer = [this, side = activeSide](int answer) { giveUpYesNo(answer, side); };
    Window& giveUpWindow = openWindow({400, 170}, {"Feigling!", "Coward!"});
    giveUpWindow.add(
        Buttons::janein({40, 515}, {"Willst du wirklich aufgeben?", "Do you really want to give up?"}, onAnswer));
}

void BattleScene::giveUpYesNo(int answer, int side)
{
    closeWindow();
    if (answer == Yes)
        resultScreen(otherSide(side));
}

void BattleScene::resultScreen(int winner)
{
    // These end the battle's own timers; the figures and a shot in flight stop as the page is cleared.
    stopAllActions();
    unscheduleUpdate();
    pageTitle = {"Schlachtfeld", "Battlefield"};
    clearScreen();

    fight_winner = winner;
    if (battleWon()) {
        achievementCompleted(Achievement::WinBattle);
        achievementIncrement(Achievement::WinBattles);
    }

    addBox(*batchNode, {40, 40}, {310, 40});
    Graph::writeFitted(*this, 60, 49, 285, {"Sieger: {}", "Winner: {}", team(winner).name});
    addBox(*batchNode, {200, 100}, {210, 30});
    Graph::outtextxy(*this, 210, 105, {"Verluste:", "Losses:"});

    listLosses(gang1, 100);
    if (const int killed = listLosses(gang2, 320); killed > 0)
        gGamestate->savestate->incLeaderBoardKilledEnemies(killed);

    offerCentredContinue(590 - Utils::yoffsetScaled(), {this, &BattleScene::backCallback});
}

/// A column of the gang's fallen under its name. Returns how many they are.
int BattleScene::listLosses(const bandentyp& gang, float x)
{
    addBox(*batchNode, {x, 150}, {190, 30});
    Graph::writeFitted(*this, x + 10, 155, 175, gang.name);

    addBox(*batchNode, {x, 200}, {190, 320});
    int fallen = 0;
    for (const spielertyp& member : gang.members()) {
        if (member.ko)
            Graph::writeFitted(*this, x + 10, 210 + 25 * fallen++, 175, member.name);
    }
    if (fallen == 0)
        Graph::outtextxy(*this, x + 10, 210, {"Keine", "No"});
    return fallen;
}

void BattleScene::backCallback()
{
    resultTarget(*this);
    director().popScene();
}

} // namespace korvash
