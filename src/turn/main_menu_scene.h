// The hub at which every turn starts. The gang war, the options and the save slots are pages of it.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

enum MainMenuType : int { MAINMENU_NORMAL };

class MainMenuScene : public HouseScene {
public:
    explicit MainMenuScene(MainMenuType type) : menuType(type) {}

    void init() override;

    const MainMenuType menuType;

private:
    void mainCallback();
};

} // namespace korvash
