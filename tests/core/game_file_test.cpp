/*
 * Takes saved games through text, memory and disk and back. gameFromText fills the global game
 * state from plain JSON and gameToText turns that state back into text, while autosave and the
 * Savestate methods do the same with scrambled files. Most tests load midGame or a slightly
 * altered copy of it, then look at the globals or at the written bytes. Two rules run through
 * them: a refused load leaves the state as it was, and a game that loads can be saved and loaded
 * again.
 */
#include "core/amounts.h"
#include "core/equipment.h"
#include "core/game_format.h"
#include "core/gangsters.h"
#include "core/scrambling.h"
#include "engine/files.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <filesystem>
#include <regex>

namespace korvash {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Two players in the thick of it, with a different value in every field that allows one.
const std::string midGame = R"({
    "anzahl_spieler": 2, "current_gang": 2, "blueten_besitz": 1, "entfuehrung": 0, "bandenkrieg": 7,
    "monat": 12, "jahr": 2031, "maxpoint": 999999999, "gangster52": 1,
    "w_angebot1": 114, "w_angebot2": 113, "w_angebot3": 112, "w_angebot4": 111, "w_angebot5": 110,
    "bande2": {
        "name": "Die \"Bären\" \\ 🐻\n", "punkte": 2147483647, "status": 10, "anzahl": 2,
        "mitglied2": {"name": "", "e": 0, "k": 99, "i": 98, "b": 97, "waffe": 9, "pass": 1},
        "geld": 2147483646, "xpos": 43, "ypos": 40, "kommt": 111, "hotel": 132, "miete": 11, "knast": 12,
        "arbeit": 13, "urlaub": 14, "urlaubsz": 10, "fahrzeug": 18, "alkohol": 15, "diebesgut": 16, "automatic": 1,
        "erp_ort": 260, "erp_geld": 17, "deport": 270, "lgeld": 18, "deport_pol": 100, "lgeld_pol": 19,
        "bestech": 20, "kredit": 21, "geschaeft": 230, "kreditort": 231, "kreditdauer": 5, "kapital": 22, "kind": 1,
        "deal_casino": 194, "deal_casinod": 2, "deal_casinoart": 3, "deal_bank": 145, "deal_schmuggel": 23
    }
})";

class GameFile : public GameTest {
protected:
    // Bound while the fixture is being built, right after the GameTest base, so gGamestate has to
    // exist once that base is constructed; SetUp would be too late.
    const Savestate& savestate = *gGamestate->savestate;

    static std::string bytesOf(const std::string& name) { return readFile(writablePath(name)).value(); }

    // Proves that a refused text left no trace. A successful load sets schritte to 0, so the 7
    // would expose one that began to change the state before it failed. Starting a new game draws
    // dice, so the roll counter would expose defaults that were rolled too early. The message is
    // cut to 200 characters because some of the texts are huge.
    void expectRejected(const std::string& text)
    {
        schritte = 7;
        const auto before = gameToText();
        const int rollsBefore = machine.rollsDrawn;
        EXPECT_FALSE(gameFromText(text)) << text.substr(0, 200);
        EXPECT_EQ(gameToText(), before);
        EXPECT_EQ(schritte, 7);
        EXPECT_EQ(machine.rollsDrawn, rollsBefore);
    }
};

