#include "app/game_application.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "core/savestate.h"
#include "core/tables.h"
#include "engine/director.h"
#include "turn/intro_scene.h"
#include "turn/main_menu_scene.h"

namespace korvash {

void GameApplication::prepare() const
{
    // The view comes first, since every size in the game depends on its height.
    platform().openView("Korvash", graphicsAttributes());
    director().setFrameInterval(1.0 / 60);
    director().atlas().load("sprites.plist", "sprites.png");

    platform().seedRandom(static_cast<unsigned>(platform().calendarTime()));
    initGameState();
    init_all_data();
    update_all_data();
}

void GameApplication::launch()
{
    prepare();

    // A game file that cannot be read counts as a missing one.
    const Savestate& saves = *gGamestate->savestate;
    const bool resumes =
        Savestate::currentGameExits() && saves.introCompleted && saves.readCurrentGame(currentGameFile);
    director().runWithScene(resumes ? createScene<MainMenuScene>(MAINMENU_NORMAL) : createScene<IntroScene>());
}

void GameApplication::enterBackground()
{
    director().stopAnimation();
    gGamestate->savestate->write();
    autosave();
}

void GameApplication::enterForeground()
{
    director().startAnimation();
}

GraphicsAttributes GameApplication::graphicsAttributes() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

} // namespace korvash
