// The counterfeiter, who prints money and passports. The police on the road look for the one and ask for the other.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class CounterFeitScene : public BuildingScene {
public:
    CounterFeitScene();

private:
    void mainCallback() override;

    void askForDuds();
    void moneyAmount(int amount);
    void exchangeMoneySuccess();

    void askForPassport();
    void selectPass(int choice);
    void einpass(float y);
    void einpassYesNo(int answer);
    void einpassSelectMember();
    void allPassYesNo(int answer);

    int allPassPrice = 0;
};

} // namespace korvash