TEST_F(GameFile, EveryValueReachesItsField)
{
    // These start values differ from what the load must leave behind. midGame names neither
    // schritte nor haus and lists gangster 52 as hired but not gangster 1, so they have to be
    // reset, not just left alone.
    schritte = 7;
    haus = 132;
    gangster[1].angeheuert = true;

    ASSERT_TRUE(gameFromText(midGame));

    EXPECT_THAT((std::array{anzahl_spieler, current_gang, monat, jahr, maxpoint}),
                ElementsAre(2, 2, 12, 2031, 999999999));
    // Flags are stored as numbers, and a value other than 0 or 1 still loads: the 7 in bandenkrieg
    // becomes true.
    EXPECT_THAT((std::array{blueten_besitz, entfuehrung, bandenkrieg}), ElementsAre(true, false, true));
    // Dealers count from 1; entry 0 stays 0.
    EXPECT_THAT(w_angebot, ElementsAre(0, 114, 113, 112, 111, 110));
    EXPECT_TRUE(gangster[52].angeheuert && !gangster[1].angeheuert);
    EXPECT_TRUE(schritte == 0 && haus == 0);

    const bandentyp& g = gang();
    const spielertyp& m = g.mitglied[2];
    EXPECT_EQ(g.name, "Die \"Bären\" \\ 🐻\n");
    // The side is stored as a character code: 111 is 'o', which has to arrive as Side::Top.
    EXPECT_TRUE(g.kommt == Side::Top && g.automatic && m.pass);
    EXPECT_THAT((std::array{m.e, m.k, m.i, m.b, m.waffe}), ElementsAre(0, 99, 98, 97, 9));
    EXPECT_THAT((std::array{g.punkte, g.status, g.anzahl, g.geld, g.xpos, g.ypos, g.urlaubsz, g.fahrzeug}),
                ElementsAre(maxAmount, 10, 2, maxAmount - 1, 43, 40, 10, 18));
    EXPECT_THAT((std::array{g.miete, g.knast, g.arbeit, g.urlaub, g.alkohol, g.diebesgut, g.erp_geld, g.lgeld,
                            g.lgeld_pol, g.bestech, g.kredit, g.kapital, g.deal_schmuggel}),
                ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23));
    EXPECT_THAT(
        (std::array{g.hotel, g.erp_ort, g.deport, g.deport_pol, g.geschaeft, g.kreditort, g.deal_casino, g.deal_bank}),
        ElementsAre(132, 260, 270, 100, 230, 231, 194, 145));
    EXPECT_THAT((std::array{g.kreditdauer, g.kind, g.deal_casinod, g.deal_casinoart}), ElementsAre(5, 1, 2, 3));
}

