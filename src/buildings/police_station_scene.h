// The police headquarters: the cells with other gangs' leaders, and a chief who can be bought.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class PoliceStationScene : public BuildingScene {
public:
    PoliceStationScene();

private:
    void mainCallback() override;

    void showPrisoners();
    void freeGangsterCallback(int jailedGang);
    void freeGangsterYesNo(int answer);
    void battleResultCallback();
    void freeGangsterSuccess();
    void freeGangsterAmount(int reward);

    void bribeChief();
    void bribeAmount(int months);

    void erpressenFollowing();
    void erpressenBack();

    int freedGang = 0;
    int bribePerMonth = 0;
};

} // namespace korvash
