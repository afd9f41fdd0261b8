// A blackmail victim who pays with one of the three best cars in town.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

class CarDeal : public Routine {
public:
    /// They offer the same, each in his own words.
    enum class Victim { CarDealer, VillaOwner };

    CarDeal(HouseScene& scene, Victim blackmailed) : Routine(scene), victim(blackmailed) {}

    /// Confronts the victim, who may offer the car. Every way on from here ends the visit.
    void blackmail();

private:
    void erpressenFollowingCallback();                    ///< his offer
    void erpressenFollowingCallback1();                   ///< which car to keep
    void erpressenFollowingCallback2(int kept, int sold); ///< selling the other

    Victim victim;
    int dealCar = 0;
};

} // namespace korvash
