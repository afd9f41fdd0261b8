// The platform of an underground station or of a train station, as `haus` says: pockets to pick and rides to take.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class UndergroundScene : public BuildingScene {
public:
    UndergroundScene();

private:
    void mainCallback() override;

    void offerTicket();
    void taschenDiebstahlInBahnYesNo(int answer);

    void showNetwork();
    void ubahnSelectDestination(int station);
    void offerTrainRide();
    void askToRide();
    void ride();

    int fare = 0;
    int destination = 0; ///< a building code
};

} // namespace korvash
