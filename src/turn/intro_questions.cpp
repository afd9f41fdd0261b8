// The wizard's questions about the game as a whole.
#include "turn/intro_scene.h"

#include "core/game.h"
#include "core/host_bridge.h"
#include "ui/input.h"
#include "ui/utils.h"

namespace korvash {

void IntroScene::introSetMaxPoints()
{
    // Removing the button also calls off the wait that runs on it. Otherwise a tap would open this
    // question and the timer would open it again.
    skipButton->removeFromParent();

    Window& box = openWindow({500, 200}, {"Maximale Punktzahl", "Maximum score"});
    const auto question = Graph::outtextxy(
        box, 40, 495, {"Bis zu welcher Punktzahl willst Du spielen?", "To which maximum score do you want to play?"});
    // The input follows the question, whose width differs by language. A width of 600 at scale 2
    // gives 300 + 60 = 360, which is 20 past the end of a text that starts at 40.
    box.add(Input::createWithPosition({question->size.width / uiScale() + 60, 495}, 1, highestMaxPoint,
                                      {this, &IntroScene::introSetMaxPointsResult}));
}

void IntroScene::introSetMaxPointsResult(int points)
{
    maxpoint = points;
    introNumberOfPlayers();
}

void IntroScene::introNumberOfPlayers()
{
    openPlayersWindow(200).add(
        Buttons::eins2vier({70, 495}, {"Wie viele Spieler wollen mitspielen?", "How many players want to join in?"},
                           {this, &IntroScene::introNumberOfPlayersResult}));
}

void IntroScene::introNumberOfPlayersResult(int players)
{
    // nextPlayer compares against this to decide whether another player is to be entered.
    anzahl_spieler = players;
    NativeUtils::analyticLogStartGame(players);
    introHeadStart();
}

/// Opens over the last question, whose shade stays to dim the picture for the rest of the wizard.
void IntroScene::introHeadStart()
{
    openWindow({600, 200}, {"Startkapital", "Head start"})
        .add(Buttons::janein({40, 495},
                             {"Willst Du dieses Spiel mit 100000 EUR Startkapital starten?",
                              "Do you want to use head start (start with 100000)?"},
                             {this, &IntroScene::introHeadStartYesNo}));
}

void IntroScene::introHeadStartYesNo(int answer)
{
    // Holds for all players: equipPlayer reads it for each one and gives either 100000 or a rolled
    // sum from about 5000 up.
    headStart = answer == Yes;
    enterPlayer();
}

/// Takes the place of the current window.
Window& IntroScene::openPlayersWindow(float height)
{
    closeWindow();
    return openWindow({500, height}, {"Spieler-Eingabe", "Players input"});
}

} // namespace korvash
