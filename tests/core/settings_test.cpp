/*
 * Follows the settings from their scrambled file into gGamestate and back, and the game's reports
 * to the outside through a recording machine. startWith puts a file in place and then runs
 * initGameState, the same path a program start takes. The tests then check the exact bytes
 * written, the fallbacks for bad values, and which scores are passed on.
 */
#include "core/amounts.h"
#include "core/build_settings.h"
#include "core/host_bridge.h"
#include "core/scrambling.h"
#include "engine/files.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <set>

namespace korvash {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public GameTest {
protected:
    // Looked up on each call, so it follows gGamestate when initGameState sets up a new state.
    static Savestate& savestate() { return *gGamestate->savestate; }

    // The file has to be in place before initGameState reads it. A failed ASSERT leaves only this
    // helper, not the test that called it.
    static void startWith(const std::string& text)
    {
        ASSERT_TRUE(replaceFile(writablePath(settingsFile), scramble(text)));
        initGameState();
    }
};

TEST_F(Settings, AreReadAndWrittenInOneExactForm)
{
    const std::string text = R"({
    "leaderBoardPoints": 1,
    "leaderBoardMoney": 2,
    "leaderBoardKilledEnemies": 3,
    "introCompleted": 1,
    "gaveRating": 0,
    "ratingCounter": -4,
    "askForRatingCounter": 5,
    "playSounds": 0,
    "language": 1,
    "showTitles": 2,
    "slot1": "Zwei \"Zeilen\"\nfür eins",
    "slot2": "",
    "slot3": "",
    "slot4": "",
    "slot5": "Save state 5"
})";
    startWith(text);
    EXPECT_EQ(gGamestate->language, Language::German);
    EXPECT_EQ(gGamestate->titleMode, TitleMode::Always);
    EXPECT_EQ(savestate().slot[1], "Zwei \"Zeilen\"\nfür eins");
    EXPECT_TRUE(savestate().introCompleted);

    // Spoils the file first, so the bytes compared below must come from this write and not from
    // startWith.
    ASSERT_TRUE(replaceFile(writablePath(settingsFile), "damaged"));
    ASSERT_TRUE(savestate().write());

    const std::string bytes = readFile(writablePath("savestate.json")).value();
    // Equal sizes are required first, because the loop indexes both strings by the same position.
    ASSERT_EQ(bytes.size(), text.size());
    // Each byte is shifted by the key byte at its position modulo 29, so position 29 uses the
    // first key byte again. The cast wraps a sum that does not fit a char.
    for (std::size_t at = 0; at < text.size(); ++at)
        ASSERT_EQ(bytes[at], static_cast<char>(text[at] + build::scramblingKey[at % 29])) << at;
}

// The first text is valid JSON, but 3 is no language, and true and "0" have the wrong type. The
// second has usable values but lacks the closing brace, so none of them may be taken over.
// Language then follows the device, where "fr" falls back to English.
TEST_F(Settings, ThatMakeNoSenseLeaveTheDeviceInCharge)
{
    machine.screen = screens::fullHd;
    for (const char* text : {R"({"language": 3, "showTitles": 0, "introCompleted": true, "playSounds": "0"})",
                             R"({"language": 2, "showTitles": 1, "introCompleted": 1, "playSounds": 0)"}) {
        for (const std::string device : {"de", "fr"}) {
            machine.language = device;
            startWith(text);
            EXPECT_EQ(gGamestate->language, device == "de" ? Language::German : Language::English);
            EXPECT_EQ(gGamestate->titleMode, TitleMode::FirstVisit);
            EXPECT_TRUE(gGamestate->playSounds);
            EXPECT_FALSE(savestate().introCompleted);
            EXPECT_EQ(gGamestate->uiScale, 1.6875);
        }
    }
}

TEST_F(Settings, CanSilenceTheGame)
{
    playSound("pistole.wav");
    gGamestate->playSounds = false;
    playSound("levelup.wav");
    EXPECT_THAT(machine.sounds, ElementsAre("pistole.wav"));
}

using GameService = Settings;

// Money goes to 500, down to 300 and back to 500, which only equals the best and is not reported
// again. Defeated enemies add up, so 3 and then 4 are sent as 3 and 7.
TEST_F(GameService, HearsOnlyOfNewBests)
{
    earnMoney(500);
    payMoney(200);
    earnMoney(200);
    earnPoints(2);
    savestate().incLeaderBoardKilledEnemies(3);
    savestate().incLeaderBoardKilledEnemies(4);

    const auto submit = [](const char* board, int score) { return fmt::format("submitScore {} {}", board, score); };
    EXPECT_THAT(machine.recorder.calls,
                ElementsAre(submit(build::moneyLeaderboard, 500), submit(build::pointsLeaderboard, 2),
                            submit(build::enemiesLeaderboard, 3), submit(build::enemiesLeaderboard, 7)));
}

TEST_F(GameService, HearsNothingFromAPlayerWhoIsNotSignedInButBestsAreKept)
{
    machine.recorder.signedIn = false;
    earnMoney(500);
    achievementCompleted(Achievement::BuyCar);
    achievementIncrement(Achievement::Escapes);
    EXPECT_THAT(machine.recorder.calls, IsEmpty());

    // Reads the settings from disk again, so the 500 must have been saved when it was earned and
    // not merely kept in memory.
    initGameState();
    EXPECT_EQ(savestate().leaderBoardMoney, 500);
}

TEST_F(GameService, KnowsEachAchievementByAnIdentifierOfItsOwn)
{
    // A set drops duplicates, so its size matches only if no identifier occurs twice. The + 1
    // relies on SmuggleSuitcase being the last enumerator and on counting from 0.
    const std::set<std::string> identifiers(build::achievements.begin(), build::achievements.end());
    EXPECT_EQ(identifiers.size(), static_cast<std::size_t>(Achievement::SmuggleSuitcase) + 1);
}

} // namespace
} // namespace korvash
