// Ends the running maze, of any kind, for tests that are about what comes after it. Each returns once the maze has
// reported and closed, and throws if no maze is running.
//
// Ending a maze draws no rolls, but starting one does (its level, and the pictures of any goods). So script the rolls
// of the result page when the maze is already running:
//     tap("Steal containers");
//     script({3});
//     winMaze(*this, {.boxes = 6, .value = 3000});
#pragma once

#include "support/driver.h"

namespace korvash {

/// What a won run for containers or goods brings. The other kinds ignore it.
struct MazeLoot {
    int boxes = 0;
    int value = 0; ///< of all of them together
};

void winMaze(Driver& driver, MazeLoot loot = {});
void loseMaze(Driver& driver);

} // namespace korvash
