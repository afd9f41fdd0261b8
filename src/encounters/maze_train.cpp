/*
 * Moves the locomotive leftwards in short hops and lets every smashed box slow the hops still to
 * come. `updateTrainSpeed` keeps itself going by queuing its own next call, while `advance` looks
 * at where the hops have brought the node. The two meet in `position` and `brake`.
 */
#include "encounters/maze_train.h"

#include "core/gamestate.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <algorithm>
#include <utility>

namespace korvash {
namespace {

/// It takes more than this to stop the train.
constexpr int momentum = 100;

} // namespace

MailTrain::MailTrain(const MazeTrack& way, std::vector<std::shared_ptr<Sprite>> boxes)
    : track(way), trainBoxes(std::move(boxes))
{
}

void MailTrain::init()
{
    // At 8 a box it takes thirteen boxes to stop the train (104), at 12 only nine (108).
    brakePerBox = 8 + roll(5);

    locomotive = add(Sprite::fromFrame(frameOf(MazePicture::Locomotive)));
    locomotive->anchor = {};
    locomotive->setScale(uiScale() * cellScale);
    locomotive->smooth = true;
    locomotive->visible = false;
    wholeFrame = locomotive->source();

    size = locomotive->scaledSize();
    position = {track.trackRight, track.trackY};
    updateTrainSpeed();
}

void MailTrain::updateTrainSpeed()
{
    if (isThrough())
        return;
    // A hop of a sixth of the length takes 0.2 s unbraked and 0.7 s at a brake of 100. A box hit
    // midway counts from the next hop.
    const float seconds = 0.2f + static_cast<float>(brake) / 200;
    run(sequence({moveBy(seconds, {-size.width / 6, 0}), call([this] { updateTrainSpeed(); })}));
}

MailTrain::State MailTrain::advance()
{
    showPartOverTrack();
    if (isThrough())
        return State::Through;

    for (auto& box : trainBoxes) {
        if (box->boundingBox().right() >= position.x)
            smash(*std::exchange(box, nullptr));
    }
    // Left until after the loop, which must not lose its place.
    std::erase(trainBoxes, nullptr);

    if (brake <= momentum)
        return State::Running;
    stopAllActions();
    return State::Stopped;
}

void MailTrain::showPartOverTrack()
{
    // In pixels from the locomotive's nose.
    const float from = std::max(0.0f, track.trackLeft - position.x);
    const float to = std::min(size.width, track.trackRight - position.x);

    locomotive->visible = from < to && !isThrough();
    if (!locomotive->visible)
        return;
    // The source is measured unscaled, so lengths on the screen are divided by the scale.
    const float zoom = locomotive->scale.x;
    locomotive->position.x = from;
    locomotive->setSource({wholeFrame.origin() + Vec2{from / zoom, 0}, {(to - from) / zoom, wholeFrame.height}});
}

void MailTrain::smash(Sprite& box)
{
    box.setFrame(frameOf(MazePicture::SmashedBox));
    box.run(sequence({delay(0.5f), hide()}));
    brake += brakePerBox;
    playSound("handgranate.wav");
}

} // namespace korvash
