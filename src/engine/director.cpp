#include "engine/director.h"

#include "engine/platform.h"
#include "engine/text_field.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace korvash {
namespace {

// After a hiccup the game runs late rather than letting a shot jump over its target.
constexpr double longestStep = 0.05;

Director* current = nullptr;

} // namespace

Director& director()
{
    assert(current);
    return *current;
}

Platform& platform()
{
    return director().machine;
}

std::tm localTime()
{
    const std::time_t now = platform().calendarTime();
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

Director::Director(Platform& platform) : machine(platform)
{
    assert(!current);
    current = this;
}

Director::~Director()
{
    current = nullptr;
}

void Director::pushScene(std::shared_ptr<Scene> scene)
{
    changes.push_back({.pushes = std::move(scene)});
}

void Director::popScene()
{
    changes.push_back({.pops = true});
}

void Director::replaceScene(std::shared_ptr<Scene> scene)
{
    changes.push_back({.pops = true, .pushes = std::move(scene)});
}

void Director::stopAnimation()
{
    stopped = true;
    touchCancelled();
}

void Director::setFrameInterval(double seconds)
{
    interval = seconds;
    pace = FramePace(seconds);
}

void Director::startAnimation()
{
    stopped = false;
    resting = false;
    lastFrameTime.reset();
    invalidate();
}

void Director::advance()
{
    if (stopped)
        return;

    const double now = machine.steadySeconds();
    const double seconds = std::min(now - lastFrameTime.value_or(now), longestStep);
    // After a frame at rest the loop sleeps until there is input, so only the frames that follow one in which
    // something moved come at the screen's rate.
    if (lastFrameTime && !resting)
        pace.add(now - *lastFrameTime);
    lastFrameTime = now;

    const bool moved = animate(static_cast<float>(seconds));
    resting = !moved && !isChangingScene() && captures.empty();
    takeCaptures();
    changeScenes();

    if (const bool typing = keyboardTarget() != nullptr; typing != std::exchange(keyboardShown, typing))
        machine.showKeyboard(typing);

    retired.clear();
    ++frame;
}

/// Only the running scene is visited, which is all it takes to pause the ones below. False if nothing is going on.
bool Director::animate(float seconds)
{
    Scene* scene = runningScene();
    if (!scene)
        return false;

    scene->collectBusy(busy);
    for (const auto& node : busy)
        node->advanceActions(seconds);
    for (const auto& node : busy) {
        if (node->updating && node->isWithin(*scene) && !isChangingScene())
            node->update(seconds);
    }

    const bool moved = !busy.empty();
    busy.clear();
    return moved;
}

void Director::changeScenes()
{
    // A scene may ask for the next change as soon as it is entered.
    while (isChangingScene()) {
        touchCancelled();
        for (SceneChange& change : std::exchange(changes, {})) {
            if (change.pops && !stack.empty()) {
                keepUntilFrameEnds(stack.back());
                stack.pop_back();
            }
            if (change.pushes)
                stack.push_back(std::move(change.pushes));
        }
        if (Scene* scene = runningScene())
            scene->onEnter();
    }
}

void Director::compose()
{
    composed.reset(machine.visibleSize());
    if (const Scene* scene = runningScene())
        scene->render(composed, {});
}

void Director::draw()
{
    if (stopped)
        return;
    compose();
    if (composed != shown) {
        machine.present(composed);
        std::swap(composed, shown);
    }
}

void Director::captureScreen(std::string path, std::function<void(bool, const std::string&)> done)
{
    captures.push_back({std::move(path), std::move(done)});
}

void Director::takeCaptures()
{
    for (const Capture& capture : std::exchange(captures, {})) {
        compose();
        capture.done(machine.capture(composed, capture.path), capture.path);
    }
}

Node* Director::touchTarget(Vec2 point) const
{
    Scene* scene = runningScene();
    return scene && !stopped && !isChangingScene() ? scene->touchTarget(point) : nullptr;
}

void Director::touchBegan(Vec2 point)
{
    if (touched)
        return;
    if (Node* target = touchTarget(point)) {
        touched = target->shared_from_this();
        touched->onPressed(true);
    }
}

void Director::touchMoved(Vec2 point)
{
    if (touched)
        touched->onPressed(touchTarget(point) == touched.get());
}

void Director::touchEnded(Vec2 point)
{
    // While the finger was down, the node may have been removed, disabled or covered by a window.
    const auto node = touched;
    touchCancelled();
    if (node && touchTarget(point) == node.get())
        node->onTap(point);
}

void Director::touchCancelled()
{
    if (const auto node = std::exchange(touched, nullptr))
        node->onPressed(false);
}

std::shared_ptr<TextField> Director::keyboardTarget() const
{
    auto field = focus.lock();
    const Scene* scene = runningScene();
    return field && scene && field->isWithin(*scene) && !isChangingScene() ? field : nullptr;
}

} // namespace korvash
