// The hotel: one room, which is a gang's hideout, and a till.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class HotelScene : public BuildingScene {
public:
    HotelScene();

private:
    void mainCallback() override;

    void rentRoom();
    void payRent();
    void miete_bezahlen();
    void mieteBezahltCallback(int months);

    void robTill();
    void porterOpensFire();
    void porterCallsToughs();
    void porterHasGuests();
    void porterPays();
    void battleResultCallback();

    int rentPerMonth = 0;
    bool newRoom = false;
};

} // namespace korvash
