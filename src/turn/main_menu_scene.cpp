#include "turn/main_menu_scene.h"

namespace korvash {

void MainMenuScene::init()
{
    HouseScene::init();
    mainCallback();
}

void MainMenuScene::mainCallback()
{
    clearScreen();
}

} // namespace korvash
