// Setting up a player: the leader's name, the gang's name, and the attributes, which roll until a tap stops each.
#include "turn/intro_scene.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "core/host_bridge.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "turn/main_menu_scene.h"
#include "ui/utils.h"

namespace korvash {
namespace {

constexpr Vec2 continuePosition{185, 580};
constexpr std::array rolledAttributes{&spielertyp::k, &spielertyp::i, &spielertyp::b};

/// A caption with its value in the second column. Returns the value.
std::shared_ptr<Label> writeRow(Window& box, float y, const Text& caption, const Text& value,
                                const TextStyle& style = {})
{
    Graph::outtextxy(box, 40, y, caption);
    return Graph::outtextxy(box, 190, y, value, style);
}

} // namespace

void IntroScene::enterPlayer()
{
    askName({"Name von Spieler {}:", "Name of player {}:", enteringPlayer},
            {"Name von Spieler {}", "Name of player {}", enteringPlayer}, {this, &IntroScene::setPlayerName});
}

/// Goes on once: with the continue button or a moment after the keyboard closes, whichever comes first.
void IntroScene::askName(const Text& prompt, const Text& placeholder, TargetCallback onEntered)
{
    nameTarget = std::move(onEntered);
    keyboardClosed = false;

    Window& box = openPlayersWindow(400);
    const auto label = Graph::outtextxy(box, 40, 300, prompt);

    nameField = create<TextField>(placeholder.str(), Size{200, 30} * uiScale(), Font{textFont, 20 * uiScale()});
    const auto showKeyboard = [this] { nameField->attachWithIME(); };
    const auto item = box.add(create<Menu>())->add(create<MenuItem>(nameField, nullptr, showKeyboard));
    item->anchor = {0.5, 0.5};
    item->position = label->position + Vec2{label->size.width, 0} + Vec2{115, 13} * uiScale();

    box.add(Buttons::warte(continuePosition, [this] {
        if (!keyboardClosed)
            nameTarget(*this);
    }));

    nameField->delegate = this;
    nameField->attachWithIME();
}

void IntroScene::onTextFieldDetachWithIME(TextField& field)
{
    keyboardClosed = true;
    // The wait runs on the field, so that it cannot outlast its step even if the keyboard closes twice.
    field.run(after(0.5f, [this] { nameTarget(*this); }));
}

void IntroScene::setPlayerName()
{
    bande[enteringPlayer].leader().name = nameField->text();
    askName({"Name der Bande:", "Name of the gang:"}, {"Name der Bande", "Name of the gang"},
            {this, &IntroScene::setGangName});
}

void IntroScene::setGangName()
{
    bande[enteringPlayer].name = nameField->text();
    startRolling();
}

void IntroScene::startRolling()
{
    Window& box = openPlayersWindow(300);
    Graph::writeFitted(
        box, 40, 400, 440,
        {"Werte bestimmen für {} :", "Creating the character for {} :", bande[enteringPlayer].leader().name});

    const Text zero = std::to_string(0);
    const TextStyle changing{.shadow = false};
    attributeLabels = {writeRow(box, 430, {"Kraft:", "Strength:"}, zero, changing),
                       writeRow(box, 460, {"Intelligenz:", "Intelligence:"}, zero, changing),
                       writeRow(box, 490, {"Brutalität:", "Brutality:"}, zero, changing)};
    rollPhase = 0;
    scheduleUpdate();

    skipButton = box.add(Buttons::warte2({this, &IntroScene::stopSetProp}));
    skipButton->position = box.position * -1; // It is to cover the screen, not to start at the window's corner.
}

void IntroScene::update(float)
{
    const int value = roll(maxAttribute);
    bande[enteringPlayer].leader().*rolledAttributes[rollPhase] = value;
    attributeLabels[rollPhase]->setText(std::to_string(value));
}

void IntroScene::stopSetProp()
{
    if (++rollPhase < rolledAttributes.size())
        return;

    unscheduleUpdate();
    skipButton->removeFromParent();
    equipPlayer();
}

void IntroScene::equipPlayer()
{
    bandentyp& player = bande[enteringPlayer];
    player.leader().waffe = Weapon::Hands;
    player.leader().e = 5;
    player.geld = headStart ? 100'000 : roll(2000) + 5000;

    writeRow(*window, 520, {"Energie:", "Energy:"}, std::to_string(player.leader().e));
    writeRow(*window, 550, {"Kapital: ", "Capital: "}, fmt::format("{} EUR", player.geld));
    window->add(Buttons::warte(continuePosition, {this, &IntroScene::nextPlayer}));
}

void IntroScene::nextPlayer()
{
    if (++enteringPlayer <= anzahl_spieler)
        enterPlayer();
    else
        startGame();
}

void IntroScene::startGame()
{
    // The hub saves the new game. Only then may the settings call it complete, or a crash would bring back the old one.
    director().replaceScene(createScene<MainMenuScene>(MAINMENU_NORMAL));
    gGamestate->savestate->introCompleted = true;
    gGamestate->savestate->write();
    achievementIncrement(Achievement::SetUpGames);
}

} // namespace korvash
