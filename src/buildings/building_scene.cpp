/*
 * Opens a building on its title picture or straight on its first page, and turns a building's
 * choices into a menu whose rows clear the page before they act.
 */
#include "buildings/building_scene.h"

namespace korvash {

BuildingScene::BuildingScene(const Text& title, int titlePicture) : picture(titlePicture)
{
    pageTitle = title;
}

void BuildingScene::init()
{
    HouseScene::init();
    if (picture == noTitlePicture)
        mainCallback();
    else
        showTitle(picture, {this, &BuildingScene::mainCallback});
}

void BuildingScene::showMenu(std::initializer_list<Text> intro, std::vector<Choice> choices, float introY)
{
    clearScreen();
    if (testwh(leave()))
        return;

    say({50, introY}, intro);
    // Added last, so the way out gets the highest tag.
    choices.push_back(wayOut());
    for (int tag = 1; const Choice& choice : choices) {
        // The action is copied into the lambda because choices is gone once showMenu returns.
        offer(Buttons::hausbutton(tag++, choice.line1, choice.line2, choice.symbol,
                                  [this, action = choice.action](Node& row) { menuCallback(action, row); }));
    }
}

BuildingScene::Choice BuildingScene::wayOut()
{
    return {Symbol::Leave, leave(), {"Nichts.", "Nothing."}};
}

void BuildingScene::menuCallback(const TargetCallback& action, Node& row)
{
    clearScreen();
    action(row);
}

} // namespace korvash
