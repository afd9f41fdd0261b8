// The player's hands, and his whims.
#include "soak/player.h"

#include "core/game_format.h"
#include "core/gamestate.h"
#include "encounters/battle_scene.h"
#include "encounters/maze_scene.h"
#include "turn/city.h"
#include "turn/intro_scene.h"
#include "turn/main_menu_scene.h"

#include <stdexcept>

namespace korvash::soak {
namespace {

constexpr std::array allScreens{screens::page, screens::fullHd, screens::wideWithCutOut};
// A rank is a tenth of the target, so a low one opens everything early and a high one gives time to use it.
constexpr std::array targetScores{1, 3, 5, 10, 15, 20, 30, 50};

constexpr int mostTaps = 500'000;
constexpr double longestWait = 120; // seconds

bool isVictory(const View& view)
{
    return view.shows(spr("Das Spiel ist entschieden!", "The game is decided!"));
}

} // namespace

Setup::Setup(unsigned seed, Dice& dice)
    : players(1 + static_cast<int>(seed % 4)), language(seed / 4 % 2 == 0 ? "en" : "de"), screen(allScreens[seed % 3]),
      targetScore(dice.pick(targetScores)), headStart(dice.oneIn(2)), longNames(seed / 24 % 2 == 1)
{
}

std::string Setup::describe() const
{
    return fmt::format("{} playing to {} points{}{}, {}, {} x {}", players, targetScore,
                       headStart ? " with a head start" : "", longNames ? " with long names" : "", language,
                       screen.size.width, screen.size.height);
}

Player::Player(unsigned seed) : dice(~seed), wanted(seed, dice)
{
    game.machine.generator.seed(seed);
    game.machine.language = wanted.language;
    game.machine.screen = wanted.screen;
}

void Player::playToVictory()
{
    game.launch();
    for (;;) {
        const View view;
        referee.check(view);
        if (isVictory(view))
            break;
        if (game.machine.clock - lastTap > longestWait)
            throw std::runtime_error("this page has no way on");
        if (referee.record.counted["taps"] > mostTaps)
            throw std::runtime_error("the game does not end");
        if (!misbehave())
            act(view);
    }

    if (std::ranges::count_if(playingGangs(), [](const bandentyp& g) { return g.punkte >= maxpoint; }) != 1)
        throw std::runtime_error("the game has ended without exactly one gang at the target score");
    count("victories");
}

void Player::beginScene(const View& view)
{
    scene = view.scene.weak_from_this();
    movesInScene = wheel = 0;
    skill = dice.between(0, 9);

    if (director().sceneCount() == 1) {
        const int before = std::exchange(pointsInAll, 0);
        for (const bandentyp& player : playingGangs())
            pointsInAll += player.punkte;
        experience.conclude(pointsInAll - before);
    }
}

void Player::act(const View& view)
{
    if (scene.lock().get() != &view.scene)
        beginScene(view);
    if (view.buttons.empty() && !view.map)
        return wait(0.5);
    ++movesInScene;

    if (view.as<IntroScene>())
        answerWizard(view);
    else if (view.as<MainMenuScene>())
        answerHub(view);
    else if (view.window)
        answer(view);
    else if (view.as<City>())
        drive(view);
    else if (auto* battle = view.as<BattleScene>())
        fight(view, *battle);
    else if (const auto* maze = view.as<MazeScene>())
        runMaze(view, *maze);
    else
        answer(view);
}

/// True if he has done something that no sensible player would.
bool Player::misbehave()
{
    if (dice.oneIn(60)) {
        const Size screen = game.machine.screen.size;
        const double x = dice.fraction() * screen.width;
        game.tapAt({x, dice.fraction() * screen.height});
        count("stray taps");
    } else if (dice.oneIn(200)) {
        wait(3 * dice.fraction());
    } else if (dice.oneIn(1500)) {
        reopen();
    } else {
        return false;
    }
    return true;
}

void Player::reopen()
{
    const bool setUp = gGamestate->savestate->introCompleted;
    const auto before = gameToText();

    // A device may also end the game without warning, which costs what has happened since the last autosave.
    const bool warned = !dice.oneIn(3);
    if (warned)
        game.restart();
    else
        game.launch();
    count("reopenings");

    if (setUp != (View().as<MainMenuScene>() != nullptr))
        throw std::runtime_error("reopening has led to the wrong scene");

    // The prison's page, which a convict now sees, takes his car back to the start.
    if (const auto after = gameToText(); setUp && warned && gang().knast == 0 && after != before) {
        const auto place = std::ranges::mismatch(*before, after.value()).in1 - before->begin();
        const std::size_t from = before->rfind('\n', place);
        throw std::runtime_error(fmt::format("closing and reopening has changed{}\ninto{}", before->substr(from, 80),
                                             after->substr(from, 80)));
    }
}

void Player::tap(const Node& node)
{
    tapAt(Driver::boxOnScreen(node).centre());
}

void Player::tapAt(Vec2 point)
{
    if (dice.oneIn(25)) {
        // The second tap comes within the same frame or in the next.
        director().touchBegan(point);
        director().touchEnded(point);
        if (dice.oneIn(2)) {
            game.frame();
            referee.check(View());
        }
        count("double taps");
    }
    game.tapAt(point);
    lastTap = game.machine.clock;
    count("taps");
}

/// Any other button will do if that arrow is not on offer.
void Player::tapArrow(const View& view, Direction direction)
{
    const MenuItem* arrow = view.withPicture(arrowFrame(direction));
    tap(arrow ? *arrow : *dice.pick(view.buttons));
}

/// In the longest frames that the game follows without slowing down, as on a slow device.
void Player::wait(double seconds)
{
    for (const double end = game.machine.clock + seconds; game.machine.clock < end;) {
        game.machine.clock += 0.05;
        director().advance();
    }
}

} // namespace korvash::soak
