// The hand-over between two turns. After the last player it also ends the month, and perhaps the game.
#pragma once

#include "core/game.h"
#include "ui/house_scene.h"

#include <array>
#include <vector>

namespace korvash {

/// Creating one passes the turn on. It ends by replacing itself with the next gang's hub, or with the wizard.
class NextMonthScene : public HouseScene {
public:
    void init() override;

private:
    // The month's end: next_month_scene.cpp
    void endMonth();
    void showOverview();
    void feld(float x1, float y1, float x2, float y2);
    void findCandidates();
    void continue1(); ///< is the game decided?
    void continue3(); ///< victory, or on to the next turn

    // The duel: next_month_duel.cpp
    void announceDuel();
    void continue2(); ///< a candidate's turn
    void containerCallback();
    void containerResultCallback();
    void nextPlayer();
    void stechenResult();

    // The two pages that can be shared: next_month_pictures.cpp
    void showWantedPoster();
    void showVictory(const bandentyp& winner);
    void celebrate(const Text& boast, TargetCallback next);

    // The incoming gang's turn start, in this order: next_month_accounts.cpp
    void continue4(); ///< whose turn it is
    void continue5(); ///< rank
    void continue6(); ///< rent
    void continue7(); ///< deals and the loan office
    void continue8(); ///< loan
    void continue9(); ///< on to the hub
    void reportCashTaken(int debt);
    void reportBeating(int prisonMonths);
    void reportCarTaken(int prisonMonths);

    std::vector<int> candidates;                   ///< the numbers of the gangs that have reached `maxpoint`
    std::array<int, maxPlayers + 1> duelResults{}; ///< containers stolen, by duel turn
    int duelCounter = 0;                           ///< the running duel turn, from 1
    int duelLevel = 0;                             ///< the maze that every candidate plays
};

} // namespace korvash
