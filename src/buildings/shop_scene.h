// The little supermarket: a till to rob, and a keeper to squeeze or to beg from.
#pragma once

#include "buildings/till_scene.h"

namespace korvash {

class ShopScene : public TillScene {
public:
    ShopScene();

private:
    void mainCallback() override;

    void demandTill();
    void tell(TillEvent event) override;

    void demandProtectionMoney();
    void keeperGivesIn();
    void keeperCallsJack();
    void keeperCallsToughs();
    void battle2ResultCallback();
    void collectProtectionMoney(int sum);

    void beg();
};

} // namespace korvash
