// Takes a driver through the wizard, which must be running.
#pragma once

#include "support/driver.h"

#include <initializer_list>

namespace korvash {

/// From the first picture to the first question.
void skipIntro(Driver& driver);
/// From the first question to the first player's name.
void answerQuestions(Driver& driver, int pointsToWin, int players, bool headStart);
/// From a player's name to the next one's, or to the hub.
void setUpPlayer(Driver& driver, std::string_view leader, std::string_view gangName);

/// All of it, with the head start. Each gang is called after its leader: "Ada's gang".
void setUpGame(Driver& driver, std::initializer_list<std::string_view> leaders, int pointsToWin = 25);

} // namespace korvash
