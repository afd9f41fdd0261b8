// The windows in which the players keep copies of the running game and load them again.
#include "turn/main_menu_scene.h"

#include "core/gamestate.h"
#include "engine/files.h"

#include <utility>

namespace korvash {
namespace {

constexpr int cancelRow = slotCount + 1;

std::string newLabel(int slot)
{
    return Text{"Spielstand {}", "Save state {}", slot}.str();
}

/// Empty if the slot holds no game.
std::string labelOf(int slot)
{
    // The labels are lost with a damaged settings file, but the games are not, and must not pass for empty slots.
    const std::string& stored = gGamestate->savestate->slot[slot];
    return stored.empty() && fileExists(writablePath(slotFile(slot))) ? newLabel(slot) : stored;
}

bool isUsed(int slot)
{
    return !labelOf(slot).empty();
}

Text captionOf(int row)
{
    if (row == cancelRow)
        return {"Abbrechen", "Cancel"};
    return isUsed(row) ? Text{labelOf(row)} : Text{"<< leer >>", "<< empty >>"};
}

/// False if the slot's file and label are still as they were.
bool saveInto(int slot)
{
    // The label goes first, since only it can be taken back.
    Savestate& files = *gGamestate->savestate;
    const std::string oldLabel = std::exchange(files.slot[slot], newLabel(slot));
    if (files.write() && files.writeCurrentGame(slotFile(slot)))
        return true;

    files.slot[slot] = oldLabel;
    files.write();
    return false;
}

} // namespace

Text MainMenuScene::slotWindowTitle() const
{
    return saveMode ? Text{"Speichern", "Save"} : Text{"Laden", "Load"};
}

void MainMenuScene::showSaveLoadWindow(bool saving)
{
    saveMode = saving;
    Window& box = openWindow({500, 400}, slotWindowTitle());
    Graph::outtextxy(box, 40, 280,
                     saveMode ? Text{"Wo willst Du den Spielstand speichern?", "Where do you want to save the game?"}
                              : Text{"Welchen Spielstand willst Du laden?", "Which file do you want to load?"});

    const auto list = box.add(create<Menu>());
    for (int row = 1; row <= cancelRow; ++row)
        list->add(Buttons::lbutton(row, {40, 310}, 300, captionOf(row), {this, &MainMenuScene::saveLoadCallback}));
    ignoreSecondTap();
}

void MainMenuScene::saveLoadCallback(int slot)
{
    chosenSlot = slot;
    closeWindow();
    if (slot == cancelRow)
        return;

    if (saveMode && isUsed(slot)) {
        askInWindow(
            slotWindowTitle(),
            {"Willst Du den Spielstand wirklich überschreiben?", "Do you really want to overwrite the save file?"},
            {this, &MainMenuScene::saveStateSuccess});
    } else if (saveMode) {
        saveStateSuccess();
    } else if (isUsed(slot)) {
        loadChosenSlot();
    }
}

void MainMenuScene::saveStateSuccess()
{
    if (saveInto(chosenSlot))
        report({"Spielstand erfolgreich gespeichert.", "Game state successfully saved."});
    else
        report({"Spielstand konnte nicht gespeichert werden.", "Game state could not be saved."});
}

void MainMenuScene::loadChosenSlot()
{
    if (gGamestate->savestate->readCurrentGame(slotFile(chosenSlot)))
        report({"Spielstand erfolgreich geladen.", "Game state successfully loaded."});
    else
        report({"Spielstand konnte nicht geladen werden.", "Game state could not be loaded."});
}

void MainMenuScene::report(const Text& outcome)
{
    Window& box = openWindow({500, 200}, slotWindowTitle());
    Graph::outtextxy(box, 40, 495, outcome);
    box.add(Buttons::warte({180, 565}, {this, &MainMenuScene::options}));
}

} // namespace korvash
