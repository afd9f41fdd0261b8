/*
 * Watches a game from outside, one look at a time, and keeps the tally of what was visited and
 * found. Each look first settles whether the scene has changed, which is when visits are counted
 * and the autosave is read back. Then it tests the state of the game, and last the page itself. A
 * broken rule throws and so ends the run, while layout flaws are gathered in the record and play
 * goes on.
 */
#include "soak/referee.h"

#include "buildings/building_scene.h"
#include "core/game_format.h"
#include "core/saved_game.h"
#include "core/savestate.h"
#include "core/scrambling.h"
#include "encounters/battle_scene.h"
#include "encounters/maze_scene.h"
#include "engine/files.h"
#include "soak/layout.h"
#include "turn/city.h"

#include <stdexcept>
#include <utility>

namespace korvash::soak {
namespace {

// In the order of BuildingKind from CarDealer on, since nameOf uses the distance from there as
// index.
constexpr std::array buildingNames{
    "car dealer",       "weapon dealer", "pub",       "hotel",      "bank",        "counterfeiter", "underground",
    "police station",   "train station", "casino",    "playground", "supermarket", "harbour",       "loan shark",
    "department store", "villa",         "town hall", "airport"};
// Indexed directly by the maze's type, so the order must match those values.
constexpr std::array mazeNames{"escape maze", "catching maze", "container maze",
                               "theft maze",  "train maze",    "sneaking maze"};

/// Several times what the longest battle takes.
constexpr int mostLooksAtOneScene = 30'000;

void require(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

} // namespace

std::string nameOf(BuildingKind kind)
{
    return buildingNames.at(static_cast<int>(kind) - static_cast<int>(BuildingKind::CarDealer));
}

// Every place starts at 0, so that one never entered still appears in the output.
Record::Record()
{
    for (const char* name : buildingNames)
        entered[name] = 0;
    for (const char* name : mazeNames)
        entered[name] = 0;
}

void Referee::check(const View& view)
{
    // The weak pointer yields null once its scene is gone, so a new scene at the same address
    // still counts as new.
    if (scene.lock().get() != &view.scene) {
        noteScene(view);
        checkAutosave();
    }
    require(++looksAtScene < mostLooksAtOneScene, "no button leads out of this scene");

    for (const bandentyp& player : playingGangs())
        require(player.geld >= 0, "a gang has less than no money");
    require(SavedGame::capture().isPlayable(), "the game is in a state that would not be saved");
    checkPage(view);
}

// Compares the depth of the scene stack with that at the last change. A city that replaces a scene
// at the same depth is a drive. Only a deeper stack counts as entering, so coming back from a
// building to the city adds nothing.
void Referee::noteScene(const View& view)
{
    scene = view.scene.weak_from_this();
    looksAtScene = 0;
    const std::size_t before = std::exchange(depth, director().sceneCount());
    require(depth <= 3, "scenes are piling up");

    if (view.as<City>() && depth == before)
        ++record.counted["drives"];
    if (depth <= before)
        return;

    if (const auto* maze = view.as<MazeScene>())
        ++record.entered[mazeNames.at(maze->type())];
    else if (view.as<BuildingScene>())
        ++record.entered[nameOf(kindOf(haus))];
    else if (view.as<BattleScene>())
        ++record.counted["battles"];
}

// Bytes equal to those of the last reading are skipped, so the count is of changed autosaves, not
// of scene changes.
void Referee::checkAutosave()
{
    const auto bytes = readFile(writablePath(currentGameFile));
    require(bytes.has_value(), "there is no autosave");
    if (std::exchange(autosaved, *bytes) == *bytes)
        return;
    require(holdsPlayableGame(unscramble(*bytes)), "the autosave would not load");
    ++record.counted["autosaves read"];
}

// The counter has already been raised for this look, so the city is drawn on looks 1, 17, 33 and
// so on, its first included.
void Referee::checkPage(const View& view)
{
    // Drawing the city takes longer than all else, and one cell of it is much like the next.
    if (!view.as<City>() || view.window || view.map || looksAtScene % 16 == 1)
        director().draw();

    // A flaw already on record does not add to the size, so a picture is asked for only when
    // something new turns up, and once per page however many flaws it has.
    const std::size_t known = record.layoutFlaws.size();
    for (std::string& flaw : findLayoutFlaws(view))
        record.layoutFlaws.insert(std::move(flaw));
    if (record.layoutFlaws.size() > known)
        onLayoutFlaw();
}

} // namespace korvash::soak
