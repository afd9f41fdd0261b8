// What all buildings share: a title picture, then a menu of things to do.
#pragma once

#include "ui/house_scene.h"

#include <vector>

namespace korvash {

/// The city enters one with createScene<HotelScene>(), after putting the building's code into `haus`.
class BuildingScene : public HouseScene {
public:
    void init() override;

protected:
    static constexpr int noTitlePicture = 0;

    BuildingScene(const Text& title, int titlePicture);

    /// One row of the menu. Its action starts on a cleared page.
    struct Choice {
        Symbol symbol;
        TargetCallback action;
        Text line1;
        Text line2 = std::string();
    };

    /// The first page.
    virtual void mainCallback() = 0;
    /// The menu's last row: "Nothing.", unless a building has its own way of showing the door.
    virtual Choice wayOut();

    /// The menu page: a few lines, a row for each choice, and the way out. A gang that has come back to the
    /// scene of its last offence is arrested instead.
    void showMenu(std::initializer_list<Text> intro, std::vector<Choice> choices, float introY = 50);

private:
    void menuCallback(const TargetCallback& action, Node& row);

    int picture;
};

} // namespace korvash
