// The loan shark, who lends money, and whose office a gang can buy and run itself.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class CreditScene : public BuildingScene {
public:
    CreditScene();

private:
    void mainCallback() override;
    /// Says why not, and ends the visit.
    void refuse(std::initializer_list<Text> lines);

    // The customer's side of the counter: credit_scene.cpp
    void borrow();
    void getCreditAmount(int amount);
    void repay();
    void payCreditAmount(int amount);

    // The owner's side: credit_office.cpp
    void buyOffice();
    void askUnnamedOwner();
    void buyBusinessYesNo(int answer);
    void askOwningPlayer();
    void sellBusinessYesNoOwner(int answer);
    void sellBusinessAmount(int price);
    void sellBusinessYesNoBuyer(int answer);
    void takeOverOffice(float y);

    /// For a row that only the office's owner may choose.
    TargetCallback ownerOnly(void (CreditScene::*action)());

    void changeCapital();
    void kapitalPM(float y);
    void kapitalPMselectCallback(int row);
    void kapitalPMAskforAmount();
    void kapitalPMamountCallback(int amount);

    void collectDebts();
    void battleResultCallback();

    bool capitalUp = false;
    float capitalY = 0; ///< where the capital dialog goes on
    int sellerGang = 0; ///< the player who owns this office, or 0
    int storePrice = 0;
};

} // namespace korvash
