/*
 * Checks the options page and the files behind it: the settings, the current game and the save
 * slots. Each test starts on that page with three seated players and works it by the texts of its
 * buttons, which change with the language. What should last is checked by starting anew or by
 * reading the files separately, because the values in memory would not show whether anything was
 * written. The tests for the slots also damage, remove or block files to see that a failure is
 * reported and the game stays as it was.
 */
#include "core/links.h"
#include "core/tables.h"
#include "engine/files.h"
#include "turn/hub_test.h"
#include "turn/intro_scene.h"
#include "ui/input.h"

#include <filesystem>

namespace korvash {
namespace {

using testing::ElementsAre;

class OptionsPage : public HubTest {
protected:
    OptionsPage() { open(Options); }

    /// Forgets whatever has not been written to a file.
    void reloadFromFiles()
    {
        startBare();
        ASSERT_TRUE(gGamestate->savestate->readCurrentGame(currentGameFile));
    }

    // Waits after the tap because a list that has just opened does not take taps yet.
    void openList(const char* option)
    {
        tap(option);
        wait(0.5);
    }
};

TEST_F(OptionsPage, SettingsChangeAtOnceAndAreKept)
{
    tap("Sound: on");
    // The label shows the current mode and a tap moves to the next. Four taps go once round the
    // three modes and one further, so the mode ends at "only new".
    for (const char* mode : {"never", "only new", "always", "never"})
        tap(fmt::format("Show title graphics: {}", mode));
    tap("Language: English");
    EXPECT_EQ(monate[6], "Juni");
    EXPECT_TRUE(offers("Sound: aus"));
    EXPECT_TRUE(offers("Titelgrafik zeigen: nur neue"));
    tap("Zurück");
    EXPECT_TRUE(showsPicture("mainMenu2d.png"));

    // Builds the state anew from the settings file; what is checked below must therefore have been
    // saved by the taps.
    initGameState();
    EXPECT_FALSE(gGamestate->playSounds);
    EXPECT_EQ(gGamestate->titleMode, TitleMode::FirstVisit);
    EXPECT_EQ(gGamestate->language, Language::German);
}

TEST_F(OptionsPage, TheMaximumScoreIsAtLeastOneAndSavedWithTheGame)
{
    tap("Maximum score: 25");
    EXPECT_FALSE(offers("Back"));
    EXPECT_FALSE(boxOnScreen(*find<Input>()).intersects(boxOnScreen(*findAll<MenuItem>().at(2))));
    // A 0 is refused and the field stays open, which is why the next number can be typed straight
    // away.
    typeNumber(0);
    typeNumber(999'999'999);
    EXPECT_TRUE(offers("Maximum score: 999999999"));
    reloadFromFiles();
    EXPECT_EQ(maxpoint, 999'999'999);
}

TEST_F(OptionsPage, ANewGameNeedsAYes)
{
    tap("Start new game");
    tapNo();
    // This tap also shows that the No led back to the options.
    tap("Start new game");
    tapYes();
    EXPECT_TRUE(find<IntroScene>());
}

TEST_F(OptionsPage, DeletingAPlayerMovesTheOthersUpAndFreesTheLastRecord)
{
    // Gang 3 is on turn and owns a business, so the test can see where both end up once the gang
    // before it is gone.
    current_gang = 3;
    bande[3].geschaeft = 230;
    openList("Delete player");
    tap("No-one");
    EXPECT_EQ(std::pair(anzahl_spieler, current_gang), std::pair(3, 3));

    openList("Delete player");
    const int rollsBefore = machine.rollsDrawn;
    tap("Ben");
    // Emptying the freed record must not use up dice, or the deletion would change later rolls.
    EXPECT_EQ(machine.rollsDrawn, rollsBefore);
    // Cleo's record moves from 3 to 2 with all it holds, and record 3 returns to its initial
    // values.
    EXPECT_EQ(bande[2].geschaeft, 230);
    EXPECT_EQ(bande[3].geschaeft, 0);
    EXPECT_EQ(bande[3].leader().name, "Andre1");

    reloadFromFiles();
    // The deletion has saved the game by itself. Number 3 no longer exists among two players, so
    // the turn goes to gang 1.
    EXPECT_EQ(std::pair(anzahl_spieler, current_gang), std::pair(2, 1));
    EXPECT_EQ(bande[2].leader().name, "Cleo");
}

TEST_F(OptionsPage, DeletingEveryoneStartsANewGame)
{
    for (const char* leader : {"Cleo", "Ada", "Ben"}) {
        openList("Delete player");
        tap(leader);
    }
    EXPECT_TRUE(find<IntroScene>());
}

TEST_F(OptionsPage, TheInformationWindowOpensItsLinks)
{
    tap("KORVASH information");
    // The window stays open after each link, so all three can be tapped in a row.
    tap(links::webAddress());
    tap(links::mailAddress());
    tap("Privacy Policy");
    EXPECT_THAT(machine.recorder.calls, ElementsAre("openURL " + links::website(), "openURL " + links::supportMail(),
                                                    "openURL " + links::privacyPolicy()));
    tapOk();
    EXPECT_TRUE(offers("Back"));
}

class SaveSlots : public OptionsPage {
protected:
    void pick(const char* option, int slot)
    {
        openList(option);
        // Slots are found by their number, not by their label, because the label depends on
        // whether and in which language a slot was saved.
        tapTag(slot);
    }

