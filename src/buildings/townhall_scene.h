// The town hall: a mayor with friends at the newspapers, a pay office, and now and then a state visitor.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class TownhallScene : public BuildingScene {
public:
    TownhallScene();

private:
    void mainCallback() override;

    void erpressenFollowing();
    void erpressenFollowing2();

    void raidPayOffice();
    void raidTownhallContinue();
    void cashierOpensFire();
    void cashierCallsSecurity();
    void cashierPays();
    void battleResultCallback();

    // townhall_state_visitor.cpp
    void kidnapStateVisitor();
    void roomIsTaken();
    void mazeResult();
    void seizeStateVisitor();
    void meetBodyguards();
    void battle2ResultCallback();
};

} // namespace korvash
