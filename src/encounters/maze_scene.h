// The maze: one figure, four arrows, and six games to play with them, from shaking off the police to stopping a train.
#pragma once

#include "encounters/maze_board.h"
#include "encounters/maze_train.h"

namespace korvash {

/// What `container_anzahl` holds after a run for containers or goods has failed.
inline constexpr int containerRunFailed = 99;

/// Unlike the scenes that start it, a maze does not save the game.
class MazeScene : public Layer {
public:
    /// A level below 1 is a random one. When `onResult` runs, the results are set and the maze is about to close.
    static std::shared_ptr<Scene> createSceneWithType(MazeType type, TargetCallback onResult, int level);

    MazeScene(MazeType type, const MazeLevel& level, TargetCallback onResult);
    void init();

    MazeType type() const { return mazeType; }
    /// The level as it stands by now.
    const MazeLevel& level() const { return state; }

    /// Sets the results and closes the maze a moment later. Only the first call counts.
    void gameOver(bool success);

protected:
    void update(float seconds) override;

private:
    /// Containers and goods are counted and paid for.
    bool bringsLoot() const { return mazeType == MAZE_CONTAINER || mazeType == MAZE_DIEBSTAHL; }
    bool hasBoxes() const { return bringsLoot() || mazeType == MAZE_ZUG; }
    bool hasExit() const { return bringsLoot() || mazeType == MAZE_SCHLEICHEN; }
    bool windowOpen() const { return endWindow != nullptr; }
    bool trainRunning() const { return train != nullptr; }

    // Setting up and taking input, in maze_scene.cpp.
    void addFigures();
    void createButtons();
    void createClock();
    void showTime();
    void directionCallback(int direction);
    void giveUpCallback();
    void giveUpYesNo(int answer);
    void gameOverContinue();

    // What goes on by itself, in maze_play.cpp.
    bool touchesSomeone() const;
    void runClock(float seconds);
    void timeIsUp();
    void moveOpponents(float seconds);
    void runTrain();
    void watchTrain();

    MazeType mazeType;
    MazeLevel state;
    TargetCallback resultTarget;

    std::shared_ptr<MazeBoard> tileBatch;
    std::shared_ptr<Sprite> playerSprite;
    std::vector<std::shared_ptr<Sprite>> opponentSprites; ///< the four pursuers or guards, the boy, or nobody
    std::shared_ptr<MailTrain> train;                     ///< once it runs
    std::shared_ptr<Menu> buttonMenu;
    std::shared_ptr<Window> endWindow; ///< while it is open, the maze stands still
    std::shared_ptr<Label> timeLabel;  ///< null where there is no time limit

    bool started = false; ///< everyone waits for the player's first move
    bool ended = false;
    float remaining = 0; ///< seconds
    float stepClock = 0; ///< seconds since the opponents' last step
};

} // namespace korvash
