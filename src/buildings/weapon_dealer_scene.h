// Eddie's shop, which sells weapons to single gangsters and runs a training camp.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class WeaponDealerScene : public BuildingScene {
public:
    WeaponDealerScene();

private:
    void mainCallback() override;

    void showWeapons();
    void buyWeapon(int row);
    void buyWeaponYesNo(int answer);
    void buyWeaponSelectMember();
    void handOverWeapon(spielertyp& bearer);

    int chosenWeapon = 0;
};

} // namespace korvash
