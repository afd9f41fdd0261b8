// The fixture for the pages of the hub: a game of three gangs that can be told apart.
#pragma once

#include "support/game_test.h"
#include "turn/main_menu_scene.h"

namespace korvash {

class HubTest : public GameTest {
protected:
    // The numbers are part of the picture file names, mainMenu1 to mainMenu5, so the order must
    // match the files.
    enum Picture { Overview = 1, Drive, GangWar, Pass, Options };

    HubTest() { seatPlayers(); }

    // Sets the names and the cash, 1000 EUR times the gang's number, and leaves other fields of
    // the records as they are. It can be called again after startBare().
    static void seatPlayers()
    {
        const char* const names[][2] = {{"Sharks", "Ada"}, {"Wolves", "Ben"}, {"Crows", "Cleo"}};
        anzahl_spieler = 0;
        for (const auto& [name, leader] : names) {
            bandentyp& seated = bande[++anzahl_spieler];
            seated.name = name;
            seated.leader().name = leader;
            seated.geld = 1000 * anzahl_spieler;
        }
    }

    void openHub()
    {
        // Replaces the running scene, so it works from any page.
        director().replaceScene(createScene<MainMenuScene>(MAINMENU_NORMAL));
        frame();
    }

    void choose(Picture picture) { tapPicture(fmt::format("mainMenu{}{}.png", int{picture}, spr("d", "e"))); }
    bool isOnHubPage() const { return showsPicture(spr("mainMenu1d.png", "mainMenu1e.png")); }

    void open(Picture picture)
    {
        openHub();
        choose(picture);
    }
};

} // namespace korvash
