// The player's settings and the scale of the screen, which outlive any one game.
#pragma once

#include "core/savestate.h"

#include <memory>
#include <string>

namespace korvash {

namespace Language {
enum : int { German, English };
}

/// When a building shows its title picture.
namespace TitleMode {
enum : int { Never, Always, FirstVisit };
}

struct Gamestate {
    double mapScale = 1.0; ///< of the city's sprites
    double uiScale = 1.0;  ///< pixels per design unit
    std::unique_ptr<Savestate> savestate = std::make_unique<Savestate>();
    bool playSounds = true;
    int language = Language::English;
    int titleMode = TitleMode::FirstVisit;
};

/// Null until initGameState() has run.
inline std::unique_ptr<Gamestate> gGamestate;

/// Builds gGamestate anew and reads the settings file into it. The view must be open, since its height sets the scale.
void initGameState();

/// Plays a sound effect unless the player has switched them off.
void playSound(const std::string& file);

} // namespace korvash
