/*
 * Moves the settings and the running game between memory and the player's files. Both take the
 * same way: a format function makes text of them, writeScrambled scrambles it and replaces the
 * file, and readScrambled undoes this before the text is parsed. The leaderboard methods raise a
 * stored score, save the settings with it and then submit it.
 */
#include "core/savestate.h"

#include "core/amounts.h"
#include "core/build_settings.h"
#include "core/game.h"
#include "core/game_format.h"
#include "core/gamestate.h"
#include "core/host_bridge.h"
#include "core/scrambling.h"
#include "core/settings_format.h"
#include "engine/files.h"

#include <fstream>

namespace korvash {
namespace {

// The biggest game takes some 13 KB, so this leaves ample room for long names.
constexpr std::size_t fileLimit = std::size_t{1} << 20;

std::optional<std::string> readScrambled(const std::string& name)
{
    auto bytes = readFile(writablePath(name), fileLimit);
    return bytes ? std::optional(unscramble(std::move(*bytes))) : std::nullopt;
}

// Refuses text above fileLimit, because readScrambled could not take it back; scrambling keeps the
// length, so the text is as long as its file. A file that cannot be read gives nullopt, which
// equals no text, and is therefore written.
bool writeScrambled(const std::string& name, const std::string& text)
{
    if (text.size() > fileLimit)
        return false;
    // Every new scene saves, often with nothing changed, and a look at the file is far quicker than a flush to disk.
    return readScrambled(name) == text || replaceFile(writablePath(name), scramble(text));
}

} // namespace

std::string slotFile(int slot)
{
    return "saveState" + std::to_string(slot) + ".json";
}

bool Savestate::read()
{
    const auto text = readScrambled(settingsFile);
    return text && settingsFromText(*text, *this);
}

bool Savestate::write() const
{
    return writeScrambled(settingsFile, settingsToText(*this));
}

bool Savestate::readCurrentGame(const std::string& name) const
{
    const auto text = readScrambled(name);
    return text && gameFromText(*text);
}

bool Savestate::writeCurrentGame(const std::string& name) const
{
    const auto text = gameToText();
    return text && writeScrambled(name, *text);
}

bool Savestate::currentGameExits()
{
    return is_file_exist(writablePath(currentGameFile));
}

// A file that is there but cannot be opened for reading counts as missing.
bool Savestate::is_file_exist(const std::string& path)
{
    return fileExists(path) && std::ifstream(path).is_open();
}

// A score that only equals the best neither saves nor submits.
void Savestate::setLeaderBoardPoints()
{
    if (gang().punkte > leaderBoardPoints)
        record(leaderBoardPoints, gang().punkte, build::pointsLeaderboard);
}

void Savestate::setLeaderBoardMoney()
{
    if (gang().geld > leaderBoardMoney)
        record(leaderBoardMoney, gang().geld, build::moneyLeaderboard);
}

// Adds to a total, so each call records. The sum is made in 64 bits before it is capped, as an int
// could overflow.
void Savestate::incLeaderBoardKilledEnemies(int n)
{
    record(leaderBoardKilledEnemies, capped(std::int64_t{leaderBoardKilledEnemies} + n), build::enemiesLeaderboard);
}

// stored is a field of this same object and must be set before write(), which saves them all.
void Savestate::record(int& stored, int score, const char* leaderboard)
{
    stored = score;
    write();
    if (NativeUtils::isSignedIn())
        NativeUtils::submitScore(leaderboard, score);
}

bool autosave()
{
    return gGamestate->savestate->writeCurrentGame(currentGameFile);
}

} // namespace korvash
