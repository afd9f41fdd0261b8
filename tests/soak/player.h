// Someone who plays a whole game, from the first launch to the victory page. He may look into the game's records to
// make up his mind, but all that he does to the game is tap, type, wait, and close and reopen it.
#pragma once

#include "core/game.h"
#include "soak/dice.h"
#include "soak/experience.h"
#include "soak/referee.h"
#include "soak/routes.h"
#include "support/driver.h"

namespace korvash {
class BattleScene;
class MazeScene;
} // namespace korvash

namespace korvash::soak {

/// Any 24 seeds in a row have every mix of players, language and screen. Seeds 24 to 47, 72 to 95 and so on play
/// with long names.
struct Setup {
    Setup(unsigned seed, Dice& dice);
    std::string describe() const;

    int players;
    const char* language;
    Screen screen;
    int targetScore;
    bool headStart;
    /// As long as the wizard's field takes, in the widest letters.
    bool longNames;
};

/// The same seed is always the same game.
class Player {
public:
    explicit Player(unsigned seed);

    /// Throws as soon as something is wrong, and leaves the page on which it was.
    void playToVictory();

    Driver game;
    Referee referee;
    const Setup& setup() const { return wanted; }

private:
    // Hands and whims: player.cpp
    void beginScene(const View& view);
    void act(const View& view);
    bool misbehave();
    void reopen();
    void tap(const Node& node);
    void tapAt(Vec2 point);
    void tapArrow(const View& view, Direction direction);
    void wait(double seconds);
    void count(const char* what) { ++referee.record.counted[what]; }

    // Pages of text and buttons: player_pages.cpp
    void answer(const View& view);
    void answerWizard(const View& view);
    void answerHub(const View& view);
    void tapAnyButton(const View& view);
    int anyNumber(const Input& keypad);
    void typeNumber(const View& view, int number);
    void crackSafe(const View& view);

    // The city: player_city.cpp
    void drive(const View& view);
    int chooseDestination(const std::vector<Route>& routes);

    // Battles and mazes: player_battle.cpp, player_maze.cpp
    void fight(const View& view, BattleScene& battle);
    void runMaze(const View& view, const MazeScene& maze);

    Dice dice;
    Setup wanted;

    Experience experience;
    int pointsInAll = 0;                            ///< of all gangs, when the last visit ended
    double lastTap = 0;                             ///< on the machine's clock
    std::array<int, maxPlayers + 1> destinations{}; ///< each gang's, as building codes

    // These start afresh with every scene.
    std::weak_ptr<Node> scene;
    int movesInScene = 0;
    int skill = 0; ///< from 0, which is hopeless, to 9
    int wheel = 0; ///< of the safe
};

} // namespace korvash::soak
