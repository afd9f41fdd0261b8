// For tests of what comes after a battle. Both end the battle that has just been pushed and leave its result screen,
// so that the caller's next page is showing. Neither draws a roll, and the player's gang stays unhurt.
#pragma once

#include "support/driver.h"

namespace korvash {

/// The whole second gang falls.
void winBattle(Driver& driver);
/// The first gang gives up.
void loseBattle(Driver& driver);

} // namespace korvash
