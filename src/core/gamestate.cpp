/*
 * Sets up the settings shared by the whole program and plays sounds according to them.
 */
#include "core/gamestate.h"

#include "engine/platform.h"

namespace korvash {

void initGameState()
{
    constexpr float designHeight = 640;

    gGamestate = std::make_unique<Gamestate>();
    gGamestate->language = platform().deviceLanguage() == "de" ? Language::German : Language::English;
    // Follows the guess from the device's language, which a stored setting may replace.
    gGamestate->savestate->read();
    // A view 1280 pixels high gives a scale of 2.
    gGamestate->uiScale = platform().visibleSize().height / designHeight;
}

void playSound(const std::string& file)
{
    if (gGamestate->playSounds)
        platform().playSound(file);
}

} // namespace korvash
