// The casino: three games that only a clever gangster can win, unless the owner has been talked into rigging one.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class CasinoScene : public BuildingScene {
public:
    CasinoScene();

private:
    void mainCallback() override;
    Choice wayOut() override;

    TargetCallback pickPlayerFor(int game);
    void playGetAmountCallback();
    void playCallback(int amount);
    void playResultCallback();
    void loseStake();
    void winGame(bool rigged);

    void playMauMau();

    void erpressenFollowingCallback();

    int chosenGame = 0; ///< numbered like `deal_casinoart`
    int stake = 0;
};

} // namespace korvash
