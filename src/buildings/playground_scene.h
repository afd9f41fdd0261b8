// The playground: children to kidnap and grandmas to steal from.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class PlaygroundScene : public BuildingScene {
public:
    PlaygroundScene();

private:
    void mainCallback() override;
};

} // namespace korvash
