// What goes on in a maze from frame to frame: the clock, the opponents and the train.
#include "core/game.h"
#include "core/host_bridge.h"
#include "encounters/maze_moves.h"
#include "encounters/maze_scene.h"
#include "engine/director.h"

#include <algorithm>
#include <cmath>

namespace korvash {
namespace {

constexpr float opponentStepSeconds = 0.3f;
constexpr float boyStepSeconds = 0.21f;

/// At sixty frames a second eighteen frames take just as long as a step, so a frame that comes a fraction of a
/// millisecond late or early would decide whether a step takes eighteen frames or nineteen. Such a frame counts as
/// exactly one frame of the rate at which frames come, whatever the screen's; only one that is clearly longer or
/// shorter counts as what it took.
float steadied(float seconds)
{
    constexpr float tolerance = 0.1f; // of a frame
    const auto frame = static_cast<float>(director().steadyFrameInterval());
    return std::abs(seconds - frame) < frame * tolerance ? frame : seconds;
}

/// A step comes with the frame in which its interval has passed. Where whole frames make up the interval exactly, the
/// rounding of their sum must not decide whether that is this frame or the next.
bool hasPassed(float seconds, float interval)
{
    constexpr float rounding = 1e-4f;
    return seconds > interval - rounding;
}

} // namespace

void MazeScene::update(float seconds)
{
    if (windowOpen() || !started)
        return;

    // Catching the boy is the aim; meeting anyone else is the end.
    if (touchesSomeone())
        return gameOver(mazeType == MAZE_FANGEN);

    if (timeLabel)
        runClock(seconds);
    moveOpponents(seconds);
    if (trainRunning())
        watchTrain();
}

bool MazeScene::touchesSomeone() const
{
    const Rect player = playerSprite->boundingBox();
    return std::ranges::any_of(opponentSprites,
                               [&](const auto& sprite) { return player.intersects(sprite->boundingBox()); });
}

void MazeScene::runClock(float seconds)
{
    // Everything between 1 and -1 is cut to 0, which gives the player a second's grace.
    const float before = std::trunc(remaining);
    remaining -= seconds;
    if (std::trunc(remaining) == before)
        return;
    showTime();
    if (remaining <= 0)
        timeIsUp();
}

void MazeScene::timeIsUp()
{
    if (mazeType == MAZE_FLUCHT) {
        achievementCompleted(Achievement::Escape);
        achievementIncrement(Achievement::Escapes);
        gameOver(true);
    } else if (mazeType != MAZE_ZUG) {
        gameOver(false);
    } else if (!trainRunning()) {
        runTrain();
    }
}

void MazeScene::moveOpponents(float seconds)
{
    const float interval = mazeType == MAZE_FANGEN ? boyStepSeconds : opponentStepSeconds;
    stepClock += steadied(seconds);
    if (!hasPassed(stepClock, interval))
        return;
    stepClock = 0;

    for (std::size_t index = 0; index < opponentSprites.size(); ++index) {
        MazeFigure& figure = mazeType == MAZE_FANGEN ? state.boy : state.opponents[index];
        if (mazeType == MAZE_FANGEN)
            stepBoy(state.cells, figure, state.player);
        else if (mazeType == MAZE_FLUCHT)
            auto_bewegung(state.cells, figure, state.player, gang().status);
        else
            stepGuard(state.cells, figure, pathOfGuard(index));
        MazeBoard::setFieldPos(*opponentSprites[index], figure.place, interval);

        if (mazeType == MAZE_SCHLEICHEN && gesehen(state.cells, figure, state.player)) {
            tileBatch->showLineOfSight(figure.place, state.player, interval);
            gameOver(false);
        }
    }
}

void MazeScene::runTrain()
{
    buttonMenu->removeFromParent();

    std::vector<std::shared_ptr<Sprite>> boxes;
    for (const Cell place : MazeGrid::places()) {
        if (state.cells[place] == MazeCode::BoxOnSpot)
            boxes.push_back(tileBatch->boxAt(place));
    }
    train = tileBatch->add(create<MailTrain>(tileBatch->track(), std::move(boxes)), MazeBoard::Train);
}

void MazeScene::watchTrain()
{
    if (const auto outcome = train->advance(); outcome != MailTrain::State::Running)
        gameOver(outcome == MailTrain::State::Stopped);
}

} // namespace korvash
