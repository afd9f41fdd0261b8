// The options page: the settings, and the ways to change or end the running game.
#include "turn/main_menu_scene.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "core/tables.h"
#include "turn/information_window.h"
#include "turn/intro_scene.h"

#include <algorithm>

namespace korvash {
namespace {

const char* trans_sound()
{
    return gGamestate->playSounds ? spr("an", "on") : spr("aus", "off");
}

const char* trans_graph()
{
    switch (gGamestate->titleMode) {
    case TitleMode::FirstVisit: return spr("nur neue", "only new");
    case TitleMode::Always: return spr("immer", "always");
    default: return spr("nie", "never");
    }
}

bool isGerman()
{
    return gGamestate->language == Language::German;
}

void deletePlayer(int player)
{
    // Expects a player from 1 to anzahl_spieler. The records behind the deleted one move up by
    // one: with four players and player 2 deleted, 3 and 4 become 2 and 3, and record 4 is freed.
    // Deleting the last player moves nothing, and his record is simply replaced below.
    std::shift_left(bande.begin() + player, bande.begin() + anzahl_spieler + 1, 1);
    // The loan sharks look for owners in all records, so the freed one must not keep anything. Nobody plays it, so it
    // takes no roll, and the game's next rolls fall as they would have without the deletion.
    bande[anzahl_spieler] = unrolledGang(anzahl_spieler);
    // The count drops only after the freed record has been reset, because it still serves as that
    // record's index. The old current_gang could now name another gang or one past the end, so the
    // turn goes to the first.
    --anzahl_spieler;
    current_gang = 1;
}

} // namespace

void MainMenuScene::options()
{
    startPage({"Optionen", "Options"});

    // The tags count up in the order of the calls, from 1 at the top. They carry no meaning here,
    // since each button has its own callback.
    int tag = 0;
    const auto option = [&](float y, Symbol symbol, const Text& caption, TargetCallback onTap) {
        offer(Buttons::symbutton(++tag, {70, y}, 360, caption, symbol, std::move(onTap)));
    };
    option(70, Symbol::Sound, {"Sound: {}", "Sound: {}", trans_sound()}, {this, &MainMenuScene::toggleSound});
    option(110, Symbol::TitlePictures, {"Titelgrafik zeigen: {}", "Show title graphics: {}", trans_graph()},
           {this, &MainMenuScene::cycleTitleMode});
    option(150, Symbol::Score, {"Maximale Punktzahl: {}", "Maximum score: {}", maxpoint},
           {this, &MainMenuScene::askForMaxPoint});
    option(190, Symbol::Load, {"Spielstand laden", "Load game"}, [this] { showSaveLoadWindow(false); });
    option(230, Symbol::Save, {"Spielstand speichern", "Save game"}, [this] { showSaveLoadWindow(true); });
    option(270, Symbol::Continue, {"Neues Spiel starten", "Start new game"}, {this, &MainMenuScene::askForNewGame});
    option(310, Symbol::DeletePlayer, {"Spieler löschen", "Delete player"},
           {this, &MainMenuScene::askForPlayerToDelete});
    option(350, Symbol::Information, {"KORVASH - Info", "KORVASH information"}, [this] { showInformation(*this); });
    // The caption needs no placeholder, because each language's wording names that language
    // itself. Only the flag has to be chosen.
    option(390, isGerman() ? Symbol::GermanFlag : Symbol::BritishFlag, {"Sprache: Deutsch", "Language: English"},
           {this, &MainMenuScene::toggleLanguage});
    option(440, Symbol::Leave, {"Zurück", "Back"}, backToHub());
}

void MainMenuScene::settingChanged()
{
    // The settings are written at once, and the page is built anew because its captions contain
    // the values that have just changed.
    gGamestate->savestate->write();
    options();
}

void MainMenuScene::toggleSound()
{
    gGamestate->playSounds = !gGamestate->playSounds;
    settingChanged();
}

void MainMenuScene::cycleTitleMode()
{
    int& mode = gGamestate->titleMode;
    // The modes go round from new pictures only to always, to never and back to new ones, matching
    // the captions of trans_graph().
    switch (mode) {
    case TitleMode::FirstVisit: mode = TitleMode::Always; break;
    case TitleMode::Always: mode = TitleMode::Never; break;
    case TitleMode::Never: mode = TitleMode::FirstVisit; break;
    }
    settingChanged();
}

void MainMenuScene::toggleLanguage()
{
    gGamestate->language = isGerman() ? Language::English : Language::German;
    // Has to follow the switch so that it works with the new language, and to precede
    // settingChanged(), which draws the page again.
    update_all_data();
    settingChanged();
}

void MainMenuScene::askForMaxPoint()
{
    // The page stays visible beside the keypad, so its buttons are switched off first. They come
    // back when optionSetMaxPoint() builds the page again.
    deactivateButtons();
    showKeypad({440, 150}, 1, highestMaxPoint, {this, &MainMenuScene::optionSetMaxPoint});
}

void MainMenuScene::optionSetMaxPoint(int points)
{
    maxpoint = points;
    // The maximum belongs to the running game and not to the settings, so it is kept by autosave()
    // instead of settingChanged(). Ranks follow at the start of each gang's next turn, when
    // NextMonthScene::continue5() compares them.
    autosave();
    options();
}

void MainMenuScene::askForNewGame()
{
    askInWindow({"Neues Spiel", "New game"},
                {"Willst Du wirklich ein neues Spiel starten?", "Do you really want to start a new game?"},
                &startNewGame);
}

/// For a list that opens under the finger and whose rows act without asking: a double tap must not end a game.
void MainMenuScene::ignoreSecondTap()
{
    // The cover is a button without any action, placed on the window's own level after the list,
    // so that it catches the taps meant for the rows.
    Node& cover = *add(Buttons::warte2([] {}), Window::zOrder);
    // The lambda captures the node itself and not a local variable, so it is still valid after
    // this method has returned.
    cover.run(after(0.4f, [&cover] { cover.removeFromParent(); }));
}

void MainMenuScene::askForPlayerToDelete()
{
    Window& box = openWindow({400, 400}, {"Spieler löschen", "Delete player"});
    Graph::outtextxy(box, 40, 290, {"Welcher Spieler soll gelöscht werden?", "Which player shall be deleted?"});

    const auto list = box.add(create<Menu>());
    // Rows and player numbers agree, so the tag of a row can be used as the player. The one row
    // beyond the last player stands for nobody.
    for (int row = 1; row <= anzahl_spieler + 1; ++row) {
        const Text caption = row <= anzahl_spieler ? Text{bande[row].leader().name} : Text{"Keiner", "No-one"};
        list->add(Buttons::lbutton(row, {40, 330}, 300, caption, {this, &MainMenuScene::optionSelectPlayer}));
    }
    ignoreSecondTap();
}

void MainMenuScene::optionSelectPlayer(int player)
{
    // With three players, row 4 is the refusal and deletes nobody.
    if (player <= anzahl_spieler)
        deletePlayer(player);
    if (anzahl_spieler == 0)
        startNewGame();
    autosave();
    closeWindow();
}

} // namespace korvash
