// Watches a game from tap to tap: throws if something is broken, and writes down where the game has been.
#pragma once

#include "soak/view.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace korvash::soak {

/// What one or more games came to.
struct Record {
    /// Has every place, none of them entered.
    Record();

    std::map<std::string, int> entered; ///< visits to each kind of building and of maze
    std::map<std::string, int> counted; ///< taps, turns, battles and the like
    std::set<std::string> layoutFlaws;
};

/// As the record calls it.
std::string nameOf(BuildingKind kind);

class Referee {
public:
    /// Before every tap, and while the player waits.
    void check(const View& view);

    Record record;
    /// Called while a flaw that is new to this game is still on the screen.
    std::function<void()> onLayoutFlaw = [] {};

private:
    void noteScene(const View& view);
    void checkAutosave();
    void checkPage(const View& view);

    std::weak_ptr<Node> scene;
    std::size_t depth = 0;
    int looksAtScene = 0;
    std::string autosaved;
};

} // namespace korvash::soak
