/*
 * Builds scripts of timed steps and plays them on a node. The factory functions only describe what
 * is to happen; a step first looks at its node when `RunningAction::advance` calls its `begin`, so
 * it starts from wherever the steps before it have left the node. What `begin` returns is then
 * called with the share of time that has passed, until the step is over. Time left over is passed
 * on to the next step.
 */
#include "engine/action.h"

#include "engine/director.h"
#include "engine/sprite.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace korvash {
namespace {

using Progress = Action::Progress;

Action single(float seconds, std::function<Progress(Node&)> begin)
{
    return {{{seconds, std::move(begin)}}};
}

/// Does something at once, then lets the time pass.
template <class Effect>
Action instant(Effect effect, float seconds = 0)
{
    return single(seconds, [effect = std::move(effect)](Node& node) {
        effect(node);
        return Progress{};
    });
}

float eased(float share, Ease ease)
{
    // The sine starts and ends gently: a quarter of the time covers about 0.15 of the way, half
    // the time exactly half.
    return ease == Ease::Sine ? (1 - std::cos(share * std::numbers::pi_v<float>)) / 2 : share;
}

Progress glide(Node& node, Vec2 target, Ease ease)
{
    return [&node, start = node.position, target, ease](float share) {
        const float part = eased(share, ease);
        node.position = {std::lerp(start.x, target.x, part), std::lerp(start.y, target.y, part)};
    };
}

Action fadeTo(float seconds, float opacity, Ease ease)
{
    return single(seconds, [opacity, ease](Node& node) -> Progress {
        return [&node, start = static_cast<float>(node.opacity), opacity, ease](float share) {
            node.opacity = static_cast<std::uint8_t>(std::lround(std::lerp(start, opacity, eased(share, ease))));
        };
    });
}

} // namespace

Action moveTo(float seconds, Vec2 target, Ease ease)
{
    return single(seconds, [=](Node& node) { return glide(node, target, ease); });
}

Action moveBy(float seconds, Vec2 distance, Ease ease)
{
    // The target is worked out when the step begins, so a repeated move goes on from its last end.
    return single(seconds, [=](Node& node) { return glide(node, node.position + distance, ease); });
}

Action rotateTo(float seconds, float degrees)
{
    return single(seconds, [degrees](Node& node) -> Progress {
        // Turning from 350 to 10 gives a `turn` of 20, not -340. The node then runs from -10,
        // which looks the same as 350, and lands exactly on 10.
        return [&node, degrees, turn = std::remainder(degrees - node.rotation, 360.0f)](float share) {
            node.rotation = degrees - turn * (1 - share);
        };
    });
}

Action fadeIn(float seconds, Ease ease)
{
    return fadeTo(seconds, 255, ease);
}

Action fadeOut(float seconds, Ease ease)
{
    return fadeTo(seconds, 0, ease);
}

Action show()
{
    return instant([](Node& node) { node.visible = true; });
}

Action hide()
{
    return instant([](Node& node) { node.visible = false; });
}

Action delay(float seconds)
{
    return instant([](Node&) {}, seconds);
}

Action call(std::function<void()> function)
{
    return instant([function = std::move(function)](Node&) { function(); });
}

Action after(float seconds, std::function<void()> function)
{
    return sequence({delay(seconds), call(std::move(function))});
}

Action sequence(std::initializer_list<Action> actions)
{
    Action whole;
    for (const Action& action : actions) {
        // Only the steps are copied, so a repeat inside a sequence would be lost.
        assert(!action.repeats);
        whole.steps.insert(whole.steps.end(), action.steps.begin(), action.steps.end());
    }
    return whole;
}

Action repeatForever(Action action)
{
    action.repeats = true;
    return action;
}

Action animate(const std::vector<AnimationFrame>& frames)
{
    Action whole;
    for (const auto& [name, seconds] : frames) {
        // The frame is looked up now, not when it is shown, so an unknown name throws while the
        // action is being built. The cast throws if the node is not a sprite.
        const auto showFrame = [source = director().atlas().frame(name)](Node& node) {
            dynamic_cast<Sprite&>(node).setSource(source);
        };
        whole.steps.push_back(instant(showFrame, seconds).steps.front());
    }
    return whole;
}

RunningAction::RunningAction(Action action, Node& node, int tag)
    : script(std::move(action)), target(node), actionTag(tag), startFrame(director().frameNumber()),
      over(script.steps.empty())
{
}

void RunningAction::advance(float seconds)
{
    // Eighteen sixtieths of a second add up to a hair less than 0.3; that must not cost a further frame.
    constexpr float rounding = 1e-4f;

    // An action started during this frame waits for the next one, or it would be charged for time
    // before its start.
    if (startFrame == director().frameNumber() || director().isChangingScene())
        return;

    elapsed += seconds;
    // One call may finish several steps. Both conditions are tested again each time, because a
    // step may itself stop the action or change the scene.
    while (!over && !director().isChangingScene()) {
        const Action::Step& step = script.steps[current];
        if (!begun) {
            begun = true;
            progress = step.begin(target);
        }

        const bool finished = elapsed + rounding >= step.seconds;
        // A finished step gets exactly 1, so it ends on its target, and a step of 0 seconds is
        // never divided by.
        if (progress)
            progress(finished ? 1 : elapsed / step.seconds);
        if (!finished)
            return;

        // After 0.52 s a step of 0.5 s leaves 0.02 s to the next. The rounding may finish a step
        // slightly early, hence the floor at 0.
        elapsed = std::max(0.0f, elapsed - step.seconds);
        begun = false;
        // Wraps to 0 after the last step, which ends a script that does not repeat.
        current = (current + 1) % script.steps.size();
        if (current == 0 && !script.repeats)
            over = true;
    }
}

} // namespace korvash
