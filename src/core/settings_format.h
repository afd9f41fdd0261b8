// The settings file as plain text: a Savestate, with gGamestate's sound, language and title mode.
#pragma once

#include <string>

namespace korvash {

class Savestate;

std::string settingsToText(const Savestate& savestate);

/// Takes over every value that makes sense. False, with nothing changed, if the text is no JSON object.
bool settingsFromText(const std::string& text, Savestate& savestate);

} // namespace korvash
