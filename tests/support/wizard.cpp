/*
 * Plays the wizard's pages in their fixed order, each helper starting where the one before it
 * ends, so that setUpGame only has to chain them.
 */
#include "support/wizard.h"

namespace korvash {

void skipIntro(Driver& driver)
{
    driver.tapAnywhere();
    driver.tapAnywhere();
}

void answerQuestions(Driver& driver, int pointsToWin, int players, bool headStart)
{
    driver.typeNumber(pointsToWin);
    // The choice for the number of players carries that number as its tag.
    driver.tapTag(players);
    if (headStart)
        driver.tapYes();
    else
        driver.tapNo();
}

void setUpPlayer(Driver& driver, std::string_view leader, std::string_view gangName)
{
    for (const std::string_view name : {leader, gangName}) {
        driver.type(name);
        driver.tapOk();
    }
    // One tap per attribute; the OK after them ends the player's part.
    for (int attribute = 0; attribute < 3; ++attribute)
        driver.tapAnywhere();
    driver.tapOk();
}

void setUpGame(Driver& driver, std::initializer_list<std::string_view> leaders, int pointsToWin)
{
    skipIntro(driver);
    answerQuestions(driver, pointsToWin, static_cast<int>(leaders.size()), true);
    for (const std::string_view leader : leaders)
        setUpPlayer(driver, leader, std::string(leader) + "'s gang");
}

} // namespace korvash
