// The gang comes to the place that it named in its ransom letter. Whatever happens there, the hostage is gone after it.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

/// The city opens it in place of the building, when `haus` is the gang's `deport` or `deport_pol`.
class CollectRansomScene : public HouseScene {
public:
    void init() override;

private:
    void exchangeChild();
    void boyRunsOff();
    void mazeStart();
    void mazeResult();

    void exchangeStateVisitor();

    void collect(int ransom);
};

} // namespace korvash
