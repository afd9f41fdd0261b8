// Who has made the game and with what, and where to reach them.
#pragma once

#include "ui/house_scene.h"

namespace korvash {

/// The game's logo at its size on the screen, for the caller to place.
std::shared_ptr<Sprite> createLogo();

/// Opens the window over the page. Its own button closes it.
void showInformation(HouseScene& page);

} // namespace korvash
