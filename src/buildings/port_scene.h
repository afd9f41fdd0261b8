// The harbour: the dockland pub, the beach and the containers.
#pragma once

#include "buildings/building_scene.h"

namespace korvash {

class PortScene : public BuildingScene {
public:
    PortScene();

private:
    void mainCallback() override;

    void planContainerTheft();
    void containerResultCallback();
    void sellContainers();
};

} // namespace korvash
