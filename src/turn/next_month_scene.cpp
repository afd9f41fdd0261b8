/*
 * Closes the turn of the current gang and either passes to the next one or, after the last, ends
 * the month. At the month's end control runs from the comparison of all gangs through continue1(),
 * which fills the candidates, to a duel, a victory or the next turn. The steps are chained by
 * button callbacks, so what they share lives in members and in the global game state.
 */
#include "turn/next_month_scene.h"

#include "core/tables.h"
#include "turn/accounts.h"
#include "ui/utils.h"

namespace korvash {

void NextMonthScene::init()
{
    HouseScene::init();
    startPage({"Nächster Monat", "Next month"});

    recoverEnergy(gang());
    // Must come before current_gang changes, because the gang whose turn is over is the one that
    // recovers.
    bandenkrieg = false;
    entfuehrung = false;
    blueten_besitz = false;

    if (current_gang < anzahl_spieler) {
        ++current_gang;
        continue4();
    } else {
        endMonth();
    }
}

void NextMonthScene::endMonth()
{
    current_gang = 1;
    // December steps to 13, which becomes month 1 of the following year.
    if (++monat > 12) {
        monat = 1;
        ++jahr;
    }
    showOverview();
}

void NextMonthScene::showOverview()
{
    startPage({"Übersicht", "Overview"});
    Graph::outtextxy(*this, 60, 40, {"Der Monat ist zu Ende.....", "The month is over...."});

    for (float y = 75; const bandentyp& player : playingGangs()) {
        feld(70, y - 3, 230, y + 27);
        feld(245, y - 3, 570, y + 92);
        Graph::writeFitted(*this, 80, y, 145, player.name);
        Graph::outlines(
            *this, {270, y},
            {"Status: " + raenge[player.status],
             {"Punkte: {}", "Points: {}", player.punkte},
             {"Kapital: {} EUR", "Capital: {} EUR", player.geld},
             {"Anzahl: {} Gangster", "Number: {} gangster{}", player.anzahl, oneormore(player.anzahl, "", "s")}});
        y += 120;
    }

    offerCentredContinue(560, {this, &NextMonthScene::continue1});
}

void NextMonthScene::feld(float x1, float y1, float x2, float y2)
{
    // The panel is sized in pixels but placed in design units. At a uiScale() of 1.5, a box from
    // 70 to 230 is 240 pixels wide; fractions are cut off.
    const Size pixels{static_cast<int>((x2 - x1) * uiScale()), static_cast<int>((y2 - y1) * uiScale())};
    Utils::setPositionTranslated(*batchNode->add(createPanel({{}, pixels}, colors::button)), {x1, y1});
}

void NextMonthScene::findCandidates()
{
    candidates.clear();
    for (int number = 1; number <= anzahl_spieler; ++number) {
        // Gangs are numbered from 1, and reaching maxpoint exactly is enough.
        if (bande[number].punkte >= maxpoint)
            candidates.push_back(number);
    }
}

void NextMonthScene::continue1()
{
    findCandidates();
    if (candidates.size() > 1)
        announceDuel();
    else
        continue3();
}

void NextMonthScene::continue3()
{
    // Without a candidate the game simply goes on, with current_gang set back to 1 by endMonth().
    if (candidates.size() == 1)
        showVictory(bande[candidates.front()]);
    else
        continue4();
}

} // namespace korvash