    void dismiss(const char* report)
    {
        EXPECT_THAT(page(), HasSubstr(report));
        tapOk();
    }

    static std::string storedLabel(int slot)
    {
        // Reads the settings file into an object of its own, so the label is the stored one and
        // not the one in memory.
        Savestate stored;
        stored.read();
        return stored.slot[slot];
    }
};

TEST_F(SaveSlots, ADoubleTapOnAnOptionNeitherLoadsNorDeletes)
{
    pick("Save game", 1);
    dismiss("successfully saved");
    // Differs from the saved amount, so a load by accident would show.
    gang().geld = 4711;

    // Here the first slot, and the third player, come to lie over the option that lists them.
    for (const auto& [place, cancel] : {std::pair{Vec2{420, 640 - 210}, "Cancel"}, {{420, 640 - 325}, "No-one"}}) {
        tapAt(place);
        // The second tap lands on the list while it is still too new to take taps. After the
        // longer wait below, the list must be open and unused.
        wait(0.2);
        tapAt(place);
        wait(0.5);
        tap(cancel);
    }
    EXPECT_EQ(gang().geld, 4711);
    EXPECT_EQ(anzahl_spieler, 3);
}

TEST_F(SaveSlots, ASlotBringsBackTheGameAsItWasSaved)
{
    pick("Load game", 3);
    // Neither this pick nor the one before may put up a report, as the next pick taps an option
    // without an OK in between.
    pick("Save game", 6);
    current_gang = 2;
    pick("Save game", 3);
    dismiss("successfully saved");
    EXPECT_EQ(storedLabel(3), "Save state 3");

    // Changes the player, their number and the month, so that each of them must come back from the
    // slot.
    current_gang = anzahl_spieler = 1;
    monat = 11;
    pick("Load game", 3);
    dismiss("successfully loaded");
    tap("Back");
    EXPECT_THAT(page(), HasSubstr("Wolves - 2000 EUR - June 2024"));
    EXPECT_EQ(anzahl_spieler, 3);
}

TEST_F(SaveSlots, OverwritingNeedsAYes)
{
    pick("Save game", 2);
    tapOk();
    const auto first = readFile(writablePath(slotFile(2)));

    gang().geld = 7;
    // From here on the texts are German. A label written anew would therefore read differently
    // from the first one.
    tap("Language");
    pick("speichern", 2);
    tapNo();
    EXPECT_EQ(readFile(writablePath(slotFile(2))), first);
    EXPECT_EQ(storedLabel(2), "Save state 2");

    pick("speichern", 2);
    tapYes();
    EXPECT_NE(readFile(writablePath(slotFile(2))), first);
    // The label is in the language of the moment of saving and does not follow a later change.
    EXPECT_EQ(storedLabel(2), "Spielstand 2");
}

TEST_F(SaveSlots, ADamagedOrMissingSlotIsReportedAndLeavesTheGameAlone)
{
    pick("Save game", 1);
    tapOk();
    gang().geld = 7;

    const std::string file = writablePath(slotFile(1));
    // Cuts the file off in the middle, so it can be opened but holds no complete game.
    std::filesystem::resize_file(file, 100);
    pick("Load game", 1);
    dismiss("could not be loaded");

    std::filesystem::remove(file);
    pick("Load game", 1);
    dismiss("could not be loaded");
    EXPECT_EQ(gang().geld, 7);
    EXPECT_EQ(storedLabel(1), "Save state 1");
}

TEST_F(SaveSlots, TheSlotsOutliveADamagedSettingsFile)
{
    pick("Save game", 2);
    tapOk();
    std::filesystem::resize_file(writablePath(settingsFile), 10);
    // The seated players are forgotten here, so the name at the end can only come from the slot.
    startBare();
    open(Options);

    pick("Save game", 2);
    // The question shows that the slot still counts as taken, although the settings file no longer
    // lists it.
    EXPECT_TRUE(shows("overwrite"));
    tapNo();
    openList("Load game");
    tap("Save state 2");
    dismiss("successfully loaded");
    EXPECT_EQ(gang().name, "Sharks");
}

TEST_F(SaveSlots, AFailedSaveIsReportedAndLeavesFileAndLabelAlone)
{
    pick("Save game", 1);
    tapOk();
    const auto first = readFile(writablePath(slotFile(1)));

    gang().geld = -1; // A game that could not be loaded again is not written.
    // With the language changed, a label renewed in spite of the failure would be noticed.
    tap("Language");
    pick("speichern", 1);
    tapYes();
    dismiss("konnte nicht gespeichert werden");
    EXPECT_EQ(readFile(writablePath(slotFile(1))), first);
    EXPECT_EQ(storedLabel(1), "Save state 1");
    openList("laden");
    EXPECT_TRUE(offers("Save state 1"));
}

TEST_F(SaveSlots, ASaveWhoseLabelCannotBeKeptHasFailed)
{
    std::filesystem::remove(writablePath(settingsFile));
    // A directory in the place of the settings file makes writing it fail, while the slot's own
    // file can still be written.
    std::filesystem::create_directory(writablePath(settingsFile));
    pick("Save game", 4);
    dismiss("could not be saved");
    EXPECT_EQ(gGamestate->savestate->slot[4], "");
}

} // namespace
} // namespace korvash
