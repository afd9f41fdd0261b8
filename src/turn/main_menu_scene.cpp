/*
 * Runs the hub from which a player spends the turn, and the pages that replace it while the gang
 * is in prison, at work or on holiday. init() and the ways back lead to mainCallback(), which
 * looks at the gang's counters anew and picks the page. An absent gang can only give up its turn,
 * which takes one month off its counter. From the hub, menuCallback() opens the further pages,
 * drives into the city or passes the turn on. Showing the hub also counts towards the occasional
 * request for a rating.
 */
#include "turn/main_menu_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "core/gamestate.h"
#include "core/host_bridge.h"
#include "core/links.h"
#include "core/tables.h"
#include "engine/director.h"
#include "turn/city.h"
#include "turn/information_window.h"
#include "turn/next_month_scene.h"
#include "turn/overview_sheet.h"
#include "turn/sharing.h"
#include "ui/utils.h"

namespace korvash {
namespace {

/// The tags of the picture buttons, which are also the numbers of their pictures.
enum Choice : int { Overview = 1, Drive, GangWar, Pass, Options };

// Only players who have got somewhere are asked for a rating, and not often.
constexpr int pointsBeforeRating = 8;
// Counted in showings of the hub, not in months or turns.
constexpr int pagesBetweenPrompts = 100;
constexpr int mostPrompts = 6;

void leaderBoardCallback()
{
    if (NativeUtils::isSignedIn())
        NativeUtils::showLeaderboards();
}

void achievementsCallback()
{
    if (NativeUtils::isSignedIn())
        NativeUtils::showAchievements();
}

void ratingCallback()
{
    openURL(links::storePage());
}

void acceptRatingPrompt()
{
    // The answer is stored before the store page opens, so it is kept even if the player does not
    // come back from there. The small rating button calls ratingCallback() directly and leaves
    // this flag alone.
    gGamestate->savestate->gaveRating = true;
    gGamestate->savestate->write();
    ratingCallback();
}

} // namespace

void MainMenuScene::init()
{
    HouseScene::init();
    mainCallback();
}

void MainMenuScene::mainCallback()
{
    // At most one absence is served per turn, prison before work before holiday. If two counters
    // are set, the second waits until the first has reached 0.
    if (gang().knast != 0)
        sitInPrison();
    else if (gang().arbeit != 0)
        goToWork();
    else if (gang().urlaub != 0)
        stayOnHoliday();
    else
        showHub();
}

void MainMenuScene::askInWindow(const Text& title, const Text& question, TargetCallback onYes)
{
    const auto onAnswer = [this, onYes = std::move(onYes)](Node& button) {
        // The window closes before the answer is acted on, because onYes may open a window of its
        // own, as saveStateSuccess() does with its report. Any answer but Yes only closes it.
        closeWindow();
        if (button.tag == Yes)
            onYes(button);
    };
    openWindow({500, 200}, title).add(Buttons::janein({40, 500}, question, onAnswer));
}

void MainMenuScene::sitInPrison()
{
    int& months = gang().knast;
    startPage({"Gefängnis", "Prison"});
    say(40, {{"Spieler {} sitzt ", "Player {} still is ", gang().leader().name},
             {"noch {}{} im Knast.", "in prison for {} more{}.", months, monat_sop(months)}});
    // The counter is handed over by reference and lowered on the tap, so the page still shows the
    // full number. A gang with 1 month left reads 1, drops to 0 and finds the hub on its next
    // turn.
    loseTurn(months);
    gang().returnToStart();
}

void MainMenuScene::goToWork()
{
    int& months = gang().arbeit;
    startPage({"Arbeitsplatz", "Place of employment"});
    say(40,
        {{"Spieler {} arbeitet", "Player {} still works", gang().leader().name},
         {"noch {}{} als ehrlicher Arbeitnehmer.", "as an honest employee for {} more{}.", months, monat_sop(months)}});
    loseTurn(months);
}

void MainMenuScene::stayOnHoliday()
{
    int& months = gang().urlaub;
    startPage({"Urlaub", "Holiday"});
    say(40, {{"Spieler {} ist", "Player {} still is", gang().leader().name},
             {"noch {}{} in {}.", "on holidays for {} more{} in {}.", months, monat_sop(months),
              urlaubsziel[gang().urlaubsz]}});
    loseTurn(months);
}

void MainMenuScene::loseTurn(int& monthsLeft)
{
    // The month only counts once the turn is given up, or restarting the game on this page would serve the time.
    offerContinue(90, [this, &monthsLeft] {
        // Runs long after loseTurn() has returned. That works because the reference leads to a
        // field of the gang's record and not to a local variable of the page.
        --monthsLeft;
        nextPlayerCallback();
    });
}

void MainMenuScene::nextPlayerCallback()
{
    director().replaceScene(createScene<NextMonthScene>());
}

void MainMenuScene::showHub()
{
    startPage({"{} - {} EUR - {} {}", "{} - {} EUR - {} {}", gang().name, gang().geld, monate[monat], jahr});
    Utils::centerX(*add(createLogo()), 70);
    addPictureButtons();
    addSmallButtons();
    // Comes last so that a rating window opens over a finished page.
    checkForRating();
}

void MainMenuScene::addPictureButtons()
{
    constexpr int columns = 3;
    constexpr float side = 200;
    // The width left over by three buttons is split into four equal gaps. A page 800 units wide
    // leaves 200, so the gaps are 50 and the columns start at 50, 300 and 550.
    const float gap = (Utils::getSafeArea().width / uiScale() - columns * side) / (columns + 1);

    for (int choice = Overview; choice <= Options; ++choice) {
        // Choices count from 1, columns and rows from 0. Choice 5 gives column 1 and row 1, the
        // middle of the second row.
        const Vec2 place{(choice - 1) % columns, (choice - 1) / columns};
        const Vec2 corner{gap + place.x * (side + gap), 150 + place.y * 250 - Utils::yoffset()};
        offer(Buttons::spritebutton(choice, corner, {side, side},
                                    fmt::format("mainMenu{}{}.png", choice, spr("d", "e")), uiScale(),
                                    {this, &MainMenuScene::menuCallback}));
    }
}

void MainMenuScene::addSmallButtons()
{
    const Size page = Utils::getSafeArea();
    // Already scaled, unlike the side in addPictureButtons(), because the positions below are
    // assigned to the nodes directly.
    const float side = 50 * uiScale();
    const float gap = side / 4;

    Vec2 corner{Utils::xoffset() + gap, page.height - 2 * side};
    // The three buttons share tag 1, which does no harm: their callbacks do not look at it and
    // they never reach menuCallback().
    for (const auto& [frame, onTap] : {std::pair{"button_leaderboard.png", &leaderBoardCallback},
                                       std::pair{"button_achievements.png", &achievementsCallback},
                                       std::pair{"button_rating.png", &ratingCallback}}) {
        // The hub draws all of its atlas pictures with hard pixels, these too.
        offer(Buttons::sbutton(1, {}, {50, 50}, frame, onTap, 255, false))->position = corner;
        corner.x += side + gap;
    }

    const auto sharing = offer(createShareButton(
        {"Ich spiele gerade Korvash! Kostenlos herunterladen: ", "I play Korvash! Download for free: "}));
    // Set flush with the right edge, less one gap, and centred on the height of the icons: a share
    // button 20 lower than they are starts 10 above their lower edge.
    sharing->position = {Utils::xoffset() + page.width - gap - sharing->size.width,
                         corner.y + (side - sharing->size.height) / 2};
}

void MainMenuScene::menuCallback(int choice)
{
    switch (choice) {
    case Overview: return begin<OverviewSheet>(backToHub()).show();
    case Drive: return driveOff();
    case GangWar: return gangWar();
    case Pass: return nextPlayerCallback();
    case Options: return options();
    }
}

void MainMenuScene::driveOff()
{
    // These flags must not outlast the visit to the hub. If bandenkrieg stayed set, gangWar()
    // would go on refusing.
    bandenkrieg = entfuehrung = blueten_besitz = false;
    director().replaceScene(create<City>());
}

void MainMenuScene::checkForRating()
{
    Savestate& settings = *gGamestate->savestate;
    // Counters and flag lie in the settings, so all players of this device share them. Visits by
    // gangs below the required points are not counted at all.
    if (settings.gaveRating || settings.askForRatingCounter >= mostPrompts || gang().punkte < pointsBeforeRating)
        return;

    addCapped(settings.ratingCounter, 1);
    // Prompts come at the 100th, 200th and so on up to the 600th counted visit, unless one is
    // accepted before. A prompt counts as soon as it is shown, whatever the answer.
    if (settings.ratingCounter % pagesBetweenPrompts == 0) {
        ++settings.askForRatingCounter;
        askInWindow({"Spiel bewerten", "Rate game"},
                    {"Willst Du das Spiel jetzt bewerten?", "Do you want to rate the game now?"}, &acceptRatingPrompt);
    }
    settings.write();
}

} // namespace korvash
