// The used car dealer, whose cars decide how far a gang gets in a turn.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class CarDealerScene : public BuildingScene {
public:
    CarDealerScene();

private:
    void mainCallback() override;

    void showCars();
    void buyCarCallback(int row);

    int offerBase = 0; ///< the cheapest car on offer
};

} // namespace korvash
