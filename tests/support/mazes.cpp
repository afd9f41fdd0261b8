/*
 * Ends the running maze by calling its gameOver directly, then lets the driver run until the maze
 * object is gone.
 */
#include "support/mazes.h"

#include "core/game.h"
#include "encounters/maze_scene.h"

namespace korvash {
namespace {

MazeScene& runningMaze(const Driver& driver)
{
    auto* maze = Driver::find<MazeScene>();
    if (!maze)
        throw std::runtime_error("no maze is running on this page:\n" + driver.page());
    return *maze;
}

void waitUntilClosed(Driver& driver, MazeScene& maze)
{
    // The weak pointer neither keeps the maze alive nor touches it once freed, as the reference
    // would.
    driver.waitUntil([open = maze.weak_from_this()] { return open.expired(); }, 2);
}

} // namespace

void winMaze(Driver& driver, MazeLoot loot)
{
    MazeScene& maze = runningMaze(driver);
    maze.gameOver(true);
    // Other kinds leave both totals as they are.
    if (maze.type() == MAZE_CONTAINER || maze.type() == MAZE_DIEBSTAHL) {
        container_anzahl = loot.boxes;
        container_bezahlung = loot.value;
    }
    waitUntilClosed(driver, maze);
}

void loseMaze(Driver& driver)
{
    MazeScene& maze = runningMaze(driver);
    maze.gameOver(false);
    waitUntilClosed(driver, maze);
}

} // namespace korvash
