// A villa: nothing to buy, but four ways to rob its owner.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class VillaScene : public BuildingScene {
public:
    VillaScene();

private:
    void mainCallback() override;
};

} // namespace korvash
