// The hall of a train station: the way to its pub and its platform, and to the mail train.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class TrainStationScene : public BuildingScene {
public:
    TrainStationScene();

private:
    void mainCallback() override;

    void awaitMailTrain();
    void mazeResult();
    void battleResultCallback();
};

} // namespace korvash
