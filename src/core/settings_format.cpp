/*
 * Turns the settings into JSON text and back. One function, transfer, lists the fields for both
 * directions, so that writing and reading cannot disagree on a name.
 */
#include "core/settings_format.h"

#include "core/gamestate.h"
#include "core/json.h"

namespace korvash {
namespace {

// The file counts a setting's choices from 1, the game from 0.
void choice(JsonWriter& file, const char* key, int setting, int last)
{
    // A setting outside 0 to last is written as last: with last = 1, a 0 becomes 1, a 1 becomes 2
    // and a 7 becomes 2 as well.
    file.addInt(key, (setting >= 0 && setting <= last ? setting : last) + 1);
}

void choice(const JsonReader& file, const char* key, int& setting, int last)
{
    // Starts at 0, which is no valid choice, so a missing key leaves the setting as it was.
    int stored = 0;
    file.readInt(key, stored);
    if (stored >= 1 && stored <= last + 1)
        setting = stored - 1;
}

// The type of file decides the direction and picks the matching choice(). A new setting needs just
// one line here.
void transfer(auto& file, auto& savestate)
{
    file.field("leaderBoardPoints", savestate.leaderBoardPoints);
    file.field("leaderBoardMoney", savestate.leaderBoardMoney);
    file.field("leaderBoardKilledEnemies", savestate.leaderBoardKilledEnemies);
    file.field("introCompleted", savestate.introCompleted);
    file.field("gaveRating", savestate.gaveRating);
    file.field("ratingCounter", savestate.ratingCounter);
    file.field("askForRatingCounter", savestate.askForRatingCounter);
    file.field("playSounds", gGamestate->playSounds);
    choice(file, "language", gGamestate->language, Language::English);
    choice(file, "showTitles", gGamestate->titleMode, TitleMode::FirstVisit);
    for (int number = 1; number <= slotCount; ++number)
        file.field(numberedKey("slot", number), savestate.slot[number]);
}

} // namespace

std::string settingsToText(const Savestate& savestate)
{
    JsonWriter file;
    transfer(file, savestate);
    return file.finish();
}

bool settingsFromText(const std::string& text, Savestate& savestate)
{
    const JsonReader file(text);
    if (!file.isValid())
        return false;
    transfer(file, savestate);
    return true;
}

} // namespace korvash
