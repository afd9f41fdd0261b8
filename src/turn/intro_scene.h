// The start of a new game: the intro's two pictures, then the wizard that sets up the rules and the players.
#pragma once

#include "engine/text_field.h"
#include "ui/house_scene.h"

#include <array>

namespace korvash {

/// Creating one ends the running game. It replaces itself with the first player's hub.
class IntroScene : public HouseScene, public TextFieldDelegate {
public:
    void init() override;

private:
    // The pictures: intro_scene.cpp
    void showPicture(std::string_view frame);
    std::shared_ptr<Sprite> addStoryLine(int picture, int line);
    void intro1();
    float fireShot(int number);
    void intro2();

    // The rules of this game: intro_questions.cpp
    void introSetMaxPoints();
    void introSetMaxPointsResult(int points);
    void introNumberOfPlayers();
    void introNumberOfPlayersResult(int players);
    void introHeadStart();
    void introHeadStartYesNo(int answer);
    Window& openPlayersWindow(float height);

    // Each player in turn: intro_players.cpp
    void enterPlayer();
    void askName(const Text& prompt, const Text& placeholder, TargetCallback onEntered);
    void onTextFieldDetachWithIME(TextField& field) override;
    void setPlayerName();
    void setGangName();
    void startRolling();
    void update(float seconds) override;
    void stopSetProp();
    void equipPlayer();
    void nextPlayer();
    void startGame();

    std::shared_ptr<Menu> skipButton; ///< takes a tap anywhere
    bool headStart = false;
    int enteringPlayer = 1;

    std::shared_ptr<TextField> nameField; ///< of the leader, then of the gang
    TargetCallback nameTarget;
    bool keyboardClosed = false;

    std::array<std::shared_ptr<Label>, 3> attributeLabels; ///< strength, intelligence, brutality
    std::size_t rollPhase = 0;                             ///< which of them is rolling
};

/// Gives up the running game and replaces the scene with the wizard.
void startNewGame();

} // namespace korvash
