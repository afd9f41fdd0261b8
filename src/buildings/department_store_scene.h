// The department store: a storehouse full of electronics, the day's takings, and an owner with something to hide.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class DepartmentStoreScene : public BuildingScene {
public:
    DepartmentStoreScene();

private:
    void mainCallback() override;

    void awaitMoneyTransport();
    void mazeResult();
    void battleResultCallback();
    void raidStoreContinue();
    void battle2ResultCallback();

    void erpressenFollowing();
    void erpressenFollowing2();
};

} // namespace korvash
