// The hotel: one room, which is a gang's hideout, and a till.
#pragma once

#include "buildings/till_scene.h"

namespace korvash {

class HotelScene : public TillScene {
public:
    HotelScene();

private:
    void mainCallback() override;

    void rentRoom();
    void payRent();
    void miete_bezahlen();
    void mieteBezahltCallback(int months);

    void demandTill();
    void tell(TillEvent event) override;

    int rentPerMonth = 0;
    bool newRoom = false;
};

} // namespace korvash
