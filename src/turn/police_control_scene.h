// The police stop the car on the road and check the gang's papers.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

class PoliceControlScene : public HouseScene {
public:
    void init() override;

private:
    void mainCallback();
    void continueCallback();
    void arrestBecause(const Text& reason);
};

} // namespace korvash
