/*
 * Sets up a maze on the screen, turns the arrow buttons into moves and reports how it ended. The
 * level is loaded before the scene is created; init() then builds the board, the figures and the
 * controls from it. A press of an arrow changes `state` first and then sends the sprites after it.
 * Whatever ends the maze goes through gameOver(), which stores the result and, after a short
 * delay, lets gameOverContinue() call back and remove the scene.
 */
#include "encounters/maze_scene.h"

#include "core/amounts.h"
#include "core/game.h"
#include "encounters/maze_moves.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <cmath>
#include <utility>

namespace korvash {
namespace {

// Player and pushed box both take this long, so they slide along together.
constexpr float playerStepSeconds = 0.1f;

struct Arrow {
    Direction direction;
    Vec2 corner; ///< bottom left, in design units from the screen's bottom right
};

constexpr std::array<Arrow, 4> arrows{
    {{Up, {-163.875, 174.5}}, {Down, {-163.875, 45}}, {Left, {-232, 116.25}}, {Right, {-95.75, 116.25}}}};

/// The controls keep as far from the right edge as a cut-out keeps the pages from the left one.
Vec2 fromBottomRight(Vec2 units)
{
    // The cut-out is counted in pixels already, so it is subtracted outside the scaling.
    return Vec2{platform().visibleSize().width - Utils::xoffset(), 0} + units * uiScale();
}

Vec2 fromTopRight(Vec2 units)
{
    return fromBottomRight(units) + Vec2{0, platform().visibleSize().height};
}

int secondsAllowed(MazeType type, const MazeLevel& level)
{
    switch (type) {
    case MAZE_FLUCHT: return 20;
    case MAZE_FANGEN: return 30;
    default: return level.timeLimit;
    }
}

} // namespace

void HouseScene::maze(MazeType type, TargetCallback onResult)
{
    // Level 0 makes loadLevel() pick one at random.
    director().pushScene(MazeScene::createSceneWithType(type, std::move(onResult), 0));
}

void HouseScene::container(TargetCallback onResult, int level)
{
    director().pushScene(MazeScene::createSceneWithType(MAZE_CONTAINER, std::move(onResult), level));
}

std::shared_ptr<Scene> MazeScene::createSceneWithType(MazeType type, TargetCallback onResult, int level)
{
    return createScene<MazeScene>(type, loadLevel(type, level), std::move(onResult));
}

MazeScene::MazeScene(MazeType type, const MazeLevel& level, TargetCallback onResult)
    : mazeType(type), state(level), resultTarget(std::move(onResult))
{
}

void MazeScene::init()
{
    tileBatch = add(create<MazeBoard>());
    tileBatch->buildLevel(state.cells, mazeType);
    addFigures();
    createButtons();
    // Without a clock `timeLabel` stays null, which is how update() knows that there is no time to
    // run down.
    if (mazeType != MAZE_SCHLEICHEN)
        createClock();
    scheduleUpdate();

    // A missing or damaged level cannot be played, and not every kind has a clock that would let the player out.
    if (!MazeGrid::contains(state.player))
        gameOver(false);
}

void MazeScene::addFigures()
{
    playerSprite = tileBatch->addPicture(MazePicture::Player, state.player, MazeBoard::Figures);

    const auto addOpponent = [this](MazePicture picture, const MazeFigure& figure) {
        opponentSprites.push_back(tileBatch->addPicture(picture, figure.place, MazeBoard::Figures));
    };
    if (mazeType == MAZE_FANGEN) {
        addOpponent(MazePicture::Boy, state.boy);
    } else if (mazeType == MAZE_FLUCHT || mazeType == MAZE_SCHLEICHEN) {
        // The sprites must keep the order of `state.opponents`, because moveOpponents() uses one
        // index for both.
        for (const MazeFigure& opponent : state.opponents)
            addOpponent(MazePicture::Opponent, opponent);
    }
}

void MazeScene::createButtons()
{
    buttonMenu = add(create<Menu>());
    for (const auto& [direction, corner] : arrows) {
        // The direction doubles as the button's number, and directionCallback() turns it back into
        // a Direction.
        const auto arrow = buttonMenu->add(
            Buttons::sbutton(direction, {}, {80, 80}, arrowFrame(direction), {this, &MazeScene::directionCallback}));
        arrow->position = fromBottomRight(corner);
    }

    if (hasBoxes()) {
        constexpr float width = 120;
        const Text caption = mazeType == MAZE_ZUG ? Text{"Fertig", "Ready"} : Text{"Aufgeben", "Give up"};
        const auto endButton =
            buttonMenu->add(Buttons::button(1, {}, width, caption, {this, &MazeScene::giveUpCallback}));
        endButton->position = fromTopRight({-width, -120});
    }
}

void MazeScene::createClock()
{
    remaining = static_cast<float>(secondsAllowed(mazeType, state));
    timeLabel = add(Graph::createLabel(std::string(), {.size = 25}));
    timeLabel->anchor = {1, 1};
    timeLabel->position = fromTopRight({-20, -20});
    showTime();
}

void MazeScene::showTime()
{
    // Cutting off before formatting keeps 19.98 from being rounded up to 20, and the lower limit
    // shows 0 during the last second, when `remaining` is already negative.
    timeLabel->setText(Text{"Zeit: {:.0f}", "Time: {:.0f}", std::trunc(std::max(0.0f, remaining))}.str());
}

void MazeScene::directionCallback(int direction)
{
    // update() stands still until this is set, so the first press starts the clock and the
    // opponents, even if a wall blocks the step.
    started = true;
    const auto step = static_cast<Direction>(direction);
    // stepPlayer() has already put the player where the box was, so his new cell is the one that
    // the box leaves.
    if (stepPlayer(state.cells, state.player, step, hasBoxes()) == PlayerMove::Pushed)
        tileBatch->slideBox(state.player, neighbour(state.player, step), playerStepSeconds);
    MazeBoard::setFieldPos(*playerSprite, state.player, playerStepSeconds);

    if (hasExit() && state.cells[state.player] == MazeCode::Exit)
        gameOver(true);
}

void MazeScene::giveUpCallback()
{
    const Text question = mazeType == MAZE_ZUG ? Text{"Bist du wirklich fertig?", "Are you really ready?"}
                                               : Text{"Willst du wirklich aufgeben?", "Do you really want to give up?"};
    endWindow = add(Window::createWithSize({400, 170}, {"Ende", "End"}), Window::zOrder);
    endWindow->add(Buttons::janein({40, 515}, question, {this, &MazeScene::giveUpYesNo}));
}

void MazeScene::giveUpYesNo(int answer)
{
    std::exchange(endWindow, nullptr)->removeFromParent();
    if (answer != Yes)
        return;

    // The clock takes another second to run out, and whoever has given up must not use it to walk out and be paid.
    buttonMenu->removeFromParent();
    // runClock() acts only when the whole number changes, so from 0 it takes until -1 to end the
    // maze. That needs `started`, which is still false if no arrow was pressed. The mail train
    // does not wait for it and sets off at once.
    remaining = 0;
    started = true;
    if (mazeType == MAZE_ZUG)
        runTrain();
}

void MazeScene::gameOver(bool success)
{
    // Several endings can fall into one frame, as when two guards see the player; the first one
    // stands.
    if (std::exchange(ended, true))
        return;
    unscheduleUpdate();
    buttonMenu->removeFromParent();

    maze_success = success;
    if (bringsLoot()) {
        const int boxes = state.cells.count(MazeCode::BoxOnSpot);
        container_anzahl = success ? boxes : containerRunFailed;
        // Multiplied in 64 bits and capped afterwards, so a large payment cannot overflow on the
        // way. Three boxes at 500 make 1500.
        container_bezahlung = success ? capped(std::int64_t{boxes} * state.payment) : 0;
    }
    // The delay leaves time to see the line of sight, which appears only after 0.3 seconds.
    run(after(0.75f, [this] { gameOverContinue(); }));
}

void MazeScene::gameOverContinue()
{
    // The callback receives this scene, so it has to run before the scene is popped.
    resultTarget(*this);
    director().popScene();
}

} // namespace korvash
