// The hub at which every turn starts. The gang war, the options and the save slots are pages of it, and every way back
// from them ends in mainCallback().
#pragma once

#include "ui/house_scene.h"

namespace korvash {

enum MainMenuType : int { MAINMENU_NORMAL };

class MainMenuScene : public HouseScene {
public:
    explicit MainMenuScene(MainMenuType type) : menuType(type) {}

    void init() override;

    const MainMenuType menuType;

private:
    // main_menu_scene.cpp
    void mainCallback();
    TargetCallback backToHub() { return {this, &MainMenuScene::mainCallback}; }
    void askInWindow(const Text& title, const Text& question, TargetCallback onYes);

    void sitInPrison();
    void goToWork();
    void stayOnHoliday();
    void loseTurn(int& monthsLeft);
    void nextPlayerCallback();

    void showHub();
    void addPictureButtons();
    void addSmallButtons();
    void menuCallback(int choice);
    void driveOff();
    void checkForRating();

    // main_menu_gang_war.cpp
    void gangWar();
    void writeLetter();
    void offerRivals();
    void selectEnemy(int rival);
    void battleResult();
    void plunder(float y);
    void battleResult2();
    void spareCar();
    void takeCar();
    void battleResultWhichCar(int kept);
    bandentyp& victor() const;
    bandentyp& loser() const;

    // main_menu_options.cpp
    void options();
    void settingChanged();
    void toggleSound();
    void cycleTitleMode();
    void toggleLanguage();
    void askForMaxPoint();
    void optionSetMaxPoint(int points);
    void askForNewGame();
    void ignoreSecondTap();
    void askForPlayerToDelete();
    void optionSelectPlayer(int player);

    // main_menu_save_slots.cpp
    void showSaveLoadWindow(bool saving);
    void saveLoadCallback(int slot);
    void saveStateSuccess();
    void loadChosenSlot();
    Text slotWindowTitle() const;
    void report(const Text& outcome);

    // Gang numbers.
    int enemyGang = 0;
    int victorGang = 0;
    int loserGang = 0;

    bool saveMode = false; ///< the slot window saves rather than loads
    int chosenSlot = 0;
};

} // namespace korvash
