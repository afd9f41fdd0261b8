// A blackmail victim who pays with one of the three best cars in town.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

/// Start it as a blackmail's deal: begin<CarDeal>(CarDeal::Victim::VillaOwner).propose(). It ends the visit.
class CarDeal : public Routine {
public:
    /// They offer the same, each in his own words.
    enum class Victim { CarDealer, VillaOwner };

    CarDeal(HouseScene& scene, Victim blackmailed) : Routine(scene), victim(blackmailed) {}

    void propose();

private:
    void chooseCar();
    void keepCar(int kept, int sold);

    Victim victim;
    int dealCar = 0;
};

} // namespace korvash
