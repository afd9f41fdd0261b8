// A fixture for the stories that play on another scene's pages.
#pragma once

#include "support/game_test.h"
#include "ui/house_scene.h"

namespace korvash {

class BlankPageTest : public GameTest {
protected:
    /// Enters a building that has nothing to say for itself.
    HouseScene& visit(int code)
    {
        enter<HouseScene>(code);
        HouseScene& scene = *find<HouseScene>();
        scene.clearScreen();
        return scene;
    }

    /// A continuation that ends the visit, and counts in `ends` how often it was called.
    TargetCallback countedExit(HouseScene& scene)
    {
        return [this, &scene] {
            ++ends;
            scene.backToCity();
        };
    }

    int ends = 0;
};

} // namespace korvash
