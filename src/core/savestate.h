// What outlives a game, and the way to and from the player's files.
// A write that returns false has left the old file whole; a read that returns false has changed nothing.
#pragma once

#include <array>
#include <string>

namespace korvash {

inline constexpr const char* settingsFile = "savestate.json";
inline constexpr const char* currentGameFile = "currentGame.json";

inline constexpr int slotCount = 5;
/// The game file of save slot 1 to 5.
std::string slotFile(int slot);

class Savestate {
public:
    bool introCompleted = false;                 ///< a game has been set up to the end, so a launch may continue it
    bool gaveRating = false;                     ///< the player has accepted the rating prompt
    int ratingCounter = 0;                       ///< hub pages on which the prompt was possible
    int askForRatingCounter = 0;                 ///< times it was shown
    std::array<std::string, slotCount + 1> slot; ///< labels of the save slots, from 1; empty while a slot is unused
    int leaderBoardPoints = 0;                   ///< most points of any gang on this device
    int leaderBoardMoney = 0;                    ///< most money
    int leaderBoardKilledEnemies = 0;            ///< all opponents ever defeated

    // The settings file: the fields above, with gGamestate's sound, language and title mode.
    bool read();
    bool write() const;

    // Game files, by their name in the writable directory.
    [[nodiscard]] bool readCurrentGame(const std::string& name) const;
    /// Also fails if the game is in a state that could not be loaded again, so that no good file is lost to it.
    bool writeCurrentGame(const std::string& name) const;

    static bool currentGameExits();
    static bool is_file_exist(const std::string& path);

    // A new best of the current gang, or a new total, is saved, and submitted if the player is signed in.
    void setLeaderBoardPoints();
    void setLeaderBoardMoney();
    void incLeaderBoardKilledEnemies(int n);

private:
    void record(int& stored, int score, const char* leaderboard);
};

/// Writes the running game to the file that the next launch continues.
bool autosave();

} // namespace korvash
