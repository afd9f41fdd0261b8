// The airport: holidays from which the gang comes back stronger, and the customs, past which a suitcase has to go.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class AirportScene : public BuildingScene {
public:
    AirportScene();

private:
    void mainCallback() override;

    void listFlights();
    void selectDestination(int destination);
    void monthCountResult(int months);
    void reallyFlyYesNo(int answer);
    void battleResultCallback();
    void wishNiceHoliday(float y);
    void flySuccess();

    void smuggleSuitcase();
    void mazeResult();
    void battle2ResultCallback();

    int holidayDestination = 0; ///< row of urlaubsziel
    int holidayMonths = 0;
    int holidayPrice = 0;
};

} // namespace korvash