TEST_F(GameFile, ComesBackByteForByte)
{
    ASSERT_TRUE(gameFromText(midGame));
    ASSERT_TRUE(savestate.writeCurrentGame(slotFile(5)));
    // Wipes the loaded game, so what autosave writes further down can come only from the slot
    // file.
    init_new_game();

    ASSERT_TRUE(savestate.readCurrentGame("saveState5.json"));
    ASSERT_TRUE(autosave());

    EXPECT_EQ(bytesOf("currentGame.json"), bytesOf("saveState5.json"));
    const std::string text = unscramble(bytesOf("currentGame.json"));
    // midGame has no bande1, so this part shows the new-game values that filled the gap. It also
    // fixes the indentation and the order of the keys.
    EXPECT_THAT(text, HasSubstr(R"(
    "gangster52": 1,
    "bande1": {
        "name": "Killer1",
        "punkte": 0,
        "status": 0,
        "anzahl": 1,
        "mitglied1": {
            "name": "Pedro1",
)"));
    EXPECT_THAT(text, HasSubstr("Bären"));
    EXPECT_THAT(text, testing::EndsWith("\"deal_schmuggel\": 23\n    }\n}"));
    // With two players and two members, entries beyond those counts are not written.
    EXPECT_THAT(text, Not(testing::AnyOf(HasSubstr("bande3"), HasSubstr("mitglied3"))));
}

TEST_F(GameFile, WhatIsMissingOrOfTheWrongTypeIsAsInANewGame)
{
    // None of these is an integer that fits an int. 2147483648 is one above the largest,
    // -2147483649 one below the smallest, and 3.0 and 3e0 do not count as integers although their
    // value is whole.
    for (const char* value : {"true", "null", "\"3\"", "3.0", "3e0", "2147483648", "-2147483649", "[3]",
                              "0.00000000000000000001e-2147483639"}) {
        // Set to something other than 25 each time, so the expected 25 must come from this load
        // and not from the state before it.
        maxpoint = 1;
        ASSERT_TRUE(gameFromText(fmt::format(R"({{"maxpoint": {0}, "bande1": {0}}})", value))) << value;
        EXPECT_EQ(maxpoint, 25) << value;
    }

    // Two of the four car dealers are given, 103 and 102. The load has to hand the remaining 100
    // and 101 to the other two places without a duplicate, in whichever order the dice decide. The
    // gang claims ten members but describes none, so the tenth gets the default weapon.
    ASSERT_TRUE(gameFromText(R"({"a_angebot1": 103, "a_angebot2": 102, "bande1": {"name": 5, "anzahl": 10}})"));
    EXPECT_EQ(anzahl_spieler, 4);
    EXPECT_EQ(gang().name, "Killer1");
    EXPECT_EQ(gang().mitglied[10].waffe, Weapon::Hands);
    EXPECT_THAT(a_angebot, UnorderedElementsAre(0, 100, 101, 102, 103));
}

TEST_F(GameFile, ADamagedOneChangesNothing)
{
    // gameFromText expects plain text, so the scrambled copy counts as damage here. The 900,000
    // open brackets would exhaust the stack of a parser that calls itself for each level.
    for (const std::string& text : {std::string(), std::string("[]"), std::string("7"), midGame + "x",
                                    std::string("{\"monat\": 1,}"), scramble(midGame), std::string(900'000, '[')})
        expectRejected(text);
    // Cuts the text after 1, 8, 15 and so on bytes, so the end falls inside keys, strings, numbers
    // and nested objects.
    for (std::size_t length = 1; length < midGame.size(); length += 7)
        expectRejected(midGame.substr(0, length));

    EXPECT_FALSE(savestate.readCurrentGame("missing.json"));
    // Trailing blanks are legal in JSON, so it is the size of this file, not its syntax, that has
    // to get it refused.
    ASSERT_TRUE(replaceFile(writablePath("huge.json"), scramble(midGame + std::string(2'000'000, ' '))));
    EXPECT_FALSE(savestate.readCurrentGame("huge.json"));
}

TEST_F(GameFile, UnknownKeysAreIgnoredHoweverDeep)
{
    // The brackets are balanced this time, so the value is valid and must be skipped. Reading
    // monat after it shows that the parser goes on at the right place.
    EXPECT_TRUE(gameFromText("{\"x\":" + std::string(200'000, '[') + std::string(200'000, ']') + ",\"monat\":3}"));
    EXPECT_EQ(monat, 3);
}

// Alters one key of midGame at a time. Some values are impossible only beside others: current_gang
// 3 exceeds the two players, and w_angebot1 113 repeats w_angebot2. For kommt, 'r' + 256 would
// turn into a plain 'r' if it were cut to one byte before the check. xpos 46 and ypos 41 lie one
// past the edges of the map.
TEST_F(GameFile, OneWithAnImpossibleValueChangesNothing)
{
    // clang-format off
    const std::pair<std::string, std::vector<int>> impossible[] = {
        {"anzahl_spieler", {0, 5, maxAmount}}, {"current_gang", {0, 3}}, {"monat", {0, 13}}, {"jahr", {maxAmount}},
        {"maxpoint", {0}}, {"w_angebot1", {109, 115, 113}}, {"anzahl", {-1, 0, 11, maxAmount}}, {"status", {-1, 11}},
        {"punkte", {-1}}, {"geld", {-1}}, {"kapital", {-2000}}, {"knast", {-1}}, {"kreditdauer", {-maxAmount - 1}},
        {"xpos", {0, 46}}, {"ypos", {0, 41}}, {"kommt", {'x', 'r' + 256}}, {"urlaubsz", {0, 11}},
        {"fahrzeug", {0, 19}}, {"hotel", {-1, 5, 280}}, {"deport", {179}}, {"deal_casinoart", {4}},
        {"e", {-1, maxAmount}}, {"i", {-1, 100}}, {"waffe", {0, 10}},
    };
    // clang-format on
    for (const auto& [key, values] : impossible) {
        for (const int value : values) {
            const std::string entry = fmt::format("\"{}\": {}", key, value);
            SCOPED_TRACE(entry);
            // The quotes around the key keep "e" from matching the end of "punkte". A key that
            // occurs more than once is replaced everywhere. If the pattern matched nothing, the
            // untouched game would load and the test would fail.
            expectRejected(std::regex_replace(midGame, std::regex('"' + key + "\": \\d+"), entry));
        }
    }
}

// The same cell can be fine by car and impossible on foot: lanes, and the two crossings that lanes
// ring, load only with a vehicle. Corners, the tower and the inside of a building are refused even
// by car.
TEST_F(GameFile, AGangStandsOnlyWhereTheGameCanLeaveIt)
{
    struct Case {
        const char* where;
        Cell cell;
        int vehicle;
        bool loads;
    };
    const Case cases[] = {
        {"the start, on foot", {25, 20}, Vehicle::Feet, true},
        {"the exit of the northern station", {7, 4}, Vehicle::Feet, true},
        {"the exit of the southern station, by car", {38, 39}, Vehicle::Tiny, true},
        {"before a car dealer's door, on foot", {13, 6}, Vehicle::Feet, true},
        {"a highway crossing that a road leads to, on foot", {16, 10}, Vehicle::Feet, true},
        {"a highway crossing that a road leads to, by car", {16, 11}, Vehicle::Tiny, true},
        {"the western crossing that lanes ring, by car", {3, 10}, Vehicle::Tiny, true},
        {"the eastern crossing that lanes ring, by car", {41, 11}, Vehicle::Tiny, true},
        {"the western crossing that lanes ring, on foot", {3, 10}, Vehicle::Feet, false},
        {"its lower right, on foot", {4, 11}, Vehicle::Feet, false},
        {"the eastern crossing that lanes ring, on foot", {40, 10}, Vehicle::Feet, false},
        {"its lower right, on foot", {41, 11}, Vehicle::Feet, false},
        {"a highway lane, by car", {2, 10}, Vehicle::Tiny, true},
        {"a highway lane, on foot", {2, 10}, Vehicle::Feet, false},
        {"the lawn in a corner", {1, 1}, Vehicle::Tiny, false},
        {"the control tower", {44, 12}, Vehicle::Tiny, false},
        {"inside a car dealer", {13, 4}, Vehicle::Tiny, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.where);
        std::string text = midGame;
        // midGame holds these three keys once, in bande2, so that gang is the one being moved.
        for (const auto& [key, value] :
             {std::pair{"xpos", each.cell.column}, {"ypos", each.cell.row}, {"fahrzeug", each.vehicle}})
            text = std::regex_replace(text, std::regex(fmt::format("\"{}\": \\d+", key)),
                                      fmt::format("\"{}\": {}", key, value));
        if (!each.loads) {
            expectRejected(text);
            continue;
        }
        ASSERT_TRUE(gameFromText(text));
        EXPECT_EQ(bande[2].cell(), each.cell);
        // A position that loads must also be accepted when the game is turned back into text.
        EXPECT_TRUE(gameToText());
    }
}

// Changes one byte of midGame per round. A text that still loads may have lost a value to a
// default, so the result is compared not with the input but with a second trip through text, which
// must change nothing.
TEST_F(GameFile, WhateverLoadsCanBeSavedAndLoadedAgain)
{
    constexpr std::string_view alphabet = "0123456789-.e\"\\{}[]:, \xff";
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int loaded = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = midGame;
        // The right side of an assignment is evaluated first, so the first draw picks the
        // character and the second its place. The \xff at the end of the alphabet is never valid
        // in UTF-8.
        text[random() % text.size()] = alphabet[random() % alphabet.size()];
        if (!gameFromText(text))
            continue;
        ++loaded;
        const auto saved = gameToText();
        ASSERT_TRUE(saved && gameFromText(*saved)) << text;
        ASSERT_EQ(gameToText(), saved);
    }
    // Keeps the test from passing without testing anything, as it would if nearly every altered
    // text were refused.
    EXPECT_GT(loaded, 100);
}

TEST_F(GameFile, AFailedWriteIsReportedAndKeepsTheOldGame)
{
    ASSERT_TRUE(autosave());
    const std::string good = bytesOf(currentGameFile);

    // A negative amount is refused on loading, so writing it would replace a good file with a
    // useless one.
    gang().geld = -1;
    EXPECT_FALSE(autosave()) << "a game that would not load again";

    // A valid amount again, but a new one, so a write that went through would show in the final
    // comparison.
    gang().geld = 1234;
    // A directory in the draft's place cannot be opened as a file for writing.
    std::filesystem::create_directory(writablePath("currentGame.json.tmp"));
    EXPECT_FALSE(autosave()) << "no way to write the draft";

    EXPECT_EQ(bytesOf(currentGameFile), good);
}

} // namespace
} // namespace korvash
