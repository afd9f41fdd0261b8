// Launching, closing and taking the game up again, at any moment.
#include "engine/files.h"
#include "support/game_test.h"
#include "support/mazes.h"
#include "support/wizard.h"
#include "turn/intro_scene.h"
#include "turn/main_menu_scene.h"
#include "turn/next_month_scene.h"

#include <filesystem>

namespace korvash {
namespace {

// launch() starts the game without closing it first, as after a crash; restart() closes it
// properly, which gives it the chance to save.
class Launch : public GameTest {
protected:
    void startGame()
    {
        launch();
        setUpGame(*this, {"Ada", "Bea"});
    }

    // Enters the hand-over as if `player` had just finished. With two players, 1 hands over to Bea
    // and 2 ends the month.
    void endTurnOf(int player)
    {
        current_gang = player;
        director().replaceScene(createScene<NextMonthScene>());
        frame();
    }

    static bool atHub() { return find<MainMenuScene>() != nullptr; }
    static bool inWizard() { return find<IntroScene>() != nullptr; }
};

TEST_F(Launch, TheFirstOneOpensTheWizardInTheDevicesLanguage)
{
    machine.language = "de";
    launch();
    EXPECT_TRUE(showsPicture("intro1d/intro1d-1.bmp"));

    machine.language = "fr";
    launch();
    EXPECT_TRUE(showsPicture("intro1d/intro1d-1.bmp")) << "the saved language holds";

    // Without saved settings the device's language counts again, and French falls back to the
    // English pictures.
    std::filesystem::remove(writablePath(settingsFile));
    launch();
    EXPECT_TRUE(showsPicture("intro1e/intro1e-1.bmp"));
}

TEST_F(Launch, AGameThatWasSetUpIsResumedEvenAfterACrash)
{
    startGame();
    launch();
    EXPECT_TRUE(atHub());
    EXPECT_EQ(anzahl_spieler, 2);
    EXPECT_EQ(bande[2].name, "Bea's gang");

    // These changes exist only in memory, so finding them after the restart shows that closing
    // writes both the game and the settings.
    gang().geld = 123;
    gGamestate->playSounds = false;
    restart();
    EXPECT_EQ(gang().geld, 123);
    EXPECT_FALSE(gGamestate->playSounds);
}

TEST_F(Launch, AMissingOrDamagedGameLeadsToTheWizard)
{
    startGame();
    std::filesystem::remove(writablePath(currentGameFile));
    launch();
    EXPECT_TRUE(inWizard());

    startGame();
    // This time the file exists but breaks off after 500 bytes.
    std::filesystem::resize_file(writablePath(currentGameFile), 500);
    launch();
    EXPECT_TRUE(inWizard());
    restart();
    EXPECT_TRUE(inWizard());
}

TEST_F(Launch, ClosingInTheWizardNeverResumesHalfAGame)
{
    const std::function<void()> steps[]{[] {}, [&] { skipIntro(*this); }, [&] { answerQuestions(*this, 9, 2, false); },
                                        [&] { setUpPlayer(*this, "Cleo", "Cats"); }};
    // The first step does nothing, so the rounds begin with closing on the wizard's first picture
    // and go on to a player already set up.
    for (std::size_t taken = 1; taken <= std::size(steps); ++taken) {
        for (const auto close : {&Driver::restart, &Driver::launch}) {
            // Every round has a finished game on disk, which would bring up the hub if the wizard
            // left it resumable.
            startGame();
            director().replaceScene(createScene<IntroScene>());
            frame();
            for (const auto& step : std::span(steps).first(taken))
                step();
            (this->*close)();
            ASSERT_TRUE(inWizard()) << "after step " << taken;
        }
    }
}

TEST_F(Launch, TheBackgroundHoldsTheGameWhereItIs)
{
    startGame();
    endTurnOf(1);
    application.enterBackground();
    // With the file gone, the game can only carry on from memory.
    std::filesystem::remove(writablePath(currentGameFile));
    wait(10);
    application.enterForeground();
    // The ten seconds in the background must not count: the hand-over is still there after 1
    // second and gone after 1.6.
    wait(1);
    EXPECT_TRUE(shows("Player Bea"));
    wait(0.6);
    EXPECT_TRUE(atHub());
}

TEST_F(Launch, AMonthEndsOnceWhetherTheGameIsClosedOrCrashes)
{
    startGame();
    endTurnOf(2);
    launch();
    EXPECT_EQ(std::tuple(current_gang, monat), std::tuple(2, 6)) << "a crash goes back to the end of the last turn";

    endTurnOf(2);
    restart();
    EXPECT_TRUE(atHub());
    // Month 6 would mean that closing lost the month's end, and 8 that it ran twice.
    EXPECT_EQ(std::tuple(current_gang, monat), std::tuple(1, 7));
}

TEST_F(Launch, ANewRankIsSavedWithItsPoster)
{
    startGame();
    bande[2].punkte = 5;
    endTurnOf(1);
    // Long enough to get past the hand-over. Nothing is tapped before the crash, so the new status
    // must already be in the file.
    wait(1.6);
    launch();
    EXPECT_EQ(std::tuple(current_gang, gang().status), std::tuple(2, 2));
}

TEST_F(Launch, AnInterruptedDuelOrVictoryComesAgainAtTheNextMonthsEnd)
{
    // ASSERT_TRUE leaves only this lambda when it fails; the test itself goes on.
    const auto endMonth = [this] {
        ASSERT_TRUE(atHub());
        endTurnOf(2);
        tapOk();
    };
    const auto steal = [this](int containers) {
        tapOk();
        winMaze(*this, {.boxes = containers});
        tapOk();
    };

    startGame();
    bande[1].punkte = bande[2].punkte = 25;
    endMonth();
    tapOk();
    steal(4);
    tapOk();
    restart(); // in the second player's maze

    endMonth();
    EXPECT_THAT(page(), HasSubstr("duel:\nAda\nBea\n"));
    tapOk();
    // The duel starts afresh: had Ada's four containers from the interrupted one counted, Bea
    // could not win with 2 against 1.
    steal(1);
    steal(2);
    tapOk();
    EXPECT_TRUE(shows("The winner is Bea."));
    restart();

    // The duel was decided before the restart, so the victory appears at once, with no maze to
    // play.
    endMonth();
    EXPECT_TRUE(shows("The winner is Bea."));
    // Tapping the victory away finishes the game for good, which is why the restart finds nothing
    // to resume.
    tapAnywhere();
    restart();
    EXPECT_TRUE(inWizard());
}

} // namespace
} // namespace korvash
